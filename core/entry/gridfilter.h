#pragma once
// Which persons a person grid lists: one of its six filters applied to a name index.
#include <cstdint>
#include <vector>

namespace kinreed {

class Database;
class tlistpers;
class tperson;
class tprofile;

// The filters of a person grid.
constexpr int kGridAllPersons = 1;
constexpr int kGridMen = 2;
constexpr int kGridWomen = 3;
constexpr int kGridWithoutFamily = 4;  // neither an own family nor a parents' family
constexpr int kGridFiltered = 5;       // the profile's person filter
constexpr int kGridYellowNotes = 6;    // persons with a yellow note

// Any other filter number lets every person pass.
bool PassesGridFilter(const Database& db, const tperson& person, int filter, const tprofile& profile);

// The positions in `index` whose persons pass, in index order.
std::vector<int32_t> FilteredRows(const Database& db, const tlistpers& index, int filter, const tprofile& profile);

}  // namespace kinreed
