#pragma once
// The picture conversion of databases of version 4444 and the oldest format,
// which kept their pictures inside the records: each picture found on disk is
// handed to the picture library, and the numbers it gives become the references.
#include <cstdint>
#include <string>

#include "app/userinterface.h"
#include "data/embeddedpicture.h"

namespace kinreed {

class Database;

// One picture of an old database, ready for the picture library.
struct PictureToConvert {
    std::string File;       // an existing file
    bool Bitmap = false;    // a bitmap file; otherwise an embedded-object file
    char Category = 0;      // the picture's type letter, 0 when none
    std::string Description;
    int32_t Year = 0;       // 0 when unknown
};

// Once the lists are read: Living from the death date of every person in use, the pictures of
// every person (their name and birth year) and family (language text 832, no year) through
// `convert`, whose numbers replace the record's references (an empty converter drops them all),
// Modified set. Answers how many pictures were dropped.
int ConvertOldRecords(Database& db, const EmbeddedPictures& pictures, const PictureConverter& convert);

}  // namespace kinreed
