#pragma once
// Where a tree is drawn: layout units become device units, and the decorative details
// (family ovals, wide frames) show only when the tree is drawn unscaled.
#include <cstdint>

#include "app/canvas.h"
#include "trees/connector.h"
#include "trees/treetransform.h"

namespace kinreed {

class TreeDevice {
public:
    virtual ~TreeDevice() = default;
    virtual int X(int32_t x) const = 0;
    virtual int Y(int32_t y) const = 0;
    virtual bool Decorated() const = 0;
};

// The tree window: its zoom; decorations only at actual size (zoom mode 1).
class ScreenTreeDevice : public TreeDevice {
public:
    ScreenTreeDevice(const ttre2parm& parm, const ScreenView& view) : parm_(parm), view_(view) {}
    int X(int32_t x) const override { return ScreenX(parm_, view_, x); }
    int Y(int32_t y) const override { return ScreenY(parm_, view_, y); }
    bool Decorated() const override { return view_.zoomMode == 1; }

private:
    const ttre2parm& parm_;
    ScreenView view_;
};

// Straight lines through a device transform onto a canvas.
class DeviceLinePen : public TreeLinePen {
public:
    DeviceLinePen(Canvas& canvas, const TreeDevice& device) : canvas_(canvas), device_(device) {}
    void MoveTo(int32_t x, int32_t y) override { canvas_.MoveTo(device_.X(x), device_.Y(y)); }
    void LineTo(int32_t x, int32_t y) override { canvas_.LineTo(device_.X(x), device_.Y(y)); }

private:
    Canvas& canvas_;
    const TreeDevice& device_;
};

}  // namespace kinreed
