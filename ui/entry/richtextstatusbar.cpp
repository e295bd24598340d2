/*
 * Turns a text cursor into the line and column a reader sees on screen and writes them into the
 * first of three fixed-width panels, with the modified mark in the second. Nothing here listens to
 * the editor, so FollowCaret and ShowModified have to be called whenever their panel should
 * change.
 */
#include "entry/richtextstatusbar.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>

namespace kinreed {

namespace {

QLabel* Panel(int width, QStatusBar* bar) {
    auto* panel = new QLabel(bar);
    panel->setFixedWidth(width);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel);
    return panel;
}

}  // namespace

RichTextStatusBar::RichTextStatusBar(QWidget* parent)
    : QStatusBar(parent), caretpanel(Panel(120, this)), modifiedpanel(Panel(60, this)), sparepanel(Panel(50, this)) {
    setSizeGripEnabled(false);
}

void RichTextStatusBar::FollowCaret(const QTextEdit& riched) {
    const QTextCursor caret = riched.textCursor();
    const QTextBlock current = caret.block();
    int line = 0;
    for (QTextBlock block = riched.document()->begin(); block.isValid() && block != current; block = block.next())
        line += std::max(block.lineCount(), 1);
    int column = caret.positionInBlock();
    if (const QTextLayout* layout = current.layout()) {
        const QTextLine shown = layout->lineForTextPosition(caret.positionInBlock());
        if (shown.isValid()) {
            line += shown.lineNumber();
            column -= shown.textStart();
        }
    }
    caretpanel->setText(QString::asprintf("Line: %3d   Col: %3d", line + 1, column + 1));
}

void RichTextStatusBar::ShowModified(bool modified) {
    modifiedpanel->setText(modified ? QStringLiteral("Modified") : QString());
}

}  // namespace kinreed
