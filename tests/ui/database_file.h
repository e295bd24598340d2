#pragma once
// A small database file on disk: a married couple.
#include <fstream>
#include <string>

#include "../core/test_database.h"
#include "data/database.h"

namespace kinreed::test {

inline void WriteCoupleDatabase(const std::string& path) {
    Database db;
    tperson& wife = NewPerson(db, "Anna", "Berg", false, "12 Mar 1901");
    tperson& husband = NewPerson(db, "Carl", "Berg", true, "03 Jan 1899");
    NewFamily(db, &husband, &wife);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << WriteDatabaseBytes(db);
}

}  // namespace kinreed::test
