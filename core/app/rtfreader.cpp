/*
 * Reads rich text into paragraphs of styled runs in one pass. RtfTokenizer cuts the input into
 * braces, control words, symbols and text bytes; RtfReader takes them one by one, looks words up
 * in a sorted table and keeps a stack of group states. An opening brace copies the current state
 * and a closing one drops it. Characters collect in a pending paragraph until a paragraph end
 * moves it to the document. Fonts and colours are looked up when a run starts, so their tables
 * must come before the text that uses them.
 */
#include "app/rtfreader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <utility>

#include "app/codepage.h"
#include "app/macroman.h"

namespace kinreed {

namespace {

// word is a view into the source text, so a token is usable only while that text lives. parameter
// is 0 when the word had none; hasParameter tells this from a written 0.
struct Token {
    enum class Kind { End, GroupStart, GroupEnd, Word, Symbol, Byte };
    Kind kind = Kind::End;
    std::string_view word;
    bool hasParameter = false;
    int parameter = 0;
    char byte = 0;  // the symbol, or a text byte (plain or from a \'hh escape)
};

Token MakeToken(Token::Kind kind, char byte = 0) {
    Token token;
    token.kind = kind;
    token.byte = byte;
    return token;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Knows the syntax but no meanings, except for \bin, whose data cannot be cut into tokens. Once
// the input is used up, Next keeps returning End.
class RtfTokenizer {
public:
    explicit RtfTokenizer(std::string_view text) : text_(text) {}

    Token Next() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_++];
            switch (c) {
                case '{': return MakeToken(Token::Kind::GroupStart);
                case '}': return MakeToken(Token::Kind::GroupEnd);
                case '\r':
                case '\n': continue;  // line ends in rich text carry no meaning
                case '\\': break;
                default: return MakeToken(Token::Kind::Byte, c);
            }
            // A lone backslash at the very end leaves the loop and reports End.
            if (pos_ >= text_.size()) break;
            const char next = text_[pos_];
            if (IsLetter(next)) {
                Token word = ReadControlWord();
                if (word.word == "bin") {  // binary data: skipped by count, it may hold braces
                    // The count is clamped to what is left, and a negative or missing one skips
                    // nothing. The blank after the number is already consumed, so the skip starts
                    // at the first data byte.
                    pos_ += std::min<size_t>(std::max(word.parameter, 0), text_.size() - pos_);
                    continue;
                }
                return word;
            }
            ++pos_;
            if (next != '\'') return MakeToken(Token::Kind::Symbol, next);
            // Takes up to two hex digits: \'e9 gives 14 * 16 + 9 = 233.
            int value = 0;
            int digits = 0;
            for (; digits < 2 && pos_ < text_.size() && HexValue(text_[pos_]) >= 0; ++digits)
                value = value * 16 + HexValue(text_[pos_++]);
            // A broken escape is dropped with its digits; the text after it is kept.
            if (digits == 2) return MakeToken(Token::Kind::Byte, static_cast<char>(value));
        }
        return {};
    }

private:
    Token ReadControlWord() {
        Token token = MakeToken(Token::Kind::Word);
        const size_t start = pos_;
        while (pos_ < text_.size() && IsLetter(text_[pos_])) ++pos_;
        token.word = text_.substr(start, pos_ - start);
        // A minus belongs to the word only when a digit follows: \li-720 gives -720, while in \b-x
        // the minus is text.
        const bool negative = pos_ + 1 < text_.size() && text_[pos_] == '-' && IsDigit(text_[pos_ + 1]);
        if (negative) ++pos_;
        long long value = 0;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) {
            token.hasParameter = true;
            // Stops at INT_MAX, so a long row of digits cannot overflow and the negated value
            // still fits an int.
            value = std::min<long long>(value * 10 + (text_[pos_] - '0'), INT_MAX);
            ++pos_;
        }
        token.parameter = static_cast<int>(negative ? -value : value);
        if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;  // the delimiting blank belongs to the word
        return token;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

enum class Action {
    EndParagraph, Character, Unicode, UnicodeFallback, MacCodePage, AnsiCodePage, DefaultFont,
    ParagraphDefaults, CharacterDefaults, Bold, Italic, Underline, UnderlineNone, Colour, FontSize, Font,
    Align, FirstIndent, LeftIndent, RightIndent, TabStop, ListParagraph, BulletLevel,
    FontTable, ColourTable, Red, Green, Blue, ListMarker, Numbering, SkipDestination,
};

struct WordAction {
    std::string_view word;
    Action action;
    int value = 0;  // the character of Action::Character, the alignment of Action::Align
};

constexpr int kAlignLeft = static_cast<int>(ParagraphAlignment::Left);
constexpr int kAlignCentre = static_cast<int>(ParagraphAlignment::Centre);
constexpr int kAlignRight = static_cast<int>(ParagraphAlignment::Right);
constexpr int kAlignJustify = static_cast<int>(ParagraphAlignment::Justify);

// Sorted by word. Destinations skipped here hold no text of the document:
// tables, document information, pictures, headers, footnotes, field codes.
constexpr std::array kWordActions = std::to_array<WordAction>({
    {"aftncn", Action::SkipDestination},
    {"aftnsep", Action::SkipDestination},
    {"aftnsepc", Action::SkipDestination},
    {"annotation", Action::SkipDestination},
    {"ansicpg", Action::AnsiCodePage},
    {"atnauthor", Action::SkipDestination},
    {"atnid", Action::SkipDestination},
    {"b", Action::Bold},
    {"bkmkend", Action::SkipDestination},
    {"bkmkstart", Action::SkipDestination},
    {"blue", Action::Blue},
    {"bullet", Action::Character, '\x95'},
    {"cell", Action::Character, '\t'},
    {"cf", Action::Colour},
    {"colortbl", Action::ColourTable},
    {"deff", Action::DefaultFont},
    {"emdash", Action::Character, '\x97'},
    {"endash", Action::Character, '\x96'},
    {"f", Action::Font},
    {"fi", Action::FirstIndent},
    {"filetbl", Action::SkipDestination},
    {"fldinst", Action::SkipDestination},
    {"fonttbl", Action::FontTable},
    {"footer", Action::SkipDestination},
    {"footerf", Action::SkipDestination},
    {"footerl", Action::SkipDestination},
    {"footerr", Action::SkipDestination},
    {"footnote", Action::SkipDestination},
    {"fs", Action::FontSize},
    {"ftncn", Action::SkipDestination},
    {"ftnsep", Action::SkipDestination},
    {"ftnsepc", Action::SkipDestination},
    {"green", Action::Green},
    {"header", Action::SkipDestination},
    {"headerf", Action::SkipDestination},
    {"headerl", Action::SkipDestination},
    {"headerr", Action::SkipDestination},
    {"i", Action::Italic},
    {"info", Action::SkipDestination},
    {"ldblquote", Action::Character, '\x93'},
    {"li", Action::LeftIndent},
    {"line", Action::Character, kLineBreak},
    {"listoverridetable", Action::SkipDestination},
    {"listtable", Action::SkipDestination},
    {"listtext", Action::ListMarker},
    {"lquote", Action::Character, '\x91'},
    {"ls", Action::ListParagraph},
    {"mac", Action::MacCodePage},
    {"nonshppict", Action::SkipDestination},
    {"object", Action::SkipDestination},
    {"par", Action::EndParagraph},
    {"pard", Action::ParagraphDefaults},
    {"pict", Action::SkipDestination},
    {"plain", Action::CharacterDefaults},
    {"pn", Action::Numbering},
    {"pnlvlblt", Action::BulletLevel},
    {"pntext", Action::ListMarker},
    {"pntxta", Action::SkipDestination},
    {"pntxtb", Action::SkipDestination},
    {"qc", Action::Align, kAlignCentre},
    {"qd", Action::Align, kAlignJustify},
    {"qj", Action::Align, kAlignJustify},
    {"ql", Action::Align, kAlignLeft},
    {"qr", Action::Align, kAlignRight},
    {"rdblquote", Action::Character, '\x94'},
    {"red", Action::Red},
    {"revtbl", Action::SkipDestination},
    {"ri", Action::RightIndent},
    {"row", Action::EndParagraph},
    {"rquote", Action::Character, '\x92'},
    {"sect", Action::EndParagraph},
    {"stylesheet", Action::SkipDestination},
    {"tab", Action::Character, '\t'},
    {"tc", Action::SkipDestination},
    {"template", Action::SkipDestination},
    {"tx", Action::TabStop},
    {"u", Action::Unicode},
    {"uc", Action::UnicodeFallback},
    {"ul", Action::Underline},
    {"uld", Action::Underline},
    {"uldash", Action::Underline},
    {"uldashd", Action::Underline},
    {"uldashdd", Action::Underline},
    {"uldb", Action::Underline},
    {"ulhwave", Action::Underline},
    {"ulldash", Action::Underline},
    {"ulnone", Action::UnderlineNone},
    {"ulth", Action::Underline},
    {"ulthd", Action::Underline},
    {"ulthdash", Action::Underline},
    {"ulthdashd", Action::Underline},
    {"ulthdashdd", Action::Underline},
    {"ulthldash", Action::Underline},
    {"ululdbwave", Action::Underline},
    {"ulw", Action::Underline},
    {"ulwave", Action::Underline},
    {"xe", Action::SkipDestination},
});

// FindWord searches by halves and needs this order; a new word in the wrong place stops the build.
// A word sorts before longer ones that begin with it, as in f, fi, filetbl.
static_assert(std::is_sorted(kWordActions.begin(), kWordActions.end(),
                             [](const WordAction& a, const WordAction& b) { return a.word < b.word; }));

// Matches the exact spelling, upper and lower case apart, and gives null for a word that is not in
// the table.
const WordAction* FindWord(std::string_view word) {
    auto it = std::lower_bound(kWordActions.begin(), kWordActions.end(), word,
                               [](const WordAction& entry, std::string_view w) { return entry.word < w; });
    return it != kWordActions.end() && it->word == word ? &*it : nullptr;
}

// Where the bytes of a group go: into the document, into font names, to the colour table, where
// only ';' counts, or nowhere for Numbering. Nested groups inherit it.
enum class Destination { Text, FontTable, ColourTable, Numbering };

constexpr int kDefaultSize = 24;

// Holds the numbers as written in the text, not the font names or colours behind them, so that
// AppendText can compare states cheaply and call Resolve only when the state changes.
struct CharacterState {
    int font = 0;
    int sizeHalfPoints = kDefaultSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;  // index into the colour table; entry 0 is normally "automatic"
    bool operator==(const CharacterState&) const = default;
};

// Formatting belongs to the group it was set in and ends with it.
struct GroupState {
    Destination destination = Destination::Text;
    CharacterState character;
    ParagraphFormat paragraph;
    int unicodeFallbackLength = 1;
};

// Real documents nest a few groups deep; beyond this, groups share the
// deepest state so that hostile nesting costs no memory.
constexpr size_t kMaxTrackedDepth = 256;

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

class RtfReader {
public:
    // The bottom state lies outside the braces, so Top is valid before the first one and the
    // document's own group is the second entry.
    explicit RtfReader(std::string_view rtf) : tokens_(rtf) { stack_.emplace_back(); }

