/*
 * Turns a stored note into RTF that can be set inside a group of another document. RtfNoteBody
 * sends plain text to PlainBody, which escapes it line by line, and rich text to NoteBodyReader,
 * which copies it in one pass and leaves out what belongs to a document of its own. The reader
 * counts the copied groups still open in depth_, so that it can close them at the end, and keeps
 * in wordOpen_ whether the output ends in a control word that still lacks a delimiter.
 */
#include "reports/rtfnotebody.h"

#include <algorithm>
#include <array>

#include "app/richtext.h"
#include "reports/rtfgen.h"

namespace kinreed {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Words that belong to the document around a text, not to the text.
constexpr std::array kFrameWords = std::to_array<std::string_view>(
    {"rtf", "ansi", "ansicpg", "mac", "pc", "pca", "deff", "deflang", "deflangfe", "fromtext", "viewkind"});
// Groups that hold no text: tables and document information.
constexpr std::array kTableGroups = std::to_array<std::string_view>(
    {"fonttbl", "colortbl", "stylesheet", "info", "listtable", "listoverridetable", "generator", "rsidtbl",
     "latentstyles", "themedata", "colorschememapping", "datastore", "xmlnstbl", "revtbl", "filetbl"});

bool Contains(const auto& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// One control word cut from the note; its views point into the note's text.
struct ControlWord {
    std::string_view word;
    std::string_view whole;  // with its parameter and delimiting blank
    long long parameter = 0;
};

class NoteBodyReader {
public:
    explicit NoteBodyReader(std::string_view rtf) : rtf_(rtf) {}

    std::string Read() {
        // The document's own opening brace; its closing brace ends the note.
        pos_ = 1;
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                OpenGroup();
            } else if (c == '}') {
                ++pos_;
                // Whatever follows this brace is left out. Copying the brace itself would close a
                // group of the surrounding document.
                if (depth_ == 0) break;
                --depth_;
                Copy("}", false);
            } else if (c == '\\') {
                Escape();
            } else {
                ++pos_;
                // Line ends stay, since they can delimit a control word; other control characters
                // go, a raw tab included.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\r' || c == '\n') Copy(std::string_view(&c, 1), false);
            }
        }
        // A note cut off inside two groups gets two closing braces here.
        out_.append(static_cast<size_t>(depth_), '}');
        // The result is moved out, so a reader serves for one note only.
        return std::move(out_);
    }

private:
    void Copy(std::string_view text, bool openWord) {
        out_ += text;
        wordOpen_ = openWord;
    }

    // Something left out must not join the word before it to the text after it.
    void Dropped() {
        // In \b\ansi Note the frame word goes together with its blank; the blank written here
        // gives \b Note instead of \bNote.
        if (wordOpen_) Copy(" ", false);
    }

    // Needs a backslash at `at`. For \li720 and a blank it gives the word li, the parameter 720
    // and a whole of seven characters.
    ControlWord ReadWord(size_t at) const {
        ControlWord control;
        size_t end = at + 1;
        while (end < rtf_.size() && IsLetter(rtf_[end])) ++end;
        control.word = rtf_.substr(at + 1, end - at - 1);
        if (end + 1 < rtf_.size() && rtf_[end] == '-' && IsDigit(rtf_[end + 1])) ++end;
        const size_t digits = end;
        while (end < rtf_.size() && IsDigit(rtf_[end])) {
            // The cap is applied after each digit, so a number of any length cannot overflow.
            control.parameter = std::min(control.parameter * 10 + (rtf_[end] - '0'), 1LL << 40);
            ++end;
        }
        if (digits > 0 && rtf_[digits - 1] == '-') control.parameter = -control.parameter;
        if (end < rtf_.size() && rtf_[end] == ' ') ++end;
        control.whole = rtf_.substr(at, end - at);
        return control;
    }

    void Escape() {
        if (pos_ + 1 >= rtf_.size()) {  // a lone backslash at the end
            ++pos_;
            return;
        }
        const char next = rtf_[pos_ + 1];
        if (IsLetter(next)) {
            const ControlWord control = ReadWord(pos_);
            pos_ += control.whole.size();
            if (control.word == "bin") {
                // The bytes after \bin are raw and may hold braces, so they are skipped by count.
                // A count beyond the note stops at its end, and a negative one skips nothing.
                pos_ += static_cast<size_t>(std::clamp<long long>(control.parameter, 0, rtf_.size() - pos_));
                Dropped();
            } else if (depth_ == 0 && Contains(kFrameWords, control.word)) {
                // Inside a nested group the same words are copied like others.
                Dropped();
            } else {
                Copy(control.whole, control.whole.back() != ' ');
            }
            return;
        }
        if (next == '\'') {
            size_t digits = 0;
            while (digits < 2 && pos_ + 2 + digits < rtf_.size() && IsHex(rtf_[pos_ + 2 + digits])) ++digits;
            if (digits == 2) Copy(rtf_.substr(pos_, 4), false);  // a broken escape goes with its digits
            // With only one hex digit, as in \'4g, the \'4 is passed over and the g stays as text.
            pos_ += 2 + digits;
            return;
        }
        // An escaped brace is copied as a pair here and so never counts in depth_.
        Copy(rtf_.substr(pos_, 2), false);
        pos_ += 2;
    }

    // The name of the destination a group starting at `at` opens, past "\*".
    std::string_view Destination(size_t at) const {
        size_t word = at + 1;
        // With the mark passed over, {\*\generator is recognised just like {\generator.
        if (rtf_.substr(word, 2) == "\\*") word += 2;
        while (word < rtf_.size() && (rtf_[word] == ' ' || rtf_[word] == '\r' || rtf_[word] == '\n')) ++word;
        if (word + 1 >= rtf_.size() || rtf_[word] != '\\' || !IsLetter(rtf_[word + 1])) return {};
        return ReadWord(word).word;
    }

    void OpenGroup() {
        if (Contains(kTableGroups, Destination(pos_))) {
            SkipGroup();
            Dropped();
            return;
        }
        ++pos_;
        ++depth_;
        Copy("{", false);
    }

    // Past the group at pos_, nested groups and escaped braces included.
    void SkipGroup() {
        int depth = 0;
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '\\') {
                // The character after a backslash is passed unread, so an escaped brace does not
                // count. A group that is never closed runs to the end of the note.
                ++pos_;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                return;
            }
        }
    }

    std::string_view rtf_;
    size_t pos_ = 0;
    int depth_ = 0;  // groups opened inside the note
    bool wordOpen_ = false;
    std::string out_;
};

std::string PlainBody(std::string_view text) {
    std::string body;
    size_t start = 0;
    // The equal case gives a text ending in a line end its last, empty paragraph.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (start > 0) body += "\\par ";
        body += RtfEscaped(text.substr(start, end - start));
        if (end == text.size()) break;
        // CR LF counts as one line end; taken singly it would give an empty paragraph between two
        // lines.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return body;
}

}  // namespace

std::string RtfNoteBody(std::string_view note) {
    if (!IsRichText(note)) return PlainBody(note);
    return NoteBodyReader(note).Read();
}

}  // namespace kinreed
