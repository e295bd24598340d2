#pragma once
// What a command that draws pages needs: an application object of the window library on
// the offscreen platform (fonts, painters, PDF output), with no window and no display.
#include <memory>

class QApplication;

namespace kinreed::cli {

class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace kinreed::cli