    // Can run once per reader, since it moves the document out at the end. It stops at the end of
    // the input or when the document's group closes; text behind that group is not read.
    RichTextDocument Read() {
        while (!finished_) {
            const Token token = tokens_.Next();
            if (token.kind == Token::Kind::End) break;
            if (fallbackToSkip_ > 0) {
                const bool groupBoundary = token.kind == Token::Kind::GroupStart || token.kind == Token::Kind::GroupEnd;
                if (!groupBoundary) {
                    --fallbackToSkip_;
                    continue;
                }
                // A brace ends the skipping early and is then handled as usual; swallowing it
                // would put the group stack out of step.
                fallbackToSkip_ = 0;
            }
            // The mark from \* holds for the very next token only and is cleared here, whatever
            // that token is.
            const bool ignorable = std::exchange(ignorableDestination_, false);
            switch (token.kind) {
                case Token::Kind::GroupStart: EnterGroup(); break;
                case Token::Kind::GroupEnd: LeaveGroup(); break;
                case Token::Kind::Word: HandleWord(token, ignorable); break;
                case Token::Kind::Symbol: HandleSymbol(token.byte); break;
                case Token::Kind::Byte: HandleByte(FromDocumentCodePage(token.byte)); break;
                case Token::Kind::End: break;
            }
        }
        if (!finished_ && !pending_.runs.empty()) pending_.format = Top().paragraph;  // truncated text
        // Takes in a last paragraph that had no \par. A text ending in \par has nothing pending
        // and gets no empty paragraph added.
        if (!pending_.runs.empty()) document_.paragraphs.push_back(std::move(pending_));
        return std::move(document_);
    }

private:
    GroupState& Top() { return stack_.back(); }

