#pragma once
// The ordered, owning list of a form's objects.
#include <cstddef>
#include <memory>
#include <vector>

#include "designer/formobjects.h"

namespace kinreed {

class tformlist {
public:
    size_t Count() const { return objects_.size(); }
    bool Empty() const { return objects_.empty(); }
    tmotherobject& operator[](size_t i) const { return *objects_[i]; }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

    tmotherobject& Add(std::unique_ptr<tmotherobject> object);
    bool Contains(const tmotherobject* object) const;
    // Removes and frees the object; a repeat start or end takes its partner with it.
    void Remove(const tmotherobject* object);
    void Clear() { objects_.clear(); }

    // By row, column and rank; objects of equal keys keep their order. Saving and printing
    // go in this order.
    void Sort();
    // Ties every repeat end to the nearest start of its group above it that has no end yet.
    void LinkRepeatPartners();

    // A new form: a start marker and a stop marker.
    static tformlist NewForm();

private:
    std::vector<std::unique_ptr<tmotherobject>> objects_;
};

}  // namespace kinreed
