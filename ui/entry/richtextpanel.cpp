#include "entry/richtextpanel.h"

#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "entry/richtextruler.h"
#include "entry/richtextstatusbar.h"

namespace kinreed {

namespace {

constexpr int kDefaultPoints = 10;

}  // namespace

RichTextPanel::RichTextPanel(RichTextToolbar::Use use, QWidget* parent)
    : QWidget(parent),
      riched(new QTextEdit(this)),
      toolpanel(new RichTextToolbar(riched, use, this)),
      ruler(new RichTextRuler(riched, this)),
      StatusBar(new RichTextStatusBar(this)) {
    QFont font = riched->font();
    font.setPointSize(kDefaultPoints);
    riched->setFont(font);
    // The margin is a format of the document's frame; setting it is no edit of the text.
    riched->document()->setDocumentMargin(kTextMargin);
    riched->document()->clearUndoRedoStacks();
    riched->document()->setModified(false);
    riched->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    riched->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolpanel);
    // The ruler spans the text area inside the frame and the scroll bar, so that its zero and its
    // right end lie over the text's margins.
    auto* rulerRow = new QHBoxLayout;
    const int frame = riched->frameWidth();
    rulerRow->setContentsMargins(frame, 0, frame + riched->verticalScrollBar()->sizeHint().width(), 0);
    rulerRow->addWidget(ruler);
    layout->addLayout(rulerRow);
    layout->addWidget(riched, 1);
    layout->addWidget(StatusBar);

    connect(riched, &QTextEdit::cursorPositionChanged, this, &RichTextPanel::FollowCaret);
    connect(riched, &QTextEdit::currentCharFormatChanged, this, &RichTextPanel::FollowCaret);
    connect(riched, &QTextEdit::selectionChanged, this, &RichTextPanel::FollowCaret);
    connect(riched->document(), &QTextDocument::contentsChanged, this, &RichTextPanel::FollowCaret);
    connect(riched->document(), &QTextDocument::modificationChanged, StatusBar, &RichTextStatusBar::ShowModified);
    FollowCaret();
}

void RichTextPanel::FollowCaret() {
    toolpanel->FollowSelection();
    ruler->FollowSelection();
    StatusBar->FollowCaret(*riched);
}

}  // namespace kinreed
