#pragma once
// The job of the print buttons of the person editor, the person grid and the family
// editor: one person, every contents option and the whole header.
#include <cstdint>

namespace kinreed {

class tperson;
struct tlistparm;

inline constexpr int32_t kPersonSheetKind = 1;
inline constexpr int32_t kFamilyGroupKind = 9;

// The person sheet (kind 1) of the person alone, without the ancestor number.
void PersonSheetJob(tlistparm& job, tperson& person);
// The family group sheet (kind 9) of the person.
void FamilyGroupJob(tlistparm& job, tperson& person);

}  // namespace kinreed