    void EnterGroup() {
        // The bottom state counts too, so 255 open groups have a state of their own. Deeper ones
        // are only counted, and LeaveGroup pays that count back before it pops anything.
        if (stack_.size() >= kMaxTrackedDepth) {
            ++untrackedDepth_;
            return;
        }
        stack_.push_back(Top());
    }

    void LeaveGroup() {
        if (untrackedDepth_ > 0) {
            --untrackedDepth_;
            return;
        }
        if (stack_.size() == 1) {  // a closing brace without its opening one
            finished_ = true;
            return;
        }
        // An unended last paragraph takes the format in force where its text stops.
        if (!pending_.runs.empty()) pending_.format = Top().paragraph;
        stack_.pop_back();
        if (stack_.size() == 1) finished_ = true;  // the document's group is closed
    }

    // Skips the rest of the current group, nested groups and all.
    void SkipRestOfGroup() {
        // depth counts the groups opened during the skip; a closing brace at depth 0 is the
        // current group's own. In a{b}c} the second closing brace ends the loop.
        for (int depth = 0;;) {
            const Token token = tokens_.Next();
            if (token.kind == Token::Kind::End) return;
            if (token.kind == Token::Kind::GroupStart) ++depth;
            if (token.kind == Token::Kind::GroupEnd && depth-- == 0) break;
        }
        // The closing brace was consumed here and Read will not see it, so the group's state has
        // to be dropped now.
        LeaveGroup();
    }

