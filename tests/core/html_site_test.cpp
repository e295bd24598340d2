// The web site of a small database read back from its folder: the pages and what they
// show, the links between them, the escaping of texts, what stays hidden, the scope,
// the index pages, the pictures and what happens when the folder cannot take the site.
#include "exchange/htmlsite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/binaryio.h"
#include "app/profile.h"
#include "data/personfields.h"
#include "data/sharedusers.h"
#include "exchange/htmlpictures.h"
#include "exchange/htmlplan.h"
#include "exchange/htmlsettings.h"
#include "person_fixture.h"
#include "temp_folder.h"
#include "test_database.h"

namespace kinreed {
namespace {

using test::NewFamily;
using test::NewPerson;
using Outcome = HtmlSiteResult::Outcome;

// Writes every picture it is asked for as a small file, except those it is told to fail;
// categories by picture number.
class FakePictureLibrary : public HtmlPictureLibrary {
public:
    // A picture that was given no category answers with the zero character.
    char Category(int32_t number) override {
        const auto found = categories.find(number);
        return found == categories.end() ? '\0' : found->second;
    }
    // The request is noted before the outcome is decided, so a test sees the failed ones as well.
    // A path longer than kPictureTextLimit is refused, which forces the site builder to hand over
    // short paths. On success a real file is written, so that it turns up in ReadSite.
    bool WriteJpeg(int32_t number, const std::string& path, int width, int height) override {
        requests.push_back({number, path, width, height});
        if (failing.count(number) || path.size() > kPictureTextLimit) return false;
        std::ofstream(path, std::ios::binary) << "JPEG";
        return true;
    }

