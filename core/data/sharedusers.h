#pragma once
// Which persons and families cite each shared record.

namespace kinreed {

class Database;

// Empties every shared record's users, then registers every person in use with the
// places, sources and notes it cites and every family in use with its events' places and sources.
void RebuildUsers(Database& db);

}  // namespace kinreed
