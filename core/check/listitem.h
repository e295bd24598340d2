#pragma once
// An entry of an owner-drawn list that a window sorts, draws and hands to the printed
// list report: the search hits and the calendar's events.
#include <string>

#include "app/canvas.h"

namespace kinreed {

class tdlistitem {
public:
    virtual ~tdlistitem() = default;
    // What the entry stands for, as its list tells its entries apart.
    virtual int Kind() const = 0;
    // The entry as one line: the list sorts by it and the printed list prints it.
    virtual std::string Text() const = 0;
    // The entry inside `rect`, in the canvas's current font and colour.
    virtual void Draw(Canvas& canvas, const CanvasRect& rect) const = 0;
};

}  // namespace kinreed