    // List paragraphs of any kind become bullet paragraphs: the editor knows no numbering.
    void MarkListParagraph() {
        // Goes from the innermost group outwards to the nearest one that holds text: in
        // {\pard{\*\pn\pnlvlblt}x} the word stands in the Numbering group, but the bullet belongs
        // to the group around it.
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
            if (it->destination == Destination::Text) {
                it->paragraph.bullet = true;
                return;
            }
        }
    }

    char FromDocumentCodePage(char byte) const {
        const auto b = static_cast<unsigned char>(byte);
        // Bytes below 0x80 are ASCII in both code pages. Only text bytes come through here; the
        // characters of control words are already Windows-1252.
        if (!macRoman_ || b < 0x80) return byte;
        return CodePointToCp1252(MacRomanToCodePoint(b));
    }

    void HandleWord(const Token& token, bool ignorable) {
        const WordAction* entry = FindWord(token.word);
        // An unknown word is ignored, unless \* marked it as a destination to skip.
        if (ignorable && (entry == nullptr || entry->action != Action::Numbering)) {
            // Words in the table are skipped too once marked, except \pn, which has to be read for
            // the \pnlvlblt inside it.
            SkipRestOfGroup();
            return;
        }
        if (entry == nullptr) return;
        // This reference dies when SkipRestOfGroup pops the group, so the cases that call it must
        // not use state afterwards.
        GroupState& state = Top();
        const int parameter = token.parameter;
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !token.hasParameter || parameter != 0;
        switch (entry->action) {
            case Action::EndParagraph:
                // \row and \sect come here as well: a table row becomes one paragraph with a tab
                // for each \cell. Inside the font table, the colour table and numbering there is
                // no paragraph to end.
                if (state.destination == Destination::Text) EndParagraph();
                break;
            case Action::Character: HandleByte(static_cast<char>(entry->value)); break;
            case Action::Unicode: HandleUnicode(parameter); break;
            case Action::UnicodeFallback: state.unicodeFallbackLength = std::max(parameter, 0); break;
            case Action::MacCodePage: macRoman_ = true; break;
            // 10000 is the Windows number for Mac Roman; another number switches back, so the
            // later of \mac and \ansicpg decides.
            case Action::AnsiCodePage: macRoman_ = parameter == 10000; break;
            case Action::DefaultFont:
                defaultFont_ = parameter;
                // The current group takes the default font at once and groups opened later copy
                // it; \plain returns to it.
                state.character.font = parameter;
                break;
            case Action::ParagraphDefaults: state.paragraph = {}; break;
            case Action::CharacterDefaults: state.character = {.font = defaultFont_}; break;
            case Action::Bold: state.character.bold = on; break;
            case Action::Italic: state.character.italic = on; break;
            case Action::Underline: state.character.underline = on; break;
            case Action::UnderlineNone: state.character.underline = false; break;
            case Action::Colour: state.character.colour = parameter; break;
            case Action::FontSize: state.character.sizeHalfPoints = parameter > 0 ? parameter : kDefaultSize; break;
            case Action::Font:
                if (state.destination == Destination::FontTable) {
                    // Closes an entry left without its ';', whose name would otherwise run into
                    // the next one. After a proper ';' no entry is open and this just clears the
                    // name.
                    CommitFont();
                    fontNumber_ = parameter;
                } else {
                    state.character.font = parameter;
                }
                break;
            case Action::Align: state.paragraph.alignment = static_cast<ParagraphAlignment>(entry->value); break;
            case Action::FirstIndent: state.paragraph.firstLineIndent = parameter; break;
            case Action::LeftIndent: state.paragraph.leftIndent = parameter; break;
            case Action::RightIndent: state.paragraph.rightIndent = parameter; break;
            case Action::TabStop:
                if (token.hasParameter) state.paragraph.tabStops.push_back(parameter);
                break;
            case Action::ListParagraph:
                // \ls0 leaves the bullet as it is; \pard clears it.
                if (parameter > 0) state.paragraph.bullet = true;
                break;
            case Action::BulletLevel: MarkListParagraph(); break;
            case Action::FontTable: state.destination = Destination::FontTable; break;
            case Action::ColourTable: state.destination = Destination::ColourTable; break;
            case Action::Red: SetColourComponent(colourEntry_.red, parameter); break;
            case Action::Green: SetColourComponent(colourEntry_.green, parameter); break;
            case Action::Blue: SetColourComponent(colourEntry_.blue, parameter); break;
            case Action::ListMarker:
                // The marker text ("1.", a bullet and a tab) is drawn by the editor, not kept as text.
                SkipRestOfGroup();
                // After the skip the marker's own group is gone, so the bullet lands on the
                // paragraph around it. Marked before the skip, it would be lost with the marker's
                // group.
                MarkListParagraph();
                break;
            case Action::Numbering: state.destination = Destination::Numbering; break;
            case Action::SkipDestination: SkipRestOfGroup(); break;
        }
    }

