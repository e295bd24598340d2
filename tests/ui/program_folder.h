#pragma once
// A program folder for one test: copies of the built language files, help files and
// shipped profile in a fresh temporary folder that becomes ProgramDir. The profile is
// taken from the reset copy, which no run of the program ever rewrites.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "../core/temp_folder.h"
#include "app/profile.h"
#include "app/programdir.h"

namespace kinreed::test {

class ProgramFolder {
public:
    ProgramFolder() : previous_(ProgramDir()) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(KINREED_PROGRAM_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".lan" || ext == ".html") fs::copy_file(entry.path(), folder.File(entry.path().filename().string()));
        }
        for (const char* name : {"KNRDPROF.632", "prof632.org"})
            fs::copy_file(fs::path(KINREED_PROGRAM_DIR) / "prof632.org", folder.File(name));
        SetProgramDir(folder.Dir());
    }
    ~ProgramFolder() { SetProgramDir(previous_); }

    // The profile file as it is on disk now.
    tprofile StoredProfile() const {
        tprofile profile;
        std::ifstream in(folder.File("KNRDPROF.632"), std::ios::binary);
        profile.ReadProfile(in);
        return profile;
    }
    // Changes the profile file before the program starts.
    void EditProfile(const std::function<void(tprofile&)>& change) const {
        tprofile profile = StoredProfile();
        change(profile);
        std::ofstream out(folder.File("KNRDPROF.632"), std::ios::binary | std::ios::trunc);
        profile.WriteProfile(out);
    }

    TempFolder folder;

private:
    std::string previous_;
};

}  // namespace kinreed::test