    struct Request {
        int32_t number;
        std::string path;
        int width, height;
    };
    // Set by the tests before a build: the category of each picture, and the numbers for which
    // WriteJpeg reports failure.
    std::map<int32_t, char> categories;
    std::set<int32_t> failing;
    std::vector<Request> requests;
};

// The site's files by name.
using Site = std::map<std::string, std::string>;

// Looks at the top level of the folder only and passes over subfolders. Files are read in binary
// mode, so the comparisons see the exact bytes that were written. The map keeps the files in name
// order, which Section and Where rely on when they return the first match.
Site ReadSite(const std::string& folder) {
    Site site;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        site[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return site;
}

std::vector<std::string> Links(const std::string& page) {
    // The match is case-sensitive, as the pages write HREF in capitals and src in small letters.
    // The backslash before the last quote is needed: a closing parenthesis directly followed by a
    // quote would end the raw string. In the pattern it stands for a plain quote.
    static const std::regex link(R"((?:HREF|src)=\"([^\"]*)\")");
    std::vector<std::string> targets;
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it) targets.push_back((*it)[1]);
    return targets;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Moves on by one character after a match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The section of the person whose name heads it, up to the next section.
std::string Section(const Site& site, const std::string& name) {
    // The name must be given as it stands in the page, already escaped. The font tags around it
    // keep links and lists that mention the same person from matching.
    const std::string heading = "<FONT SIZE=6>" + name + "</FONT>";
    for (const auto& [file, page] : site) {
        const size_t at = page.find(heading);
        if (at == std::string::npos) continue;
        // A section begins at the last anchor before the heading. If no further anchor follows,
        // the search gives npos and substr cuts the length at the end of the page, so the last
        // section of a page includes its closing tags.
        const size_t start = page.rfind("<a name=", at);
        return page.substr(start, page.find("<a name=", at) - start);
    }
    // An empty text means that nobody of this name has a section; the scope test depends on this.
    return {};
}

// The page and anchor of the person whose name heads a section, "file#anchor".
std::string Where(const Site& site, const std::string& name) {
    const std::string heading = "<FONT SIZE=6>" + name + "</FONT>";
    for (const auto& [file, page] : site) {
        const size_t at = page.find(heading);
        if (at == std::string::npos) continue;
        // The 9 skips the anchor tag up to and including its opening quote, leaving the start of
        // the anchor's name. Maria, second on the first page, gives "per00001.htm#1".
        const size_t anchor = page.rfind("<a name=\"", at) + 9;
        return file + "#" + page.substr(anchor, page.find('"', anchor) - anchor);
    }
    return {};
}

// Hans Berg and Maria Dal with their son Jonas; Jonas and Kari Ødegård with their son Per,
// who lives and is married to Liv; Ole, whose name is full of markup, on his own.
class HtmlSiteTest : public test::PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        // A copy of the whole global profile, since the filter tests write into its filter record.
        savedProfile_ = Profile();
        ResetFieldSymbols();  // "* " before birth dates, the dagger before death dates
        SetLanguageTexts({{115, "Note"},        {123, "Father"},   {125, "Mother"},     {159, "Born"},
                          {161, "Died"},        {163, "Religious name"}, {164, "Occupation"}, {182, "Children"},
                          {184, "Age"},         {192, "Source"},   {667, "Person %d of %d"},
                          {668, "Writing the index pages..."},      {669, "The web site is finished."},
                          {832, "Family"},      {874, "Persons"},  {909, "Date"},       {910, "Place"},
                          {1057, "Places"},     {1059, "Address"}});
        db.Header.SetTitle("Berg & Dal");
        // The shared records are numbered in the order they are appended: Oslo 1, bergen 2,
        // Trondheim 3, the church book 4, the census 5 and the story 6. The page names
        // com00001.htm, com00004.htm and com00006.htm in the tests follow from this, so a new
        // record belongs at the end.
        oslo = db.Shared.AppendShared(kPlace, "Oslo");
        db.Shared.SetSharedText(oslo, 2, "Capital since 1814");
        // Cited but given no text, so it has no page of its own and its name appears without a
        // link. The small initial also tests under which letter the index files it.
        bergen = db.Shared.AppendShared(kPlace, "bergen");
        unused = db.Shared.AppendShared(kPlace, "Trondheim");
        // Has content but is cited by nobody, the opposite case to bergen: it must get neither a
        // page nor an index entry.
        db.Shared.SetSharedText(unused, 2, "Nobody was born here");
        churchBook = db.Shared.AppendShared(kSource, "Church book");
        db.Shared.SetSharedText(churchBook, 2, "Page 12");
        census = db.Shared.AppendShared(kSource, "Census 1900");
        story = db.Shared.AppendShared(kNote, "Family story");
        db.Shared.SetSharedText(story, 2, "They came\r\nfrom the north");

        tperson& hansRecord = NewPerson(db, "Hans", "Berg", true, "12-03-1850", "01-02-1920");
        hans = hansRecord.ID();
        hansRecord.Events[kBirth].Place = oslo;
        hansRecord.Events[kBirth].Source = churchBook;
        hansRecord.Events[kDeath].Place = bergen;
        hansRecord.Events[kDeath].Source = census;
        hansRecord.Texts[kOccupation].Set("Smith & Sons <ltd>");
        // A note in rich text; its paragraph mark has to come out as a line break in the page.
        hansRecord.Texts[kPublicNote].Set("{\\rtf1\\ansi First line\\par Second line}");
        hansRecord.Texts[kPrivateNote].Set("Owed money");
        hansRecord.SharedNotes[0] = story;
        maria = NewPerson(db, "Maria", "Dal", false, "02-04-1855").ID();
        jonas = NewPerson(db, "Jonas", "Berg", true, "03-05-1880", "04-06-1950").ID();
        // The bytes D8 and E5 are Ø and å in the single-byte character set of the records. The
        // literal is split after D8 because d and e are hex digits and would be taken into the
        // escape.
        kari = NewPerson(db, "Kari", "\xD8""deg\xE5rd", false, "05-06-1882").ID();
        tperson& perRecord = NewPerson(db, "Per", "Berg", true, "05-05-1950");
        per = perRecord.ID();
        // Per is the one person marked as living, so the tests of hidden data turn on him. Liv has
        // no death date either but is not marked, and her years are shown.
        perRecord.SetInt(kPersonLiving, 1);
        perRecord.Texts[kOccupation].Set("Pilot");
        perRecord.Events[kBirth].Place = oslo;
        // The numbers of Per's two pictures, in the record's own order.
        perRecord.Refs = {71, 72};
        liv = NewPerson(db, "Liv", "Berg", false, "06-07-1952").ID();
        ole = NewPerson(db, "Ole \"Olsen\"", "<Lund> & Co", true).ID();
        // Families are made once the persons exist, looking each one up by id. The ids are kept as
        // members because the tests also use them to choose a person.
        NewFamily(db, db.Person(hans), db.Person(maria), {db.Person(jonas)});
        NewFamily(db, db.Person(jonas), db.Person(kari), {db.Person(per)});
        NewFamily(db, db.Person(per), db.Person(liv)).Events[kMarriage].Date.Set("01-01-1975");
        // Comes after the last event, note and family, so that the users of the shared records are
        // taken from the finished data.
        RebuildUsers(db);

        // Seven persons at two per page give four person pages: Hans and Maria, Jonas and Kari,
        // Per and Liv, then Ole alone. Many expected links rest on this split.
        settings.personsPerPage = 2;
        settings.colours[kMenColour] = 0xFF8000;  // red 00, green 80, blue ff
        target.folder = folder.File("Family.web");
        target.pictures = &pictures;
        target.progress = [this](const std::string& text) { progress.push_back(text); };
        // Pages need not be forced to disk here; the test of a folder that fails writes as the window does.
        target.write = [](const std::string& path, std::string_view bytes) {
            // Binary mode keeps the line ends as they are. The state of the stream after the flush
            // is returned, so a file that could not be opened or written counts as a failure.
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file << bytes;
            return static_cast<bool>(file.flush());
        };
    }
    void TearDown() override {
        // The profile goes back first, because the field symbols are then refreshed from it; the
        // other way round, later tests would see symbols made from this test's profile.
        Profile() = savedProfile_;
        RefreshFieldSymbols(Profile());
        PersonFixture::TearDown();
    }

