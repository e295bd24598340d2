#pragma once
// The status bar under a note's text: the caret's line and column, and "Modified"
// while the text has unsaved changes.
#include <QStatusBar>

class QLabel;
class QTextEdit;

namespace kinreed {

class RichTextStatusBar : public QStatusBar {
public:
    explicit RichTextStatusBar(QWidget* parent = nullptr);

    // Line and column (1-based) of the caret as the text is laid out, wrapped lines counted.
    void FollowCaret(const QTextEdit& riched);
    void ShowModified(bool modified);

    QLabel* caretpanel;
    QLabel* modifiedpanel;
    QLabel* sparepanel;
};

}  // namespace kinreed
