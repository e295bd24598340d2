/*
 * Shows the progress of a print job in a small dialog and notes a click on its button. The
 * printing code keeps control: it calls Show once, then SetLines and AbortRequested as it goes. No
 * event loop runs in between, so both calls do their own share of screen updates and event
 * handling.
 */
#include "reports/prtabort.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/qtext.h"

namespace kinreed {

namespace {
constexpr int kAbortText = 80;
constexpr int kStatusLineCount = 3;
}  // namespace

Tprtabort_f::Tprtabort_f(QWidget* parent)
    : QDialog(parent), Memo1(new QTextEdit(this)), abortbut(new TLangButton(kAbortText, this)) {
    setWindowTitle(QStringLiteral(" "));
    // The rest of the program waits while it prints; only the button answers.
    setWindowModality(Qt::ApplicationModal);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    const int lineHeight = QFontMetrics(Memo1->font()).lineSpacing();
    // Room for 40 average characters and three lines, plus the document's margin above and below.
    Memo1->setFixedSize(40 * QFontMetrics(Memo1->font()).averageCharWidth(),
                        kStatusLineCount * lineHeight + 2 * static_cast<int>(Memo1->document()->documentMargin()));
    connect(abortbut, &QPushButton::clicked, this, [this] { abortbutClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(abortbut, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tprtabort_f::Show() {
    show();
    raise();
}

void Tprtabort_f::SetLines(const StatusLines& lines) {
    Memo1->setPlainText(ToQ(lines[0]) + QLatin1Char('\n') + ToQ(lines[1]) + QLatin1Char('\n') + ToQ(lines[2]));
    // Painted at once, since a scheduled update would wait for the next event handling.
    Memo1->repaint();
}

bool Tprtabort_f::AbortRequested() {
    // Delivers the queued click, which sets aborted_; nothing resets it, so the answer stays true.
    QCoreApplication::processEvents();
    return aborted_;
}

}  // namespace kinreed
