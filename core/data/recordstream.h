#pragma once
// The stored form of persons, families and shared records (database version 6666).
// Readers trust no count: anything that cannot fit in what is left of the file
// throws CorruptData before a byte is allocated for it.
#include <memory>

#include "data/bytestream.h"
#include "data/familylist.h"
#include "data/personlist.h"
#include "data/shared.h"

namespace kinreed {

void WritePerson(ByteWriter& out, const tperson& person);
std::unique_ptr<tperson> ReadPerson(ByteReader& in);
void WriteFamily(ByteWriter& out, const tfamily& family);
std::unique_ptr<tfamily> ReadFamily(ByteReader& in);
void WriteShared(ByteWriter& out, const tcomdat& record);
std::unique_ptr<tcomdat> ReadShared(ByteReader& in);

// int32 count, then the records.
void WritePersonList(ByteWriter& out, const TPersonList& list);
void ReadPersonList(ByteReader& in, TPersonList& list);
void WriteFamilyList(ByteWriter& out, const TFamilyList& list);
void ReadFamilyList(ByteReader& in, TFamilyList& list);
void WriteSharedList(ByteWriter& out, const tcomdatlist& list);
// Replaces the list's records; users and title lists are rebuilt by the caller.
void ReadSharedList(ByteReader& in, tcomdatlist& list);

}  // namespace kinreed
