#pragma once
// The candidate list of the person comparison: persons that may have been entered twice,
// chosen by a criterion. Same-name criteria group the persons by the compared name, so
// that a large database costs one pass and no comparison of every pair.
#include <cstdint>
#include <string>
#include <vector>

namespace kinreed {

class Database;
class tlistpers;

enum CandidateCriterion : int {
    kAllPersons = 1,
    kSameFirstName = 2,
    kSameLastName = 3,
    kSameFullName = 4,
    kNameContains = 5,
};

struct CandidateChoice {
    int criterion = kAllPersons;
    // Criterion 5: the full name in capitals contains one of these, as typed.
    std::string text1;
    std::string text2;
};

// Persons in use whose compared name (first, last or full, ignoring case) is shared by at least
// one other person: one group per name, the groups in order of their names (ignoring case), each
// in record-number order. Criteria other than 2, 3 and 4 give no groups.
std::vector<std::vector<int32_t>> SameNameGroups(const Database& db, int criterion);

// The record numbers the criterion chooses, each once, in record-number order.
std::vector<int32_t> CandidatePersons(const Database& db, const CandidateChoice& choice);

// The sort-text kind of the candidate list: 1 for same first name and same full name, 2 for same
// last name, otherwise the kind the list had before.
int CandidateKeyKind(int criterion, int previousKind);

// Empties the list and fills it with the chosen persons under their sort texts (busy message
// language text 1176). The profile's sort mode is not touched.
void BuildCandidateList(const Database& db, const CandidateChoice& choice, tlistpers& list);

}  // namespace kinreed
