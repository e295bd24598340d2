// Writes seed files for database_reader_fuzzer into the folder it is given: small generated
// databases of the current version, and a family of three in each older layout (5555 with picture
// numbers, 4444 and the oldest format with pictures kept inside the records), written by the
// tests' writer of those layouts.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../tests/core/oldformat_writer.h"
#include "data/database.h"
#include "data/generator.h"

namespace {

using namespace kinreed;
using test::OldEvent;
using test::OldFamily;
using test::OldPerson;
using test::OldPicture;

// Binary mode keeps line-feed bytes unchanged on every platform. The stream is a temporary, so the
// file is closed when the statement ends.
void Save(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
}

// Both lists get their size before they are indexed. Events other than the birth and texts other
// than the two set here stay empty.
OldPerson Person(uint16_t id, uint16_t sex, const std::string& name, const std::string& birth) {
    OldPerson person;
    person.Id = id;
    person.Sex = sex;
    person.Events.resize(6);
    person.Events[kBirth] = OldEvent{birth, "Ribe", "Church book"};
    person.Texts.assign(15, "");
    person.Texts[kFirstName] = name;
    person.Texts[kOccupation] = "Farmer";
    return person;
}

// Links are record numbers and are entered from both sides: the parents list family 1, the son
// names it as his parent family, and the family names all three.
std::string OldFile(OldLayout layout) {
    OldPerson father = Person(1, 1, "Hans Peter Berg", "12.03.1850");
    OldPerson mother = Person(2, 0, "Ane Berg", "1852");
    // The birth dates differ in form: a full date, a year alone and one with a word before the
    // year.
    OldPerson son = Person(3, 1, "Niels Berg", "abt 1880");
    father.Families = {1};
    mother.Families = {1};
    son.ParentFamily = 1;
    son.Events[kDeath] = OldEvent{"1.1.1950", "Ribe", ""};
    if (layout == OldLayout::Version5555) {
        father.PictureNumbers = {4, 7};
    } else {
        // The length 15 keeps the zero byte and the text behind it; built from the plain literal,
        // the string would end after P.
        father.Pictures = {{10, "HANS.BMP", false, std::string("P\0Hans at forty", 15), ""}, {13, "FARM.BMP", false, "H", "C:\\PIC\\FARM.BMP"}};
    }
    OldFamily family;
    family.Id = 1;
    family.Husband = 1;
    family.Wife = 2;
    family.Children = {3};
    family.Marriage = OldEvent{"5.5.1875", "Ribe", "Church book"};
    family.Note = "Married in the church of Ribe";
    if (layout == OldLayout::Version5555)
        family.PictureNumbers = {9};
    else
        family.Pictures = {{11, "WEDDING.BMP", true, "F", ""}};
    DatabaseHeader header;
    header.Reset();
    return test::OldFileWriter(layout).File({father, mother, son}, {family}, header);
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count ends the program before any folder or file is made.
    if (argc != 2) {
        std::fputs("usage: database_seed_writer FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Missing parent folders are made too; Save then replaces files of the same names.
    std::filesystem::create_directories(folder);
    Save(folder, "old-5555.ge5", OldFile(OldLayout::Version5555));
    Save(folder, "old-4444.ge4", OldFile(OldLayout::Version4444));
    Save(folder, "old-oldest.gen", OldFile(OldLayout::Oldest));
    // The third argument comes from the count, so nothing passed here varies from run to run.
    for (const int32_t persons : {1, 4, 12, 40, 150}) {
        Database db;
        GenerateDatabase(db, persons, static_cast<uint32_t>(persons));
        Save(folder, "generated-" + std::to_string(persons) + ".ge6", WriteDatabaseBytes(db));
    }
    Database empty;
    // Gives a seed to which no generated persons were added.
    NewDatabase(empty);
    Save(folder, "empty.ge6", WriteDatabaseBytes(empty));
    return 0;
}
