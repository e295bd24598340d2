/*
 * Draws life lines in a dialog, one person to a row between two year headers, and scrolls them by
 * whole rows. The bar's valueChanged sets firstRow_ and asks for a repaint; the paint box then
 * hands its painter back to PaintRows, which measures the box, adjusts the bar and draws. Row
 * counts are thus worked out during painting, so a resized window needs no code of its own.
 */
#include "tools/timeshow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/paintercanvas.h"
#include "app/qtext.h"
#include "app/windowbounds.h"
#include "check/timelinedrawing.h"

namespace kinreed {

namespace {

constexpr int kWindowSlot = 2;
constexpr int kCloseTag = 460;
constexpr int kNameX = 5;
constexpr int kLeastScrollMaximum = 5;

class TimelineBox : public QWidget {
public:
    explicit TimelineBox(Ttimeshow_f& window) : QWidget(&window), window_(window) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        setMinimumSize(400, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.PaintRows(painter);
    }

private:
    Ttimeshow_f& window_;
};

}  // namespace

Ttimeshow_f::Ttimeshow_f(QWidget* owner, Timeline timeline)
    : QDialog(owner), exitbut(new TLangSpeedButton(kCloseTag, this)), timeline_(std::move(timeline)) {
    setWindowTitle(ToQ(timeline_.title));
    pbox = new TimelineBox(*this);
    scrbar = new QScrollBar(Qt::Vertical, this);
    scrbar->setMinimum(0);
    scrbar->setMaximum(std::max(0, static_cast<int>(timeline_.rows.size()) - 1));
    auto* tools = new QHBoxLayout;
    tools->addWidget(exitbut);
    tools->addStretch(1);
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(pbox, 1);
    body->addWidget(scrbar);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addLayout(body, 1);
    resize(900, 600);
    RestoreWindowBounds(this, kWindowSlot);

    connect(exitbut, &QToolButton::clicked, this, &QDialog::accept);
    // The rows follow the bar when it is let go or stepped, not on every move of a drag.
    scrbar->setTracking(false);
    connect(scrbar, &QScrollBar::valueChanged, this, [this](int value) {
        firstRow_ = value;
        pbox->update();
    });
}

Ttimeshow_f::~Ttimeshow_f() { SaveWindowBounds(this, kWindowSlot); }

void Ttimeshow_f::PaintRows(QPainter& painter) {
    PainterCanvas canvas(painter);
    const int persons = static_cast<int>(timeline_.rows.size());
    const int width = pbox->width(), height = pbox->height();
    TimelineLayout layout(canvas, timeline_, TimelineLayout::WidestName(canvas, timeline_), 0, kNameX, width);
    const int g = layout.LineHeight();
    const int fit = height / g;
    const int largeStep = std::max(1, fit - 3);
    {
        // Lowering the maximum can move the bar's value and emit valueChanged, which would change
        // firstRow_ and ask for another repaint in the middle of this one.
        const QSignalBlocker quiet(scrbar);
        scrbar->setPageStep(largeStep);
        scrbar->setMaximum(std::max(persons - 1 - largeStep, kLeastScrollMaximum));
    }
    // Settles the first row near the end of the list, or at 0 for a short one. With 30 persons and
    // room for 20 lines, a first row of 12 becomes 30 - 20 + 3 = 13, and rows 13 to 29 are drawn.
    if (firstRow_ + fit > persons) firstRow_ = std::max(persons - fit + 3, 0);
    int y = 0;
    layout.DrawYearHeader(canvas, y);
    y += g;
    const TimelineLook look{kGrey, true};
    // Two of the lines that fit go to the year headers above and below.
    for (int row = firstRow_; row < persons && row < firstRow_ + fit - 2; ++row) {
        layout.DrawRow(canvas, timeline_.rows[static_cast<size_t>(row)], y, look);
        y += g;
    }
    layout.DrawYearHeader(canvas, y);
}

}  // namespace kinreed
