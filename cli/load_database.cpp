/*
 * Reads the file whole, then decodes it while messages meant for a user are routed to the error
 * stream. The database is given its file name only after a successful load.
 */
#include "load_database.h"

#include <ostream>

#include "app/userinterface.h"
#include "data/database.h"
#include "data/wholefile.h"

namespace kinreed::cli {

namespace {

// What the loader tells the user (an old database's pictures left out) goes to the error stream.
class MessagesToStream : public UserInterface {
public:
    // Registers a plain pointer to itself, which the destructor takes back so that none is left
    // dangling; copying is barred because a copy's end would unregister the original.
    explicit MessagesToStream(std::ostream& err) : err_(err) { InstallUserInterface(this); }
    ~MessagesToStream() override { InstallUserInterface(nullptr); }
    MessagesToStream(const MessagesToStream&) = delete;
    MessagesToStream& operator=(const MessagesToStream&) = delete;

    void ShowMessage(const std::string& caption, const std::string& text) override {
        err_ << "kinreed-cli: " << caption << ": " << text << "\n";
    }

private:
    std::ostream& err_;
};

}  // namespace

bool LoadDatabaseFile(const std::string& path, Database& db, std::ostream& err) {
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        err << "kinreed-cli: cannot open \"" << path << "\"\n";
        return false;
    }
    std::string problem;
    // Must be declared before the load and live through it, or the loader's messages would not
    // reach the stream.
    MessagesToStream messages(err);
    if (LoadDatabaseBytes(db, *bytes, &problem) != LoadResult::Loaded) {
        err << "kinreed-cli: \"" << path << "\" is damaged or incomplete and cannot be read: " << problem << "\n";
        return false;
    }
    db.CurrentFileName = path;
    db.HasFileName = true;
    return true;
}

}  // namespace kinreed::cli
