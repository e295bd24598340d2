#include "data/personlist.h"

#include <string>

namespace kinreed {

namespace {

// Record number 0 answers with this person, so callers can read fields of "no person" without a check.
tperson& NoPerson() {
    static tperson person = [] {
        tperson p;
        p.Texts[kPrivateNote].SetRaw(std::string{'-', '\0'});  // as stored: the text and its terminator
        return p;
    }();
    return person;
}

}  // namespace

tperson* TPersonList::Get(int32_t n) { return n == 0 ? &NoPerson() : At(n); }

const tperson* TPersonList::Get(int32_t n) const { return n == 0 ? &NoPerson() : At(n); }

const tperson& TPersonList::EmptyPerson() { return NoPerson(); }

}  // namespace kinreed
