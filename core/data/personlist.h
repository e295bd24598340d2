#pragma once
#include "data/person.h"
#include "data/recordlist.h"

namespace kinreed {

class TPersonList : public TRecordList<tperson> {
public:
    // Record 0 is a static empty person; beyond the count there is none.
    tperson* Get(int32_t n);
    const tperson* Get(int32_t n) const;
    // The static empty person that stands for record number 0.
    static const tperson& EmptyPerson();
};

}  // namespace kinreed
