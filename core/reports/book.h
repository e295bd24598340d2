#pragma once
// The family book (kind 14): the descendants of a person, generation by generation, each
// as a numbered paragraph of running text (name, events, marriages with the spouses and
// their parents, notes), followed by the person's children, numbered, each referring to
// its own paragraph. A paragraph is made as rich text and laid out as notes are, beside
// the person's picture when asked. The persons named are collected for the closing index.
#include <cstdint>
#include <string>
#include <string_view>

#include "reports/itemreport.h"

namespace kinreed {

class tbook : public titemreport {
public:
    using titemreport::titemreport;

    void StartPrint() override;
    // Once the whole book has run, its persons are in the closing index for good.
    void FinishPrint() override;

    // The rich text of the person's paragraph, as it is laid out.
    std::string ParagraphOf(tperson& person);

protected:
    ItemEnd PrintItem(int32_t index) override;

private:
    enum Style { kPlain = 0, kBold = 1, kItalic = 2, kNoStyle = 99 };
    enum class Mode { Short, Spouse, NoNotes, Full };

    // RTF control words in a style; a change of style writes its control words first.
    void Append(int style, std::string_view rtf);
    // A text of the database, escaped so that it stays text.
    void AppendText(int style, std::string_view text);
    // A word of the profile, then the value and ", ", when there is a value.
    void AppendFact(int word, const std::string& value);
    // A date and a place, each followed by ", " when present, after the event's word.
    void AppendEvent(int word, const std::string& date, const std::string& place);
    void AppendNote(const std::string& note);
    void Narrative(const tperson& person, Mode mode);
    void Marriages(const tperson& person);
    void Children(const tperson& person);
    // A named person without a paragraph of its own: its page, and its index entry.
    void Mention(const tperson& person);
    void AddToIndex(const tperson& person);
    bool CollectingIndex() const;
    // The paragraph onto the page, beside the picture when there is one; false when the
    // report had to stop.
    bool LayOut(const tperson& person);

    std::string buffer_;
    std::string plainStyle_;
    int style_ = kNoStyle;
    bool italic_ = false;
    int32_t lastGeneration_ = 0;
};

}  // namespace kinreed
