/*
 * Gives the rich text tests their input, either as the raw bytes of a stored file or as a document
 * model built in memory. Both functions return a new value at each call, so a test can change its
 * copy without touching another's. The note has to pass through WriteRtf before a reader can take
 * it.
 */
#pragma once
// Rich text test material: the saved word-processor files and a note that
// uses every attribute the note editor can set.
#include <fstream>
#include <sstream>
#include <string>

#include "app/richtextmodel.h"

namespace kinreed::test {

// Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an empty
// string and no error.
inline std::string ReadRtfFixture(const std::string& name) {
    std::ifstream in(std::string(KINREED_TESTDATA_DIR "/rtf/") + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline RichTextDocument EditorNote() {
    CharacterAttributes plain{.fontName = "Arial", .sizeHalfPoints = 20};
    CharacterAttributes bold = plain;
    bold.bold = true;
    CharacterAttributes fancy{.fontName = "Times New Roman", .sizeHalfPoints = 28, .italic = true, .underline = true,
                              .colour = RgbColour{0x80, 0x00, 0x00}};
    CharacterAttributes blue = plain;
    blue.colour = RgbColour{0x00, 0x00, 0xFF};

    RichTextDocument note;
    // The literal is split after \xF8 because the "b" and "e" behind it would be read as further
    // hex digits.
    note.paragraphs.push_back({{}, {{"Born in ", plain}, {"K\xF8" "benhavn", bold}, {" {1890} \\ 5 \x80", plain}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Centre}, {{"S\xF8ren \x93\xC6ost\x94", fancy}}});
    note.paragraphs.push_back({});
    // The first line starts at 720 - 360 = 360 twips, left of the lines below it.
    note.paragraphs.push_back({{.firstLineIndent = -360, .leftIndent = 720, .bullet = true},
                               {{"First\titem", plain}}});
    note.paragraphs.push_back({{.firstLineIndent = -360, .leftIndent = 720, .bullet = true},
                               {{"Second", blue}, {" item", plain}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Right, .rightIndent = 567, .tabStops = {1000, 2500}},
                               {{"a\tb", plain}}});
    note.paragraphs.push_back({{.alignment = ParagraphAlignment::Justify, .firstLineIndent = 283, .leftIndent = 1134},
                               {{std::string("line one") + kLineBreak + "line two", plain}}});
    return note;
}

}  // namespace kinreed::test
