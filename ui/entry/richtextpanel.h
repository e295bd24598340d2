#pragma once
// A note's text with its tool bar above, the ruler between, and the status bar below,
// kept in step with the caret and the selection. The note editor and the shared-record
// editor both edit their long texts in one.
#include <QWidget>

#include "entry/richtexttoolbar.h"

class QTextEdit;

namespace kinreed {

class RichTextRuler;
class RichTextStatusBar;

class RichTextPanel : public QWidget {
public:
    RichTextPanel(RichTextToolbar::Use use, QWidget* parent = nullptr);

    // The tool bar, the ruler and the status bar show the caret's place and attributes.
    void FollowCaret();

    QTextEdit* riched;
    RichTextToolbar* toolpanel;
    RichTextRuler* ruler;
    RichTextStatusBar* StatusBar;
};

}  // namespace kinreed
