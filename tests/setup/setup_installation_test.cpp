// Installations from a small medium into a test home: what the scripts put where, what
// they may not touch, and an uninstallation that leaves the home as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "desktopintegration.h"
#include "installation.h"
#include "manifest.h"

namespace kinreed::setup {
namespace {

namespace fs = std::filesystem;

// Runs installations and uninstallations inside a throwaway folder and checks the files that
// result. The fixture builds a small medium with two setup scripts and an empty home; a test
// changes the medium, the request or the home, calls Install, then looks at the outcome, the home
// and what the host was told. The host shows nothing: it records what it is asked and answers a
// missing disk with insertDisk, false by default. It lasts for the whole test, so two
// installations add to the same lists.
class RecordingHost : public InstallerHost {
public:
    void ShowBusyMessage(const std::string& text) override { messages.push_back(text); }
    void HideBusyMessage() override { messages.push_back("-"); }
    bool WaitForDisk(const fs::path& file) override {
        disks.push_back(file);
        return insertDisk;
    }
    bool ImportPictures(const fs::path&, const fs::path& folder) override {
        pictures.push_back(folder.filename());
        return true;
    }
    std::vector<std::string> messages;
    std::vector<fs::path> disks;
    std::vector<fs::path> pictures;
    bool insertDisk = false;
};

class Installing : public ::testing::Test {
protected:
    Installing() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("kinreed-setup-test-" + std::to_string(rd()));
        medium = root / "medium";
        home = root / "home";
        places = {home, home / ".local" / "share", home / ".config"};
        fs::create_directories(home);
        Write(medium / "lang" / "english" / "k6englis.lan", "English\r\n");
        Write(medium / "lang" / "deutsch" / "k6deutsch.lan", "Deutsch\r\n");
        Write(medium / "PROGRAM" / "kinreed", "program");
        Write(medium / "PROGRAM" / "KNRDPROF.632", "shipped settings");
        Write(medium / "PROGRAM" / "k6dansk.la_", "Dansk\r\n");
        Write(medium / "DEMO" / "Demo.ge6", "demo database");
        Write(medium / "kinreed.png", "icon");
        Write(medium / "setup1.ins", " *M20\r\n *GPROGRAM\\\r\n *APROGRAM\\*\r\n *R\r\n EM21\r\n *X\r\n *Tnever\r\n");
        Write(medium / "setup2.ins", " *M22\r\n *GDEMO/\r\n *ADEMO/*.GE6\r\n");
        request.installer = medium;
        request.destination = (home / "Kinreed").string() + "/";
    }
    ~Installing() override {
        // The error_code form keeps a failed clean-up from throwing out of the destructor; links
        // made by a test are removed without being followed.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Files are listed with their contents and folders with a trailing slash, for example Kinreed/
    // and Kinreed/kinreed=program, so comparing two listings shows a changed text or a leftover
    // empty folder as well as a missing file.
    std::set<std::string> HomeListing() const {
        std::set<std::string> listing;
        for (const auto& entry : fs::recursive_directory_iterator(home))
            listing.insert(entry.path().lexically_relative(home).string() +
                           (entry.is_regular_file() ? "=" + Read(entry.path()) : "/"));
        return listing;
    }
    InstallOutcome Install() { return RunInstallation(request, host, places); }

    fs::path root, medium, home;
    UserPlaces places;
    InstallRequest request;
    RecordingHost host;
};

TEST_F(Installing, ScriptsAndPacksPutTheProgramInTheDestinationAndTieTheFileType) {
    const InstallOutcome outcome = Install();
    ASSERT_TRUE(outcome.done) << outcome.problem;
    const fs::path dest = home / "Kinreed";
    EXPECT_EQ(outcome.destination, dest);  // the trailing separator dropped
    EXPECT_EQ(outcome.packs, 1);           // english alone, as nothing was ticked
    EXPECT_TRUE(fs::exists(dest / "k6englis.lan"));
    EXPECT_FALSE(fs::exists(dest / "k6deutsch.lan"));
    EXPECT_EQ(Read(dest / "kinreed"), "program");
    EXPECT_EQ(Read(dest / "k6dansk.lan"), "Dansk\r\n");  // ".la_" installed as ".lan"
    EXPECT_FALSE(fs::exists(dest / "k6dansk.la_"));
    EXPECT_EQ(Read(dest / "Demo.ge6"), "demo database");
    EXPECT_FALSE(fs::exists(dest / "never"));  // after X nothing more runs
    // The "-" comes from X in the first script; the demo script has no X, so its message is the
    // last entry.
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Installing the Kinreed program...",
                                                        "Installing the help files...", "-",
                                                        "Installing the demo-data..."}));
    EXPECT_EQ(host.pictures, (std::vector<fs::path>{"PICTS2", "PICTS1"}));

    // Three files work together: the glob gives *.ge6 its type, the desktop entry says the program
    // opens that type, and the default list picks the program for it. The quotes in Exec keep a
    // path with spaces in one piece.
    const std::string entry = Read(places.Applications() / "kinreed.desktop");
    EXPECT_NE(entry.find("Exec=\"" + (dest / "kinreed").string() + "\" %f"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-kinreed;"), std::string::npos);
    EXPECT_NE(Read(places.Mime() / "packages" / "kinreed.xml").find("<glob pattern=\"*.ge6\"/>"), std::string::npos);
    EXPECT_EQ(Read(places.MimeApps()), "[Default Applications]\napplication/x-kinreed=kinreed.desktop;\n");
    EXPECT_TRUE(fs::exists(places.Icons() / "apps" / "kinreed.png"));
}

TEST_F(Installing, TickedPacksAndLanguageLettersFollowTheChoice) {
    request.packs = {"deutsch"};
    request.languageBase = 500;
    request.demo = false;
    const InstallOutcome outcome = Install();
    ASSERT_TRUE(outcome.done) << outcome.problem;
    EXPECT_EQ(outcome.packs, 2);
    EXPECT_TRUE(fs::exists(home / "Kinreed" / "k6deutsch.lan"));
    EXPECT_FALSE(fs::exists(home / "Kinreed" / "Demo.ge6"));
    // The English line does not run for German; the German texts are shown.
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"Das Kinreed-Programm wird installiert...", "-"}));
}

