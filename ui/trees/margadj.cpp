/*
 * Edits the four margins of one profile record and previews them on two small pages. The spin
 * boxes hold the working values: PaintPage reads them afresh at each repaint, and their signals do
 * no more than ask for one. Nothing goes to record_ until done runs, which copies the boxes and
 * the mirror choice into it. The index order top, bottom, left, right is shared by the boxes,
 * values and labels.
 */
#include "trees/margadj.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/windowopeners.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1653, kEvenText = 1651, kOddText = 1652, kMirrorText = 1654, kOkTag = 459;
constexpr int kTopText = 2152, kBottomText = 2153, kLeftText = 2154, kRightText = 2155;
constexpr int kTreeRecord = 2;
constexpr int kMaxMargin = 100;
constexpr double kPageWidthMm = 210, kPageHeightMm = 297;

class PagePicture : public QWidget {
public:
    PagePicture(std::function<void(QWidget*)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {
        // About half a pixel per millimetre for a page of 210 by 297 mm.
        setFixedSize(105, 149);
    }

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};

}  // namespace

Tmargadj_f::Tmargadj_f(QWidget* owner, int record)
    : QDialog(owner),
      mirror(new TLangCheckBox(kMirrorText, this)),
      record_(Profile().MarginRecord(record)),
      mirrorShown_(record != kTreeRecord) {
    setWindowTitle(LangQ(kCaptionText));
    evenpage = new PagePicture([this](QWidget* page) { PaintPage(page, false); }, this);
    oddpage = new PagePicture([this](QWidget* page) { PaintPage(page, true); }, this);
    auto* fields = new QGridLayout;
    const std::array<int32_t, 4> values = {record_.Top(), record_.Bottom(), record_.Left(), record_.Right()};
    const std::array<int, 4> labels = {kTopText, kBottomText, kLeftText, kRightText};
    for (size_t i = 0; i < margins.size(); ++i) {
        auto* box = new QSpinBox(this);
        box->setRange(0, kMaxMargin);
        box->setSuffix(QStringLiteral(" mm"));
        // A stored value outside 0 to 100 shows as the nearer limit, and it is that limit which
        // done writes back.
        box->setValue(std::clamp(values[i], 0, kMaxMargin));
        margins[i] = box;
        fields->addWidget(new TLangLabel(labels[i], this), static_cast<int>(i), 0);
        fields->addWidget(box, static_cast<int>(i), 1);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            evenpage->update();
            oddpage->update();
        });
    }
    // For the tree record the hidden box stays unchecked, so PaintPage, which looks just at the
    // box, does not swap its sides.
    mirror->setChecked(mirrorShown_ && record_.Mirror());
    mirror->setVisible(mirrorShown_);
    // The even page does not depend on mirroring.
    connect(mirror, &QCheckBox::toggled, this, [this] { oddpage->update(); });
    auto* pages = new QGridLayout;
    pages->addWidget(new TLangLabel(kEvenText, this), 0, 0);
    pages->addWidget(new TLangLabel(kOddText, this), 0, 1);
    pages->addWidget(evenpage, 1, 0);
    pages->addWidget(oddpage, 1, 1);
    auto* okbut = new TLangButton(kOkTag, this);
    okbut->setDefault(true);
    connect(okbut, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addLayout(fields);
    row->addLayout(pages);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(mirror);
    column->addWidget(okbut, 0, Qt::AlignRight);
}

void Tmargadj_f::PaintPage(QWidget* page, bool odd) {
    QPainter painter(page);
    painter.fillRect(page->rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(page->rect().adjusted(0, 0, -1, -1));
    const double sx = page->width() / kPageWidthMm, sy = page->height() / kPageHeightMm;
    int left = margins[2]->value(), right = margins[3]->value();
    // Facing pages swap their sides. With left 25 and right 10 mm, the mirrored odd page of 105
    // pixels has its lines at x = 5 and x = 105 - 1 - 12 = 92.
    if (odd && mirror->isChecked()) std::swap(left, right);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    const int x0 = static_cast<int>(left * sx), x1 = page->width() - 1 - static_cast<int>(right * sx);
    const int y0 = static_cast<int>(margins[0]->value() * sy), y1 = page->height() - 1 - static_cast<int>(margins[1]->value() * sy);
    painter.drawLine(x0, 0, x0, page->height());
    painter.drawLine(x1, 0, x1, page->height());
    painter.drawLine(0, y0, page->width(), y0);
    painter.drawLine(0, y1, page->width(), y1);
}

// QDialog comes through here on accept, on reject and on closing, so Escape stores the values as
// well as the button does.
void Tmargadj_f::done(int result) {
    record_.SetTop(margins[0]->value());
    record_.SetBottom(margins[1]->value());
    record_.SetLeft(margins[2]->value());
    record_.SetRight(margins[3]->value());
    record_.SetMirror(mirrorShown_ && mirror->isChecked());
    QDialog::done(result);
}

void RegisterMarginsWindow() {
    RegisterWindow(QStringLiteral("Tmargadj_f"), [](QWidget* owner, int record) {
        // Arguments other than 1 open the tree record.
        Tmargadj_f window(owner, record == 1 ? 1 : kTreeRecord);
        window.exec();
    });
}

}  // namespace kinreed