    void HandleSymbol(char symbol) {
        switch (symbol) {
            case '\\':
            case '{':
            case '}': HandleByte(symbol); break;
            case '~': HandleByte('\xA0'); break;  // non-breaking space
            case '-': HandleByte('\xAD'); break;  // optional hyphen
            case '_': HandleByte('-'); break;     // non-breaking hyphen: the code page has none
            case '*': ignorableDestination_ = true; break;
            case '\r':
            case '\n':
                // A backslash before a line end means \par. For CR LF the CR ends the paragraph,
                // and the LF left over is ignored by the tokenizer.
                if (Top().destination == Destination::Text) EndParagraph();
                break;
            default: break;
        }
    }

    void HandleUnicode(int parameter) {
        const char32_t unit = static_cast<char32_t>(parameter < 0 ? parameter + 0x10000 : parameter);
        // Set before the check below, so that the second half of a pair has its fallback dropped
        // as well.
        fallbackToSkip_ = Top().unicodeFallbackLength;
        if (unit >= 0xDC00 && unit <= 0xDFFF) return;  // second half of a pair: the first gave its '?'
        HandleByte(CodePointToCp1252(unit));
    }

    void HandleByte(char c) {
        switch (Top().destination) {
            case Destination::Text:
                // Other control characters are dropped. The cast keeps bytes from 0x80 up, which
                // would compare as negative where char is signed.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == kLineBreak) AppendText(c);
                break;
            case Destination::FontTable:
                if (c == ';') CommitFont();
                else fontName_ += c;
                break;
            case Destination::ColourTable:
                if (c == ';') CommitColour();
                break;
            case Destination::Numbering: break;
        }
    }

