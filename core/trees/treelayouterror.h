#pragma once
// What stops a layout: a box too large for its 16-bit size, or a position or size
// that overflows 32 bits. A generation outside the table is TreeLimitError as in building.
#include <stdexcept>
#include <string>

namespace kinreed {

enum class TreeLayoutFault { BoxTooLarge, Overflow, NoPageLength };

class TreeLayoutError : public std::range_error {
public:
    TreeLayoutError(TreeLayoutFault fault, const std::string& what) : std::range_error(what), fault_(fault) {}
    TreeLayoutFault Fault() const { return fault_; }

private:
    TreeLayoutFault fault_;
};

}  // namespace kinreed