    // The person filter lets only men pass.
    static void WriteFilterRecordMaleOnly() {
        // Writes into the global profile; TearDown undoes it by restoring the whole profile. The
        // record has an effect in these tests only when settings.filter is on.
        uint8_t* record = Profile().FilterRecord(1);
        PutInt32(record, 62);
        PutInt32(record + 8, 0);
        PutInt32(record + 12, 2);  // condition 1 only
    }
    HtmlSiteResult Build() { return BuildHtmlSite(db, settings, target); }
    Site Built() {
        const HtmlSiteResult result = Build();
        // An EXPECT and not an ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value. The path that failed is printed with it.
        EXPECT_EQ(result.outcome, Outcome::Built) << result.failedPath;
        return ReadSite(target.folder);
    }

    test::TempFolder folder;
    // The target holds a pointer to this library and a callback that fills progress, so both must
    // live as long as the target is used; as members of the fixture they do.
    FakePictureLibrary pictures;
    HtmlExportSettings settings;
    HtmlSiteTarget target;
    std::vector<std::string> progress;
    int32_t oslo = 0, bergen = 0, unused = 0, churchBook = 0, census = 0, story = 0;
    int32_t hans = 0, maria = 0, jonas = 0, kari = 0, per = 0, liv = 0, ole = 0;

private:
    tprofile savedProfile_;
};

TEST_F(HtmlSiteTest, EveryLinkLeadsToAFileAndAnAnchorThatExist) {
    settings.includePictures = true;
    // Per is living and owns the pictures, so his data must be shown for the picture links to
    // appear.
    settings.reduceLiving = false;
    settings.shown[kAncestorChartEntry] = true;
    const Site site = Built();
    // The least that must be there: the frame page, the header of the index, four person pages,
    // the pages of the three shared records that are both cited and have content, and Per's first
    // picture.
    std::set<std::string> expected = {"default.htm", "index0.htm", "per00001.htm", "per00002.htm", "per00003.htm",
                                      "per00004.htm", "com00001.htm", "com00004.htm", "com00006.htm", "pi000071.jpg"};
    for (const std::string& file : expected) EXPECT_TRUE(site.count(file)) << file;
    EXPECT_FALSE(site.count("com00003.htm")) << "a place nobody on the pages cites gets no page";
    EXPECT_FALSE(site.count("com00002.htm")) << "a place without content gets no page";

    size_t checked = 0;
    for (const auto& [file, page] : site) {
        if (!file.ends_with(".htm")) continue;
        for (const std::string& link : Links(page)) {
            // Links that leave the site have no file to look up.
            if (link.starts_with("http://") || link.starts_with("mailto:")) continue;
            SCOPED_TRACE(file + " -> " + link);
            const size_t hash = link.find('#');
            // Without a hash the position is npos and substr returns the whole link, so links to a
            // page and links to an anchor share one lookup.
            const auto target = site.find(link.substr(0, hash));
            // Must be fatal, since the lines below read through the iterator.
            ASSERT_NE(target, site.end());
            if (hash != std::string::npos) {
                EXPECT_NE(target->second.find("<a name=\"" + link.substr(hash + 1) + "\"></a>"), std::string::npos);
            }
            ++checked;
        }
    }
    // Keeps the test from passing when the pattern in Links no longer matches the pages and the
    // loop checks nothing.
    EXPECT_GT(checked, 40u);
}

TEST_F(HtmlSiteTest, PersonSectionsShowTheirDataInTheirTables) {
    // The expected parts include the private note, which is left out by default.
    settings.shown[kPrivateNoteEntry] = true;
    const std::string footer =
        R"(<table width=100%><tr><td align=left><FONT SIZE=2><A HREF="http://www.kinreed.example" target="_blank">)"
        R"(Kinreed v.6.0</A></font></td><td align=center><FONT SIZE=2> -------- </font></td><td align=right>)"
        R"(<FONT SIZE=2>15-06-2024</font></td></tr></table>)";
    const Site site = Built();
    const std::string hansSection = Section(site, "Hans Berg");
    // The fragments are searched one by one, so a failure names the one that is missing. Oslo and
    // the church book have a text and are links, while bergen and the census show just their
    // names. Hans reaches 69: he died on 01-02-1920, some weeks before his seventieth birthday on
    // 12-03. His marriage has no date, so a dash stands in its place.
    const std::vector<std::string> parts = {
        // the men's colour as red, green, blue
        R"(<a name="0"></a><TABLE border=5 width=100%><TR><TD BGCOLOR="#0080ff">)",
        R"(<TR><TD width=20%><B></B></TD><TD><B>Date</B></TD><TD><B>Place</B></TD><TD><B>Source</B></TD></TR>)",
        R"(<TR><TD width=20%><B>Born</B></TD><TD>12-03-1850</TD><TD><A HREF="com00001.htm">Oslo</A></TD>)"
        R"(<TD><A HREF="com00004.htm">Source</A></TD></TR>)",
        R"(<TR><TD width=20%><B>Died</B></TD><TD>01-02-1920</TD><TD>bergen</TD><TD>Census 1900</TD></TR>)",
        R"(<TR><TD width=20%><B>Age </B></TD><TD>69</TD></TR>)",
        R"(<TR><TD width=20%><B>Occupation </B></TD><TD>Smith &amp; Sons &lt;ltd&gt;</TD></TR>)",
        R"(<TR><TD><B>Note : </B>First line<BR>Second line</TD></TR>)",
        R"(<TR><TD><B>Note : </B>Owed money</TD></TR>)",
        R"(<TR><TD><A HREF="com00006.htm">Family story</A></TD></TR>)",
        R"(<TR><TD width=50%><B>Family</B></TD><TD><B>Children</B></TD></TR><TR><TD width=50%> - - )"
        R"(<A HREF="per00001.htm#1">Maria Dal</A></TD><TD>03-05-1880 - <A HREF="per00002.htm#0">Jonas Berg</A></TD></TR>)",
    };
    for (const std::string& part : parts) EXPECT_NE(hansSection.find(part), std::string::npos) << part;

    const std::string jonasSection = Section(site, "Jonas Berg");
    // The parents' row links back to the page before: Hans and Maria are anchors 0 and 1 of page
    // 1, while Jonas opens page 2.
    EXPECT_NE(jonasSection.find(R"(<TR><TD width=50%><A HREF="per00001.htm#0">Hans Berg</A></TD>)"
                                R"(<TD><A HREF="per00001.htm#1">Maria Dal</A></TD></TR>)"),
              std::string::npos);
    // The ancestor chart: Jonas with his dates and their symbols, his parents, and empty boxes
    // for the grandparents and the great-grandparents nobody knows.
    EXPECT_NE(jonasSection.find(R"(<HR><TABLE width=100%><TR><TD><TABLE border width=100% BGCOLOR="#ffe0c0"><TR><TD>)"
                                R"(<FONT SIZE=1><B><A HREF="per00002.htm#0">Jonas Berg</A></B><BR>* 03-05-1880<BR>)"
                                R"(&#8224; 04-06-1950</FONT></TD></TR></TABLE></TD><TD><TABLE border width=100% )"
                                R"(BGCOLOR="#0080ff"><TR><TD><FONT SIZE=1><B><A HREF="per00001.htm#0">Hans Berg</A></B>)"
                                R"(<BR>* 12-03-1850<BR>&#8224; 01-02-1920</FONT></TD></TR></TABLE><BR><BR><BR><BR><BR><BR>)"
                                R"(<BR><BR><TABLE border width=100% BGCOLOR="#ffe0f0"><TR><TD><FONT SIZE=1><B>)"
                                R"(<A HREF="per00001.htm#1">Maria Dal</A></B><BR>* 02-04-1855<BR>-</FONT>)"),
              std::string::npos)
        << jonasSection;
    // Both parents of Jonas are known but none of theirs, which leaves 2 x 2 = 4 empty
    // grandparents and 2 x 4 = 8 empty great-grandparents. The two generations have different
    // placeholders, so they can be counted apart.
    EXPECT_EQ(Count(jonasSection, "<B></B><BR>-<BR>-</FONT>"), 4u);
    EXPECT_EQ(Count(jonasSection, "<B></B><BR>- - -</FONT>"), 8u);
    // Kari follows on the same page, so the footer found here belongs to Jonas's section and not
    // just to the end of the page.
    EXPECT_TRUE(jonasSection.ends_with("</TD></TR></TABLE><HR>" + footer + "<HR>"));
}

TEST_F(HtmlSiteTest, TextsAreEscapedAndEveryPageIsPlainAscii) {
    const Site site = Built();
    const std::string ole = "Ole &quot;Olsen&quot; &lt;Lund&gt; &amp; Co";
    EXPECT_FALSE(Section(site, ole).empty());
    // Letters outside ASCII are written as numbers: the byte D8 is 216 and E5 is 229.
    EXPECT_FALSE(Section(site, "Kari &#216;deg&#229;rd").empty());
    EXPECT_NE(site.at("default.htm").find("<head><title>Berg &amp; Dal</title></head>"), std::string::npos);
    for (const auto& [file, page] : site) {
        SCOPED_TRACE(file);
        EXPECT_EQ(page.find("<Lund>"), std::string::npos);
        // The cast matters where char is signed: there a byte such as D8 would be negative and
        // pass as smaller than 0x80.
        EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    }
}

TEST_F(HtmlSiteTest, ALivingPersonShowsNoDataWhileLivingPersonsAreHidden) {
    settings.includePictures = true;
    settings.shown[kAncestorChartEntry] = true;
    // Each check compares "not found" with the flag, so one line covers both runs: the text must
    // be missing when living persons are hidden and present when they are not. The second build
    // writes over the pages of the first.
    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden);
        settings.reduceLiving = hidden;
        const Site site = Built();
        const std::string perSection = Section(site, "Per Berg");
        // Stops here if Per has no section, because a search in an empty text finds nothing and
        // would look like hidden data.
        ASSERT_FALSE(perSection.empty());
        EXPECT_EQ(perSection.find("Pilot") == std::string::npos, hidden);
        EXPECT_EQ(perSection.find("pi000071.jpg") == std::string::npos, hidden);
        EXPECT_EQ(perSection.find("<B>Date</B>") == std::string::npos, hidden) << "the event table";
        // The row of Per's family with Liv: a dash replaces the marriage date when he is hidden,
        // though the link to her stays.
        EXPECT_EQ(perSection.find("<TD width=50%> - - <A HREF=") != std::string::npos, hidden) << "the marriage date";
        EXPECT_EQ(perSection.find("<TD width=50%> 01-01-1975 - ") != std::string::npos, !hidden);
        EXPECT_EQ(perSection.find("<B><A HREF=\"per00003.htm#0\">Per Berg</A></B><BR>-<BR>-") != std::string::npos,
                  hidden)
            << "the chart's dates";
        EXPECT_NE(perSection.find("Jonas Berg</A>"), std::string::npos) << "the family is always shown";
        const std::string jonasSection = Section(site, "Jonas Berg");
        // Hiding also reaches the sections of others: in his father's list of children Per keeps
        // his name and link but loses his birth date.
        EXPECT_EQ(jonasSection.find("<TD>- - <A HREF=\"per00003.htm#0\">Per Berg</A>") != std::string::npos, hidden)
            << "a living child's birth date";
    }
}

TEST_F(HtmlSiteTest, ThePrivateNoteIsShownOnlyWithItsEntryChecked) {
    EXPECT_FALSE(settings.shown[kPrivateNoteEntry]) << "left out unless chosen";
    EXPECT_EQ(Section(Built(), "Hans Berg").find("Owed money"), std::string::npos);
    // The counterpart with the entry checked shows that the note is really there to be found, so
    // the search above did not pass merely through a wrong text.
    settings.shown[kPrivateNoteEntry] = true;
    EXPECT_NE(Section(Built(), "Hans Berg").find("Owed money"), std::string::npos);
}

TEST_F(HtmlSiteTest, TheScopeAndTheFilterDecideWhoGetsASection) {
    // Written once for all the cases. The unfiltered ones still expect women, which shows that the
    // record alone changes nothing.
    WriteFilterRecordMaleOnly();
    const std::vector<std::string> everyone = {"Hans Berg", "Maria Dal", "Jonas Berg", "Kari &#216;deg&#229;rd",
                                               "Per Berg", "Liv Berg"};
    // Scope 1 takes everyone. Scope 2 takes the chosen person and the ancestors: Per, his parents
    // and Hans and Maria. Scope 4 goes the other way, to descendants and partners, so Jonas brings
    // Kari, Per and Per's wife Liv. The last case shows that the filter narrows the scope: the
    // five ancestors' persons shrink to the three men.
    const struct {
        int scope;
        int32_t person;
        bool filter;
        std::set<std::string> sections;
    } cases[] = {
        {1, 0, false, {"Hans Berg", "Maria Dal", "Jonas Berg", "Kari &#216;deg&#229;rd", "Per Berg", "Liv Berg"}},
        {2, per, false, {"Hans Berg", "Maria Dal", "Jonas Berg", "Kari &#216;deg&#229;rd", "Per Berg"}},
        {4, jonas, false, {"Jonas Berg", "Kari &#216;deg&#229;rd", "Per Berg", "Liv Berg"}},
        {kChosenPersonScope, per, false, {"Per Berg"}},
        {2, per, true, {"Hans Berg", "Jonas Berg", "Per Berg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scope) + (c.filter ? " filtered" : ""));
        // A build leaves files it does not overwrite, so pages of a larger site before would give
        // sections to people outside the present scope.
        std::filesystem::remove_all(target.folder);
        settings.scope = c.scope;
        settings.person = c.person;
        settings.filter = c.filter;
        const Site site = Built();
        for (const std::string& name : everyone) EXPECT_EQ(!Section(site, name).empty(), c.sections.count(name) > 0) << name;
    }
    // Only Per: his parents are named without a link, as they have no section.
    settings.scope = kChosenPersonScope;
    // The chosen person is still Per from the last case. The folder is not cleared this time, but
    // his new section is in per00001.htm, which Section reads before any page left over.
    settings.filter = false;
    EXPECT_NE(Section(Built(), "Per Berg").find("<TD width=50%>Jonas Berg</TD><TD>Kari &#216;deg&#229;rd</TD>"),
              std::string::npos);
}

TEST_F(HtmlSiteTest, TheProgressNamesEveryPersonAndTheEnd) {
    settings.scope = 2;
    settings.person = per;
    settings.filter = true;
    WriteFilterRecordMaleOnly();
    const HtmlSiteResult result = Build();
    // Collected counts the persons of the scope before the filter, Per and his four ancestors;
    // included counts the three men who pass.
    EXPECT_EQ(result.collected, 5);
    EXPECT_EQ(result.included, 3);
    // The running number counts persons written while the total is the number collected, so the
    // last person reads "3 of 5" when the filter leaves some out.
    EXPECT_EQ(progress, (std::vector<std::string>{"Person 1 of 5", "Person 2 of 5", "Person 3 of 5",
                                                  "Writing the index pages...", "The web site is finished."}));
}

TEST_F(HtmlSiteTest, PersonsPerPageSetsPagesAndAnchors) {
    // In the order in which the persons were created, which is also the order of their sections;
    // the places below are compared position by position.
    const std::vector<std::string> names = {"Hans Berg", "Maria Dal", "Jonas Berg", "Kari &#216;deg&#229;rd",
                                            "Per Berg", "Liv Berg", "Ole &quot;Olsen&quot; &lt;Lund&gt; &amp; Co"};
    // With n persons per page, the person at position i, from 0, is on page i / n + 1 under anchor
    // i % n. Per is at position 4, so with n = 3 he is on page 4 / 3 + 1 = 2 under anchor 1. Zero
    // sets no limit and puts everybody on the first page.
    const struct {
        int perPage;
        std::vector<std::string> places;  // per person in list order
    } cases[] = {
        {1, {"per00001.htm#0", "per00002.htm#0", "per00003.htm#0", "per00004.htm#0", "per00005.htm#0",
             "per00006.htm#0", "per00007.htm#0"}},
        {0, {"per00001.htm#0", "per00001.htm#1", "per00001.htm#2", "per00001.htm#3", "per00001.htm#4",
             "per00001.htm#5", "per00001.htm#6"}},
        {3, {"per00001.htm#0", "per00001.htm#1", "per00001.htm#2", "per00002.htm#0", "per00002.htm#1",
             "per00002.htm#2", "per00003.htm#0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perPage);
        // Going from seven pages to one would otherwise leave the old pages behind, with the same
        // headings in them.
        std::filesystem::remove_all(target.folder);
        settings.personsPerPage = c.perPage;
        const Site site = Built();
        std::vector<std::string> places;
        for (const std::string& name : names) places.push_back(Where(site, name));
        EXPECT_EQ(places, c.places);
        // The person page is titled after its first person.
        EXPECT_NE(site.at("per00001.htm").find("<TITLE>Hans Berg</TITLE>"), std::string::npos);
    }
}

TEST_F(HtmlSiteTest, IndexLetterPagesHoldTheirPersonsInKeyOrderAndThePlacesAfterThem) {
    const Site site = Built();
    // The frame page loads the row of letters, index0.htm, into the upper frame and the first
    // letter page into the main one.
    EXPECT_EQ(site.at("default.htm"),
              R"(<HTML><head><title>Berg &amp; Dal</title></head><frameset rows="100,*">)"
              R"(<frame name="header" scrolling="no" noresize src="index0.htm">)"
              R"(<frame name="main" scrolling="auto" src="index1.htm"></frameset></HTML>)");
    // Persons: <, B, D, Ø; places: B, O.
    const std::string& b = site.at("index2.htm");
    // Growing positions prove the order by last name and then first name. The years show three
    // cases: both dates known, no death date (a question mark), and Per, who is marked as living
    // and has no years at all.
    const size_t hansAt = b.find(">BERG, HANS  1850-1920</A><BR>");
    const size_t jonasAt = b.find(">BERG, JONAS  1880-1950</A><BR>");
    const size_t livAt = b.find(">BERG, LIV  1952-?</A><BR>");
    const size_t perAt = b.find(">BERG, PER</A><BR>");
    EXPECT_TRUE(hansAt < jonasAt && jonasAt < livAt && livAt < perAt) << b;
    EXPECT_EQ(Count(b, "<A HREF=\"per"), 4u);
    EXPECT_NE(site.at("index1.htm").find("&lt;LUND&gt;"), std::string::npos);
    EXPECT_NE(site.at("index3.htm").find("DAL, MARIA"), std::string::npos);
    // Index names are in capitals, also beyond ASCII: å, 229, becomes Å, 197.
    EXPECT_NE(site.at("index4.htm").find("&#216;DEG&#197;RD, KARI"), std::string::npos);
    // Four letters of persons fill index1.htm to index4.htm, so the places start at 5. The small b
    // is filed under B, and the name is no link because this place has no page.
    EXPECT_NE(site.at("index5.htm").find("<B>bergen</B><BR>------<A HREF=\"per00001.htm#0\">Hans Berg</A><BR>"),
              std::string::npos);
    EXPECT_NE(site.at("index6.htm").find("<B><A HREF=\"com00001.htm\">Oslo</A></B><BR>------"), std::string::npos);
    // Trondheim is cited by nobody; an entry for it would have opened a seventh page for T.
    EXPECT_FALSE(site.count("index7.htm"));
    const std::string& header = site.at("index0.htm");
    EXPECT_NE(header.find(R"(<B>Persons :</B></TD><TD><B><A HREF="index1.htm">&lt;</A> <A HREF="index2.htm">B</A> )"
                          R"(<A HREF="index3.htm">D</A> <A HREF="index4.htm">&#216;</A> </B></TD></TR><TR><TD>)"
                          R"(<B>Places :</B></TD><TD><B><A HREF="index5.htm">B</A> <A HREF="index6.htm">O</A> </B>)"),
              std::string::npos)
        << header;

    // Sorted by first name, the first letter page is H, and the name is written without the comma.
    // The title of the database gives way to the user's own, which has to be escaped in the same
    // way.
    settings.sortByLastName = false;
    settings.titleMode = kOwnTitle;
    settings.ownTitle = "Our <family>";
    const Site byFirstName = Built();
    EXPECT_NE(byFirstName.at("index0.htm").find(">Our &lt;family&gt;</FONT>"), std::string::npos);
    EXPECT_NE(byFirstName.at("index1.htm").find(">HANS BERG  1850-1920</A>"), std::string::npos);
}

TEST_F(HtmlSiteTest, SharedRecordPagesShowTextPicturesAndTheirUsers) {
    settings.includePictures = true;
    // Picture 501 becomes pi000501.jpg, as the number is padded to six digits.
    db.Shared.SetPicture(oslo, 1, 501);
    // A copy and not a reference, because the map that Built returns is gone at the end of this
    // statement.
    const std::string osloPage = Built().at("com00001.htm");
    EXPECT_NE(osloPage.find("<TITLE>Oslo</TITLE>"), std::string::npos);
    EXPECT_NE(osloPage.find(R"(<td align="center"><img src="pi000501.jpg" alt="Oslo" border="4"></td>)"),
              std::string::npos);
    EXPECT_NE(osloPage.find("<TR><TD>Capital since 1814</TD></TR>"), std::string::npos);
    // Hans and Per were both born in Oslo. The links lead to their sections, on pages 1 and 3.
    EXPECT_NE(osloPage.find(R"(<A HREF="per00001.htm#0">Hans Berg</A><br><A HREF="per00003.htm#0">Per Berg</A><br>)"),
              std::string::npos);

    // Without the entry the record keeps its page but no longer lists the persons who cite it.
    settings.shown[kRecordUsersEntry] = false;
    EXPECT_EQ(Built().at("com00001.htm").find("Hans Berg"), std::string::npos);
}

TEST_F(HtmlSiteTest, PicturesAreChosenByCategoryAndWrittenInsideTheFolder) {
    settings.includePictures = true;
    settings.pictureSize = 50;
    // B before A puts picture 72 first, although Per's record names 71 first.
    settings.pictureCategories = "BA";
    settings.reduceLiving = false;
    pictures.categories = {{71, 'A'}, {72, 'B'}};
    // Picture 71 fails in the library itself, whatever its path, so one failure and one success
    // occur in the same build.
    pictures.failing = {71};
    target.folder = folder.File(std::string(90, 'x') + ".web");  // too long a path for the library
    const HtmlSiteResult result = Build();
    ASSERT_EQ(result.outcome, Outcome::Built);
    // A picture that cannot be written is counted and does not stop the build: the outcome above
    // is still Built.
    EXPECT_EQ(result.picturesWritten, 1);
    EXPECT_EQ(result.picturesMissing, 1);
    const Site site = ReadSite(target.folder);
    // The file has reached the web folder although the library was not handed that long path, as
    // the loop below confirms.
    EXPECT_TRUE(site.count("pi000072.jpg"));
    EXPECT_FALSE(site.count("pi000071.jpg"));
    EXPECT_NE(Section(site, "Per Berg")
                  .find(R"(<TABLE width=100%><TR><td align="center"><img src="pi000072.jpg" alt="Per Berg" border="4">)"
                        R"(</td><td align="center"><img src="pi000071.jpg" alt="Per Berg" border="4"></td></TR></TABLE>)"),
              std::string::npos)
        << "by the order of the categories; a picture not written is still shown where it belongs";
    for (const auto& request : pictures.requests) {
        EXPECT_LE(request.path.size(), kPictureTextLimit);
        EXPECT_EQ(request.width, 200);
        EXPECT_EQ(request.height, 200);
    }
    // The default iterator marks the end, so this counts the entries of the temporary folder. The
    // one allowed is the web folder; a short path used on the way to the library must not leave a
    // file here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Dir()), {}), 1)
        << "nothing lands beside the web folder";
}

TEST_F(HtmlSiteTest, TheBackgroundPictureIsWrittenAtItsOwnSize) {
    settings.backgroundPicture = true;
    // Picture 9 is the background; it is stored as back.jpg and not under its number.
    settings.backgroundNumber = 9;
    const Site site = Built();
    EXPECT_TRUE(site.count("back.jpg"));
    ASSERT_FALSE(pictures.requests.empty());
    // A width of 0 asks the library for the picture's own size, unlike the 200 requested for the
    // persons' pictures.
    EXPECT_EQ(pictures.requests.front().width, 0);
    EXPECT_NE(site.at("per00001.htm").find(R"(<BODY BACKGROUND="back.jpg" link=)"), std::string::npos);
}

TEST_F(HtmlSiteTest, ASecondSiteReplacesItsPagesAndEmptiesTheFolderOnlyWhenAsked) {
    std::filesystem::create_directories(target.folder);
    // A file that is no part of a site, a page from an earlier one and, below, a subfolder: each
    // must fare differently in the two builds.
    folder.Write("Family.web/stray.txt", "kept");
    folder.Write("Family.web/per00001.htm", "old");
    std::filesystem::create_directories(target.folder + "/pictures");
    Built();
    EXPECT_EQ(folder.Read("Family.web/stray.txt"), "kept");
    EXPECT_NE(folder.Read("Family.web/per00001.htm"), "old");

    // Only now may the build delete what it did not write itself. The stray file goes, and the new
    // pages are there again afterwards.
    settings.deleteOld = true;
    Built();
    EXPECT_FALSE(std::filesystem::exists(target.folder + "/stray.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(target.folder + "/pictures")) << "only files are deleted";
    EXPECT_TRUE(std::filesystem::exists(target.folder + "/default.htm"));
}

TEST_F(HtmlSiteTest, TheFolderThatHoldsTheDatabaseIsNeverEmptied) {
    // A folder of the caller's choice (the command line's) may be where the database is kept.
    std::filesystem::create_directories(folder.File("Family.web"));
    // The name and the flag together tell the builder that the open database is stored in the
    // folder it is about to empty.
    db.CurrentFileName = folder.File("Family.web/smith.ge6");
    db.HasFileName = true;
    folder.Write("Family.web/smith.ge6", "the database");
    folder.Write("Family.web/old.htm", "old");
    settings.deleteOld = true;
    const HtmlSiteResult result = Build();
    EXPECT_EQ(result.outcome, Outcome::CannotEmptyFolder);
    // The refusal names the database file, so the caller can say what stands in the way.
    EXPECT_EQ(result.failedPath, db.CurrentFileName);
    EXPECT_EQ(folder.Read("Family.web/smith.ge6"), "the database");
    // The check has to come before the first deletion. A test during the deleting would already
    // have lost the old page.
    EXPECT_EQ(folder.Read("Family.web/old.htm"), "old") << "nothing is deleted";
    EXPECT_FALSE(std::filesystem::exists(target.folder + "/per00001.htm"));
}

TEST_F(HtmlSiteTest, AFolderThatCannotTakeTheSiteIsReportedAndNothingClaimsSuccess) {
    folder.Write("plain.txt", "not a folder");
    // A path that leads through a plain file cannot be created as a folder, whatever rights the
    // test runs with.
    target.folder = folder.File("plain.txt") + "/Family.web";
    HtmlSiteResult result = Build();
    EXPECT_EQ(result.outcome, Outcome::CannotCreateFolder);
    EXPECT_EQ(result.failedPath, target.folder + "/");
    // No message is sent before the folder exists, so the user is not told of persons being
    // written.
    EXPECT_EQ(progress, std::vector<std::string>{});

    // The second person page cannot be written: the site stops there.
    target.folder = folder.File("Family.web");
    // Takes the default writer back from a fresh target, in place of the fixture's simpler one.
    target.write = HtmlSiteTarget().write;
    // A folder that bears the name of the second page makes writing that page fail while the first
    // one succeeds.
    std::filesystem::create_directories(target.folder + "/per00002.htm");
    result = Build();
    EXPECT_EQ(result.outcome, Outcome::CannotWrite);
    EXPECT_EQ(result.failedPath, target.folder + "/per00002.htm");
    // Counts the pages completed before the failure: per00001.htm was written, then the build
    // stopped.
    EXPECT_EQ(result.personPages, 1);
    // The frame page is missing after a failure, so half a site has no start page to open.
    EXPECT_FALSE(std::filesystem::exists(target.folder + "/default.htm"));
    EXPECT_FALSE(std::filesystem::exists(target.folder + "/per00003.htm"));
    EXPECT_EQ(std::count(progress.begin(), progress.end(), "The web site is finished."), 0);
}

TEST_F(HtmlSiteTest, NothingIsDoneWithoutAChosenPersonOrEmptyingAFolderThatIsNoWebFolder) {
    // Scope 3 starts from a chosen person, and 0 means that none is chosen. This is found out
    // before the folder is created.
    settings.scope = 3;
    settings.person = 0;
    EXPECT_EQ(Build().outcome, Outcome::NoChosenPerson);
    EXPECT_FALSE(std::filesystem::exists(target.folder));

    settings.scope = 1;
    settings.deleteOld = true;
    // The temporary folder itself is not accepted as a web folder, unlike Family.web inside it. As
    // emptying was asked for, the build refuses, deletes nothing and writes no page either.
    target.folder = folder.Dir();
    folder.Write("precious.txt", "keep me");
    EXPECT_EQ(Build().outcome, Outcome::NotWebFolder);
    EXPECT_EQ(folder.Read("precious.txt"), "keep me");
    EXPECT_FALSE(std::filesystem::exists(folder.File("per00001.htm")));
}

}  // namespace
}  // namespace kinreed