    void AppendText(char c) {
        const CharacterState& character = Top().character;
        // The state is that of the last run, so no lookup is needed. The test for runs is part of
        // the condition because runState_ may stem from the paragraph before.
        if (!pending_.runs.empty() && runState_ == character) {
            pending_.runs.back().text += c;
            return;
        }
        runState_ = character;
        CharacterAttributes attributes = Resolve(character);
        // Different states can resolve alike, for example two font numbers with the same name.
        // Joining them keeps the rule that adjacent runs differ.
        if (!pending_.runs.empty() && pending_.runs.back().attributes == attributes) {
            pending_.runs.back().text += c;
            return;
        }
        pending_.runs.push_back({std::string(1, c), std::move(attributes)});
    }

    // An unknown font number leaves the name empty, and a colour number outside the table leaves
    // the colour unset.
    CharacterAttributes Resolve(const CharacterState& character) const {
        CharacterAttributes attributes;
        if (auto font = fonts_.find(character.font); font != fonts_.end()) attributes.fontName = font->second;
        attributes.sizeHalfPoints = character.sizeHalfPoints;
        attributes.bold = character.bold;
        attributes.italic = character.italic;
        attributes.underline = character.underline;
        if (character.colour >= 0 && static_cast<size_t>(character.colour) < colours_.size())
            attributes.colour = colours_[character.colour];
        return attributes;
    }

    // Uses the format in force at the paragraph end, so a \qc still in force there counts for the
    // whole paragraph, even when it came after some of the text. Empty paragraphs are kept.
    void EndParagraph() {
        pending_.format = Top().paragraph;
        document_.paragraphs.push_back(std::move(pending_));
        // A moved-from paragraph has no dependable content, so it is reset before new text is
        // added to it.
        pending_ = {};
    }

    // A font entry ends with ';', or at the next entry when the ';' is missing.
    void CommitFont() {
        // With no entry open, a stray ';' stores nothing. A number given twice keeps the later
        // name.
        if (fontNumber_ >= 0) fonts_[fontNumber_] = std::string(TrimBlanks(fontName_));
        fontNumber_ = -1;
        fontName_.clear();
    }

    void SetColourComponent(uint8_t& component, int parameter) {
        // Without the clamp the cast would turn 256 into 0.
        component = static_cast<uint8_t>(std::clamp(parameter, 0, 255));
        colourEntrySet_ = true;
    }

    void CommitColour() {
        // An entry with no component set means the automatic colour: {\colortbl;\red255;} gives
        // entry 0 no colour and entry 1 red 255, green 0, blue 0, which \cf1 picks.
        colours_.push_back(colourEntrySet_ ? std::optional(colourEntry_) : std::nullopt);
        colourEntry_ = {};
        colourEntrySet_ = false;
    }

    RtfTokenizer tokens_;
    std::vector<GroupState> stack_;
    // Open groups beyond kMaxTrackedDepth, which have no entry on the stack.
    size_t untrackedDepth_ = 0;
    bool finished_ = false;
    bool ignorableDestination_ = false;
    int fallbackToSkip_ = 0;
    bool macRoman_ = false;

    int defaultFont_ = 0;
    std::map<int, std::string> fonts_;
    int fontNumber_ = -1;  // the font table entry being read, -1 between entries
    std::string fontName_;

    std::vector<std::optional<RgbColour>> colours_;
    RgbColour colourEntry_;
    bool colourEntrySet_ = false;

    RichTextDocument document_;
    Paragraph pending_;
    CharacterState runState_;  // the state the last run of pending_ was resolved from
};

}  // namespace

RichTextDocument ReadRtf(std::string_view rtf) { return RtfReader(rtf).Read(); }

}  // namespace kinreed
