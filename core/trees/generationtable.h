#pragma once
// One record per generation 1..G (G at most 200): its members in fill order and
// the running values the layout keeps per generation.
#include <cstdint>
#include <vector>

namespace kinreed {

class tperson;
struct ttre5pos;

struct TreeMember {
    tperson* Person = nullptr;
    ttre5pos* Node = nullptr;
};

struct tgeneration {
    int32_t Count = 0;      // nodes in this generation
    int32_t FillIndex = 1;  // next free 1-based position while the members are filled
    int32_t Level = 1;      // connector lane of the node being drawn
    int32_t MaxLines = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t MaxWidth = 0;
    int32_t MaxHeight = 0;
    double RingScale = 1.0;  // fan charts: arc advance per text line
    std::vector<TreeMember> Members;
};

class GenerationTable {
public:
    int32_t Count() const { return static_cast<int32_t>(generations_.size()); }
    // Generation g, 1..Count; any other number is a range error.
    tgeneration& At(int32_t g);
    const tgeneration& At(int32_t g) const;
    // `count` new empty records; more than 200 is a range error.
    void Reset(int32_t count);
    void Clear() { generations_.clear(); }

    auto begin() { return generations_.begin(); }
    auto end() { return generations_.end(); }

private:
    std::vector<tgeneration> generations_;
};

}  // namespace kinreed
