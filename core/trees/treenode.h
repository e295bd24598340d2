#pragma once
// One box of a tree: the person it shows, where it sits, and the tree children it
// created (parents, children or spouses of its person), which it owns.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kinreed {

class tperson;

struct TreeRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct ttre5pos {
    ttre5pos() = default;
    // Frees the whole subtree without recursing once per generation, so deep trees are safe.
    ~ttre5pos();
    ttre5pos(const ttre5pos&) = delete;
    ttre5pos& operator=(const ttre5pos&) = delete;

    int16_t NameWidth = 0;  // fan charts only
    uint16_t SideCode = 0;  // box edges of the two connection points
    uint16_t Height = 0;
    uint16_t Width = 0;
    uint16_t Kind = 0;  // tree kind that created the node
    int32_t Y = 0, X = 0;
    int32_t ParentOrdinal = 0;  // 1-based place of the tree parent in its generation; 0 for roots
    int32_t Page = 0;
    int64_t Number = 0;  // ancestor number; 0 when unknown
    int32_t Generation = 0;
    int32_t Marriage = 0;  // marriage of the tree parent this node descends through
    std::vector<int32_t> MarriageOffsets;
    ttre5pos* Parent = nullptr;
    tperson* Person = nullptr;
    int32_t PersonNumber = 0;  // record number of Person; 0 for the blank person of unknown ancestors
    std::array<int32_t, 4> Fan{};
    int32_t ChildPointX = 0, ChildPointY = 0;
    int32_t ParentPointX = 0, ParentPointY = 0;
    TreeRect Box;

    int32_t ChildCount() const { return static_cast<int32_t>(children_.size()); }
    std::span<const std::unique_ptr<ttre5pos>> Children() const { return children_; }
    ttre5pos& Child(int32_t index) const { return *children_.at(static_cast<size_t>(index)); }
    // Places a child at `index` (0-based) and becomes its parent; a 101st child is a range error.
    ttre5pos& InsertChild(int32_t index, std::unique_ptr<ttre5pos> child);
    ttre5pos& AddChild(std::unique_ptr<ttre5pos> child) { return InsertChild(ChildCount(), std::move(child)); }

private:
    std::vector<std::unique_ptr<ttre5pos>> children_;
};

}  // namespace kinreed
