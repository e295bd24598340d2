#pragma once
// Help: an HTML file per language in the program folder, one topic per context
// number (anchor "topic-N"), shown in a viewer beside the window that asked.
#include <QDialog>
#include <string>

class QTextBrowser;
class QWidget;

namespace kinreed {

// The help file of the loaded language, set at start-up.
void SetHelpFile(const std::string& path);
const std::string& HelpFile();

// Which topic F1 opens for a window and the controls inside it.
void SetHelpContext(QWidget* window, int context);
int HelpContextOf(const QWidget* widget);

class HelpViewer : public QDialog {
public:
    explicit HelpViewer(QWidget* owner);
    void ShowTopic(int context);

    QTextBrowser* browser;
};

// Opens the topic in the viewer, which belongs to the active window so that it
// stays usable beside a modal dialog. Returns the viewer, or nullptr with a
// message when the help file is missing.
HelpViewer* ShowHelpTopic(int context);

}  // namespace kinreed
