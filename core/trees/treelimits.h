#pragma once
// The bounds a tree must stay within, and the error that abandons a build that
// would cross one. The window being opened reports it and does not show.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kinreed {

constexpr int32_t kMaxTreeRoots = 9000;
constexpr int32_t kMaxTreeGenerations = 200;
constexpr int32_t kMaxTreeChildren = 100;
constexpr int32_t kMaxGenerationMembers = 16000;
constexpr int32_t kMaxCountedGeneration = 200;  // ordinal counters run from its negative to it
constexpr int32_t kMaxNodeKind = 65535;

enum class TreeLimit { Roots, Generations, Children, Members, Counter, Kind };

class TreeLimitError : public std::range_error {
public:
    TreeLimitError(TreeLimit limit, const std::string& what) : std::range_error(what), limit_(limit) {}
    TreeLimit Limit() const { return limit_; }

private:
    TreeLimit limit_;
};

}  // namespace kinreed
