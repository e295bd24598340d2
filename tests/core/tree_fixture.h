#pragma once
// A tree engine of its own over a small database built person by person, and a
// compact text of a built tree for comparing shapes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/database.h"
#include "recording_canvas.h"
#include "test_database.h"
#include "trees/buildtree.h"
#include "trees/boxstyle.h"
#include "trees/screenlayout.h"
#include "trees/treelimits.h"
#include "trees/treestate.h"
#include "trees/treewalk.h"

namespace kinreed::test {

class TreeFixture : public ::testing::Test {
protected:
    tperson& Man(const std::string& name) { return NewPerson(db, name, "", true); }
    tperson& Woman(const std::string& name) { return NewPerson(db, name, "", false); }
    void Build(tperson& root, int32_t kind, int32_t generations) { BuildTree(tree, db, root, kind, generations); }
    std::string ShapeOf(tperson& root, int32_t kind, int32_t generations) {
        Build(root, kind, generations);
        return Shape();
    }

    // "Name generation/kind [children]" for every node; forest trees are separated by
    // " | " and blank boxes show as "_".
    std::string Shape() const {
        std::string out;
        for (const auto& root : tree.Roots) {
            if (!out.empty()) out += " | ";
            AppendShape(*root, out);
        }
        return out;
    }

    // Every node, depth first over all roots.
    std::vector<ttre5pos*> Nodes() const {
        std::vector<ttre5pos*> nodes;
        for (const auto& root : tree.Roots) WalkTree(*root, [&](ttre5pos& node) { nodes.push_back(&node); });
        return nodes;
    }

    std::vector<ttre5pos*> BoxesOf(const tperson& person) const {
        std::vector<ttre5pos*> boxes;
        for (ttre5pos* node : Nodes())
            if (node->Person == &person) boxes.push_back(node);
        return boxes;
    }

    std::vector<std::string> MemberNames(int32_t g) const {
        std::vector<std::string> names;
        for (const TreeMember& member : tree.Generations.At(g).Members) names.push_back(NameOf(*member.Person));
        return names;
    }

    // The limit a build reports; fails the test when the build succeeds.
    TreeLimit LimitHit(tperson& root, int32_t kind, int32_t generations) {
        try {
            Build(root, kind, generations);
        } catch (const TreeLimitError& error) {
            return error.Limit();
        }
        ADD_FAILURE() << "the build succeeded";
        return TreeLimit::Kind;
    }

    // No tree left and no person marked, as after a build that was abandoned.
    void ExpectNothingLeft() const {
        EXPECT_EQ(tree.Roots.Count(), 0);
        EXPECT_EQ(tree.Generations.Count(), 0);
        EXPECT_EQ(tree.PersonCount, 0);
        for (const auto& person : db.Persons) {
            EXPECT_FALSE(person->InTree) << NameOf(*person);
            EXPECT_FALSE(person->Visited) << NameOf(*person);
            EXPECT_EQ(person->TreeNode, nullptr) << NameOf(*person);
        }
    }

    static std::string NameOf(const tperson& person) {
        return person.FirstName().empty() ? "_" : std::string(person.FirstName());
    }

    Database db;
    TreeState tree;

private:
    static void AppendShape(const ttre5pos& node, std::string& out) {
        out += NameOf(*node.Person) + " " + std::to_string(node.Generation) + "/" + std::to_string(node.Kind);
        if (node.ChildCount() == 0) return;
        out += " [";
        for (int32_t i = 0; i < node.ChildCount(); ++i) {
            if (i > 0) out += " ";
            AppendShape(node.Child(i), out);
        }
        out += "]";
    }
};

// A tree engine with a box style of its own and a recording canvas: 10-unit line
// height, every character 5 units wide.
class TreeLayoutFixture : public TreeFixture {
protected:
    TreeLayoutFixture() { tree.Parm.BoxStyle = boxStyle_.data(); }

    void SetStyle(BoxStyleEntry entry, uint16_t value) {
        boxStyle_[2 * static_cast<size_t>(entry)] = static_cast<uint8_t>(value & 0xFF);
        boxStyle_[2 * static_cast<size_t>(entry) + 1] = static_cast<uint8_t>(value >> 8);
    }
    void SetOptions(std::initializer_list<int> bytes) {
        for (int byte : bytes) tree.Parm.Options.at(static_cast<size_t>(byte)) = 1;
    }
    // Builds and lays the tree out as the tree window does.
    void Layout(tperson& root, int32_t kind, int32_t generations) {
        Build(root, kind, generations);
        LayoutTreeOnScreen(tree, db, canvas, [this](const tperson& person) { return withPicture.count(&person) > 0; });
    }
    ttre5pos& BoxOf(const tperson& person) const {
        const auto boxes = BoxesOf(person);
        if (boxes.size() != 1) throw std::logic_error(NameOf(person) + " has " + std::to_string(boxes.size()) + " boxes");
        return *boxes.front();
    }

    RecordingCanvas canvas;
    std::set<const tperson*> withPicture;

private:
    std::array<uint8_t, 34> boxStyle_{};
};

}  // namespace kinreed::test
