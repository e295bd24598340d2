#include "guisession.h"

#include <QApplication>
#include <cstdlib>

#include "app/printerstate.h"

namespace kinreed::cli {

namespace {
int argumentCount = 1;
char programName[] = "kinreed-cli";
char* arguments[] = {programName, nullptr};
}  // namespace

GuiSession::GuiSession() {
    // A headless tool draws offscreen whatever display the caller has.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app_ = std::make_unique<QApplication>(argumentCount, arguments);
    RecordPrinterState();
}

GuiSession::~GuiSession() = default;

}  // namespace kinreed::cli
