// Reports saved as RTF: the same layout as on paper, written as a document that word
// processors and our own reader open, with every name as the database has it.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/rtfwriter.h"
#include "data/wholefile.h"
#include "report_fixture.h"
#include "reports/rtfreport.h"
#include "rtf_balance.h"
#include "temp_folder.h"

namespace kinreed {
namespace {

using test::BalancedRtf;
using test::NewPerson;
using test::RtfPlainText;

// Writes reports to RTF files in a temporary folder and checks them in two ways: by searching the
// raw bytes for exact control words, and by reading the document back as plain text or paragraphs.
// Most tests fill the job, call Rtf for the bytes and then test the braces before the content. The
// last two call the writer directly, because they expect it to fail and look at what is left on
// disk. Matches are counted from one character past the previous one, so overlapping ones count
// too; the part must not be empty.
size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class ReportRtfTest : public test::FamilyReportTest {
protected:
    // The report of the job's kind as RTF; fails the test when it cannot be written.
    std::string Rtf() {
        std::string error;
        const std::string path = folder.File("report.rtf");
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. After
        // a failure the test goes on with whatever could be read, or with an empty string.
        EXPECT_TRUE(WriteReportRtf(job, db, "Report", path, &error)) << error;
        const std::optional<std::string> bytes = ReadWholeFile(path);
        EXPECT_TRUE(bytes);
        // The writer works through a file with .tmp added to the name; none may remain after
        // success.
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
        return bytes.value_or(std::string());
    }

    test::TempFolder folder;
};

TEST_F(ReportRtfTest, WithoutHeaderFlagsNoHeaderGroupIsWritten) {
    job.Kind = 3;
    Items({&anna, &hans, &otto});
    const std::string rtf = Rtf();
    EXPECT_TRUE(BalancedRtf(rtf));
    EXPECT_EQ(rtf.find("{\\header"), std::string::npos);
}

TEST_F(ReportRtfTest, AHeaderIsWrittenOnceBeforeTheFirstParagraph) {
    for (const int32_t kind : {3, 4}) {  // one page for all, and a page a person
        job.Kind = kind;
        job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
        Items({&anna, &hans, &otto, &karl});
        const std::string rtf = Rtf();
        // Kind 4 gives each of the four persons a page, so a header written per page would be
        // found four times.
        EXPECT_EQ(Occurrences(rtf, "{\\header "), 1u) << kind;
        // RTF applies a header to the section it stands in, so it has to come before the text of
        // that section.
        EXPECT_LT(rtf.find("{\\header "), rtf.find("\\par ")) << kind;
        EXPECT_NE(rtf.find("\\tab\\b0 Page \\chpgn"), std::string::npos) << kind;
    }
}

TEST_F(ReportRtfTest, TheTextReadsBackWithItsAccentsAndControlWordsAsText) {
    // The accented letters are single bytes of code page 1252, the one the document declares. Each
    // must come out as an escape with its hex value, such as \'eb for the byte EB.
    tperson& zoe = NewPerson(db, "Zo\xEB", "M\xFCller-\xC5ngstr\xF6m", false, "01-01-1950");
    // Written unescaped, this name would switch bold on, start a new paragraph and close a group,
    // so its braces and backslashes must be written as text.
    tperson& braces = NewPerson(db, "{\\b Evil}", "Back\\slash\\par", true);
    job.Kind = 3;
    Options({4});
    Items({&zoe, &braces, &anna});
    const std::string rtf = Rtf();
    EXPECT_TRUE(BalancedRtf(rtf));
    EXPECT_EQ(rtf.find('\xEB'), std::string::npos);  // high characters only as escapes
    EXPECT_NE(rtf.find("Zo\\'eb M\\'fcller-\\'c5ngstr\\'f6m"), std::string::npos);
    const std::string text = RtfPlainText(rtf);
    EXPECT_NE(text.find("\tZo\xEB M\xFCller-\xC5ngstr\xF6m\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t{\\b Evil} Back\\slash\\par\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t\tBorn\t01-02-1900\tBerlin\n"), std::string::npos) << text;
    // The names are bold paragraphs of their own; the braces did not end the bold.
    for (const Paragraph& paragraph : ReadRtf(rtf).paragraphs) {
        // A brace taken as a group end would restore the earlier formatting and leave the rest of
        // the name without bold, which the plain text above would not show.
        for (const TextRun& run : paragraph.runs) {
            if (run.text.find("Evil") == std::string::npos) continue;
            EXPECT_TRUE(run.attributes.bold);
        }
    }
}

TEST_F(ReportRtfTest, ColumnsBecomeTabStopsAndTabs) {
    job.Kind = 3;
    Options({4});
    Items({&anna});
    const std::string rtf = Rtf();
    // Born at column 1, the date at 2, the place at 3: the tab stops of the same columns.
    EXPECT_NE(rtf.find("\\par \\b \\tab \\tab Born\\b0\\i0\\tab 01-02-1900\\b0\\i0\\tab Berlin"), std::string::npos) << rtf;
    // Columns are 170 twips apart, so columns 1 and 2 stand at 170 and 340. The third stop is
    // matched without its number.
    EXPECT_NE(rtf.find("\\pard\\tx170\\tx340\\tx"), std::string::npos) << rtf;
}

TEST_F(ReportRtfTest, NotesAreEmbeddedAsRichTextAndDamagedOnesStayInside) {
    // Three notes take three paths: valid RTF keeps its formatting, RTF with an unclosed group has
    // to be closed off, and plain text needs its braces escaped.
    RichTextDocument note;
    note.paragraphs.push_back({{}, {{"A note in ", {}}, {"bold", {.bold = true}}}});
    anna.Texts[kPublicNote].Set(WriteRtf(note));
    // Both the bold group and the document group stay open. Copied as it stands, the note would
    // take the persons after it into its own group and leave the whole file unbalanced.
    hans.Texts[kPublicNote].Set("{\\rtf1\\ansi {\\b never closed");
    otto.Texts[kPublicNote].Set("Plain {text} note");
    job.Kind = 4;
    Options({14});
    Items({&anna, &hans, &otto});
    const std::string rtf = Rtf();
    EXPECT_TRUE(BalancedRtf(rtf));
    const std::string text = RtfPlainText(rtf);
    EXPECT_NE(text.find("A note in bold"), std::string::npos) << text;
    EXPECT_NE(text.find("never closed"), std::string::npos) << text;
    EXPECT_NE(text.find("Plain {text} note"), std::string::npos) << text;
    EXPECT_NE(text.find("Otto Schulz"), std::string::npos) << text;  // read on after the damaged note
}

TEST_F(ReportRtfTest, SheetsRunWithoutPagesAndTheirRulesBecomeLineObjects) {
    job.Kind = 5;
    Options({2, 4, 6, 17, 30, 31});
    Items({&anna, &otto});
    const std::string rtf = Rtf();
    EXPECT_TRUE(BalancedRtf(rtf));
    // The lines are drawing objects, which have no text, so they are counted in the raw bytes.
    // More than four is a lower bound, not the exact number.
    EXPECT_GT(Occurrences(rtf, "{\\*\\do\\dobxcolumn\\dobypara\\dpline"), 4u);
    const std::string text = RtfPlainText(rtf);
    EXPECT_NE(text.find("Anna Berg"), std::string::npos);
    EXPECT_NE(text.find("Otto Schulz"), std::string::npos);
}

// The job is filled once with something for every kind in the loop: a start person, lines,
// findings and shared data. Each kind takes from it what it needs.
TEST_F(ReportRtfTest, EveryKindWithRtfWritesAReadableDocument) {
    job.StartPerson = &anna;
    job.Scope = 15;
    job.SharedDataKind = 2;
    job.AllShared = true;
    job.Lines = {"Anna Berg in a list"};
    job.Findings = {{anna.ID(), true, 8, 0}};
    Options({1, 2, 3, 4, 5, 6, 7, 10, 14, 21, 22, 28, 31});
    for (const int32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 93, 94, 98}) {
        job.Kind = kind;
        Items({&anna, &karl});
        // The mark is set again for each kind, so no kind depends on what the one before did with
        // it.
        anna.SetInt(kPersonMark, 1);
        const std::string rtf = Rtf();
        EXPECT_TRUE(BalancedRtf(rtf)) << kind;
        EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1252")) << kind;
        const std::string text = RtfPlainText(rtf);
        // The word looked for has to come from the content of the kind: blank sheets carry labels
        // but no names, kind 15 lists shared data and kind 12 lists places. The others must show
        // Anna.
        const std::string expected = kind == 6 ? "Born" : kind == 15 ? "Church book" : kind == 12 ? "Berlin" : "Anna";
        EXPECT_NE(text.find(expected), std::string::npos) << kind << ": " << text;
    }
}

TEST_F(ReportRtfTest, AKindWithoutRtfIsRefusedAndWritesNothing) {
    // The refusal is compared word for word, so its text has to be in the language table first.
    SetLanguageTexts({{2050, "This report cannot be saved as an RTF file."}});
    job.Kind = 10;
    Items({&anna});
    std::string error;
    const std::string path = folder.File("mosaic.rtf");
    EXPECT_FALSE(WriteReportRtf(job, db, "Report", path, &error));
    EXPECT_EQ(error, "This report cannot be saved as an RTF file.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ReportRtfTest, AFileThatCannotBeWrittenLeavesNothingAndSaysWhy) {
    job.Kind = 3;
    Items({&anna});
    // This file stands beside the failed writes and must be unchanged at the end.
    folder.Write("old.rtf", "the old file");
    std::string error;
    // The parent folder does not exist, so not even the temporary file can be created. The message
    // has to name the full path.
    const std::string path = folder.File("missing folder/report.rtf");
    EXPECT_FALSE(WriteReportRtf(job, db, "Report", path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // A file in the way of the new one is replaced only by a complete document.
    std::filesystem::create_directory(folder.File("taken.rtf"));
    // A folder already has the target name, so no file can take its place. The folder must survive
    // and the temporary file must be gone.
    EXPECT_FALSE(WriteReportRtf(job, db, "Report", folder.File("taken.rtf"), &error));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.rtf")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("taken.rtf.tmp")));
    EXPECT_EQ(folder.Read("old.rtf"), "the old file");
}

}  // namespace
}  // namespace kinreed
