/*
 * Gathers pieces of text per target in pending_ and writes each target once when Flush runs, at
 * the latest in the destructor. The three adding methods differ only in the line break they put
 * before the value; all of them find or create their entry through PendingFor. Until a flush the
 * records still hold the old text, and the targets point straight at persons and families, so
 * these must outlive the pending entries.
 */
#include "exchange/gedcomtexts.h"

#include "data/database.h"

namespace kinreed {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// The text and its terminator in one allocation of their size. Setting the text and then adding
// its terminator would leave every long text with twice the room it needs, and a large file has
// tens of thousands of notes.
std::string StoredForm(std::string_view stored, std::string_view gathered) {
    std::string bytes;
    // The extra byte is for the closing zero.
    bytes.reserve(stored.size() + gathered.size() + 1);
    bytes.append(stored).append(gathered).push_back('\0');
    return bytes;
}

}  // namespace

// The view refers to text held by the record. Store copies it into a new string through StoredForm
// before SetRaw replaces that text.
std::string_view GedcomTextGatherer::StoredText(const Target& target) const {
    switch (target.kind) {
        case Target::Kind::PersonText: return target.person->Texts[target.number].Text();
        case Target::Kind::FamilyText: return target.family->Texts[target.number].Text();
        case Target::Kind::SharedLongText: {
            const tcomdat* record = db_.Shared.SharedAt(target.number);
            return record ? record->LongText.Text() : std::string_view();
        }
        case Target::Kind::DatabaseNote: return db_.Note.Text();
        case Target::Kind::None: break;
    }
    return {};
}

GedcomTextGatherer::Pending& GedcomTextGatherer::PendingFor(const Target& target) {
    // Searched from the newest entry, as successive lines mostly continue the same text.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->target == target) return *it;
    // A flush empties the list, and adding an entry can move it, so a returned reference holds
    // only until the next call. StoredText is read after the flush and so sees what was just
    // stored.
    if (pending_.size() == kMostPending) Flush();
    return pending_.emplace_back(Pending{target, StoredText(target).empty(), {}});
}

void GedcomTextGatherer::AddLine(const Target& target, std::string_view value) {
    Pending& pending = PendingFor(target);
    // With nothing stored, adding "a" and then "b" gives "a", CR LF, "b". An empty first value
    // leaves the text empty, so the next line gets no break either.
    if (!pending.storedEmpty || !pending.gathered.empty()) pending.gathered += kCrLf;
    pending.gathered += value;
}

void GedcomTextGatherer::AddBreakAndLine(const Target& target, std::string_view value) {
    Pending& pending = PendingFor(target);
    // The break is added even to an empty text, which keeps a blank first line.
    pending.gathered += kCrLf;
    pending.gathered += value;
}

void GedcomTextGatherer::Add(const Target& target, std::string_view value) { PendingFor(target).gathered += value; }

void GedcomTextGatherer::Store(const Pending& pending) {
    const Target& target = pending.target;
    switch (target.kind) {
        case Target::Kind::PersonText:
            target.person->Texts[target.number].SetRaw(StoredForm(StoredText(target), pending.gathered));
            break;
        case Target::Kind::FamilyText:
            target.family->Texts[target.number].SetRaw(StoredForm(StoredText(target), pending.gathered));
            break;
        // Only the new part is passed here; the other kinds hand over the old and new text
        // together.
        case Target::Kind::SharedLongText: db_.Shared.AppendSharedText(target.number, pending.gathered); break;
        case Target::Kind::DatabaseNote: db_.Note.SetRaw(StoredForm(StoredText(target), pending.gathered)); break;
        case Target::Kind::None: break;
    }
    db_.Modified = true;
}

void GedcomTextGatherer::Flush() {
    for (const Pending& pending : pending_)
        if (!pending.gathered.empty()) Store(pending);
    pending_.clear();
}

}  // namespace kinreed
