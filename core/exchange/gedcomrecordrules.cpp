// The lines of the header, of SOUR records and of the submitter.
#include "app/textutil.h"
#include "data/database.h"
#include "exchange/gedcomfiller.h"

namespace kinreed {

namespace {

// Codes of SetSharedText.
constexpr int kSetTitle = 1;
constexpr int kSetChangeDate = 3;

}  // namespace

bool GedcomFiller::FillHeader(const GedcomLine& line) {
    switch (line.tag) {
        case GedcomTag::Date:
        case GedcomTag::Head:
        case GedcomTag::Sour:
        case GedcomTag::Vers:
        case GedcomTag::Dest:
        case GedcomTag::File:
            return true;
        case GedcomTag::Char: {
            // A file of 16-bit or UTF-8 characters is decoded as it is read; the name can only be repeated.
            if (!convertCharacters_) return true;
            const std::string name = UpperCase1252(TrimBlanks(line.value));
            if (name == "ANSEL") characterSet_ = CharacterSet::Ansel;
            if (name == "IBMPC") characterSet_ = CharacterSet::IbmPc;
            return true;
        }
        default:
            return false;
    }
}

bool GedcomFiller::FillSource(const GedcomLine& line) {
    switch (line.tag) {
        case GedcomTag::Titl:
            db_.Shared.SetSharedText(shared_, kSetTitle, Value(line));
            return true;
        case GedcomTag::Text:
            texts_.AddLine(GedcomTextGatherer::SharedLongText(shared_), Value(line));
            return true;
        case GedcomTag::Cont:
        case GedcomTag::Conc:
            // Every CONT breaks the text, also one after an empty TEXT: a text may start with a line end.
            ContinueText(GedcomTextGatherer::SharedLongText(shared_), line);
            return true;
        case GedcomTag::Date:
            // Storing the long text touches the change date, so it goes first.
            texts_.Flush();
            db_.Shared.SetSharedText(shared_, kSetChangeDate, dates_.Read(Value(line)));
            return true;
        case GedcomTag::Chan:
            return true;
        default:
            return false;
    }
}

bool GedcomFiller::FillSubmitter(const GedcomLine& line) {
    switch (line.tag) {
        case GedcomTag::Name:
            submitterName_ = Value(line);
            db_.Header.SetAuthor(submitterName_);
            return true;
        case GedcomTag::Comm:
            db_.Header.SetTitle(std::string(Value(line)));
            return true;
        case GedcomTag::Cont:
            texts_.AddLine(GedcomTextGatherer::DatabaseNote(), Value(line));
            return true;
        case GedcomTag::Addr:
        case GedcomTag::Subm:
            return true;
        default:
            return false;
    }
}

}  // namespace kinreed
