#pragma once
// The web site export: the whole database, or the persons around a chosen one, as
// static HTML pages in a folder: person pages holding a number of persons each, pages
// for shared records with content, a frame page with letter indexes of persons and
// places, and the pictures written by the picture library.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/wholefile.h"

namespace kinreed {

class Database;
class HtmlPictureLibrary;
struct HtmlExportSettings;

// Writes one whole file; false when it could not be written completely.
using HtmlFileWriter = std::function<bool(const std::string& path, std::string_view bytes)>;

struct HtmlSiteTarget {
    // The folder, with or without its trailing separator; created when missing.
    std::string folder;
    // Without a library no picture is written, though the pages still show where they belong.
    HtmlPictureLibrary* pictures = nullptr;
    // Told the progress label's text as the build goes on.
    std::function<void(const std::string&)> progress;
    // Every page goes through it; by default each file is forced to disk.
    HtmlFileWriter write = WriteFileDurably;
};

struct HtmlSiteResult {
    enum class Outcome {
        Built,
        NoChosenPerson,      // scopes 2..7 without a chosen person in use: nothing done
        NotWebFolder,        // emptying asked for a folder whose path has no ".web": nothing done
        CannotCreateFolder,  // failedPath names the folder
        CannotEmptyFolder,   // failedPath names the file that could not be deleted, or the database
                             // file when the folder holds it: then nothing is deleted
        CannotWrite,         // failedPath names the file; the pages written before it stay
    };
    Outcome outcome = Outcome::Built;
    std::string failedPath;
    int32_t collected = 0;  // persons the scope took
    int32_t included = 0;   // of them on the pages
    int32_t personPages = 0;
    int32_t sharedPages = 0;
    int32_t indexPages = 0;  // the frame page and the letter pages with their header
    int32_t picturesWritten = 0;
    int32_t picturesMissing = 0;  // the library could not write them; the pages still refer to them
};

// Whether a folder path is a web folder: it holds ".web".
bool IsWebFolder(std::string_view folder);

// Builds the site. Changes no record apart from the working visited flags.
HtmlSiteResult BuildHtmlSite(Database& db, const HtmlExportSettings& settings, const HtmlSiteTarget& target);

}  // namespace kinreed