TEST_F(Installing, WithoutAnyLanguagePackNothingIsInstalled) {
    // Nothing is ticked, so the German pack still on the medium does not count, and the
    // installation stops before it makes the destination.
    fs::remove_all(medium / "lang" / "english");
    const InstallOutcome outcome = Install();
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.problem, "Select at least ONE language");
    EXPECT_FALSE(fs::exists(home / "Kinreed"));
}

TEST_F(Installing, ScriptLinesThatReachOutsideAreRefused) {
    fs::create_directory_symlink(root, medium / "linked");
    fs::create_directories(home / "Kinreed");
    // The link dangles, so a copy written through it would create victim, which is what the check
    // below looks for.
    fs::create_symlink(root / "victim", home / "Kinreed" / "kinreed");
    Write(medium / "setup1.ins",
          " *U../outside\r\n *U/tmp/abs\r\n *G../\r\n *Alinked/*\r\n *F../../etc/passwd\r\n"
          " *GPROGRAM\r\n *APROGRAM/*\r\n *Usub\r\n *Fkinreed\r\n *Tcopy\r\n *C\r\n");
    const InstallOutcome outcome = Install();
    ASSERT_TRUE(outcome.done) << outcome.problem;
    EXPECT_FALSE(fs::exists(home / "outside"));
    EXPECT_FALSE(fs::exists("/tmp/abs/kinreed"));
    EXPECT_FALSE(fs::exists(root / "victim"));  // the link at the target was not written through
    EXPECT_EQ(Read(home / "Kinreed" / "sub" / "copy"), "program");
    int refused = 0;
    for (const std::string& note : outcome.log.notes) refused += note.rfind("refused", 0) == 0;
    // Five notes are for script lines with paths outside, the sixth for the kinreed link. A
    // refused line is skipped and the later ones still run, down to the copy in sub.
    EXPECT_EQ(refused, 6);
}

TEST_F(Installing, MissingDiskStopsTheScriptUnlessTheUserInsertsIt) {
    Write(medium / "setup1.ins", " *DDISK2/here\r\n *GPROGRAM\r\n *APROGRAM/kinreed\r\n");
    // The host answers false, so the script must ask once and end at D, before its copy line.
    Install();
    EXPECT_EQ(host.disks.size(), 1u);
    EXPECT_FALSE(fs::exists(home / "Kinreed" / "kinreed"));
}

TEST_F(Installing, SecondInstallationKeepsTheUsersFilesAndUninstallRemovesOnlyWhatWasWritten) {
    // The home is still empty here, so the final comparison also demands that the folders made
    // under .local and .config are gone.
    const std::set<std::string> before = HomeListing();
    ASSERT_TRUE(Install().done);
    const fs::path dest = home / "Kinreed";
    Write(dest / "Demo.ge6", "the user's changes");
    Write(dest / "KNRDPROF.632", "the user's settings");
    Write(dest / "Family.ge6", "the user's own database");
    Write(medium / "PROGRAM" / "kinreed", "new program");
    ASSERT_TRUE(Install().done);
    EXPECT_EQ(Read(dest / "kinreed"), "new program");
    EXPECT_EQ(Read(dest / "Demo.ge6"), "the user's changes");
    EXPECT_EQ(Read(dest / "KNRDPROF.632"), "the user's settings");

    const UninstallOutcome outcome = Uninstall(dest);
    EXPECT_GT(outcome.removed, 0);
    EXPECT_EQ(outcome.kept, std::vector<std::string>{dest.string()});
    // The user's files stay and nothing else of the installation does.
    EXPECT_EQ(Read(dest / "Family.ge6"), "the user's own database");
    EXPECT_FALSE(fs::exists(dest / "kinreed"));
    EXPECT_FALSE(fs::exists(dest / kManifestName));
    fs::remove(dest / "Family.ge6");
    fs::remove(dest / "Demo.ge6");
    fs::remove(dest / "KNRDPROF.632");
    // Removing a folder that still holds something throws, so this line also shows that nothing
    // but the three files was left.
    fs::remove(dest);
    EXPECT_EQ(HomeListing(), before);
}

TEST_F(Installing, UninstallLeavesOtherDefaultProgramsAndAnEarlierSettingsFile) {
    Write(places.MimeApps(), "[Default Applications]\ntext/plain=editor.desktop;\n");
    ASSERT_TRUE(Install().done);
    EXPECT_NE(Read(places.MimeApps()).find("application/x-kinreed=kinreed.desktop;"), std::string::npos);
    Uninstall(home / "Kinreed");
    // The list existed before the installation, so just the added line goes and the old text
    // returns; the applications folder was made by the installation and goes whole.
    EXPECT_EQ(Read(places.MimeApps()), "[Default Applications]\ntext/plain=editor.desktop;\n");
    EXPECT_FALSE(fs::exists(places.Applications()));
    EXPECT_FALSE(fs::exists(home / "Kinreed"));
}

}  // namespace
}  // namespace kinreed::setup
