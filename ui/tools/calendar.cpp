/*
 * Shows a month as a grid with its events beside it, and calculates with dates in three text
 * fields. Edit1 is the source for the month: the step buttons rewrite its text and then call
 * ShowMonth, which refills grid_, events_, the list and the heading together. The grid widget
 * holds no data of its own and reads the window's when it paints. The two calculations take Edit1
 * as the first date and fill Edit3 with the days or Edit2 with the date, leaving the month shown
 * as it is.
 */
#include "tools/calendar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dates.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "app/today.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "check/daynumber.h"
#include "check/listitemdelegate.h"
#include "data/database.h"
#include "reports/eventlist.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1210, kCloseTag = 460, kInformationText = 48;
constexpr int kShowMonthTag = 2303, kDaysBetweenTag = 2304, kDateAfterTag = 2305, kEventsTag = 2306;
constexpr int kDateLabel = 2307, kSecondDateLabel = 2308, kDaysLabel = 2309;
constexpr int kNotADateText = 2310, kNotANumberText = 2311, kFirstWeekdayText = 2312;
constexpr int kYearBack = 1, kMonthBack = 2, kMonthOn = 3, kYearOn = 4;
constexpr int32_t kLastYear = 9999;

// Gives nullopt for text that is not a date. A date may lack its month or day, which then read as
// 0, so callers have to replace the zeros.
std::optional<DateParts> Read(const QString& text) { return ReadDateParts(FromQ(text.trimmed())); }

// The grid of weeks: the day numbers, the seventh column in red, a flag on the marked days.
class CalendarGrid : public QWidget {
public:
    explicit CalendarGrid(Tcalendar_f& window) : QWidget(&window), window_(window) {
        setMinimumSize(7 * 48, 7 * 36);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Seven rows: the weekday names in the first and the weeks below. At the minimum size of
        // 336 by 252 a cell is 48 by 36.
        const QSizeF cell(width() / 7.0, height() / 7.0);
        const MonthGrid& grid = window_.Grid();
        for (int column = 0; column < kCalendarColumns; ++column) {
            const QRectF head(column * cell.width(), 0, cell.width(), cell.height());
            painter.setPen(column == kCalendarColumns - 1 ? Qt::red : palette().color(QPalette::Text));
            // The weekday names are consecutive language texts, the first column's at
            // kFirstWeekdayText and the seventh's six further on.
            painter.drawText(head, Qt::AlignCenter, LangQ(kFirstWeekdayText + column));
        }
        painter.setPen(palette().color(QPalette::Mid));
        for (int row = 1; row <= kCalendarRows; ++row) painter.drawLine(QPointF(0, row * cell.height()), QPointF(width(), row * cell.height()));
        for (int cellIndex = 0; cellIndex < kCalendarColumns * kCalendarRows; ++cellIndex) {
            const int day = grid.DayInCell(cellIndex);
            // 0 marks a cell outside the month, which stays blank.
            if (day == 0) continue;
            // The added 1 skips the row of names: cell 9 falls in column 2 and row 2, the second
            // week.
            const int column = cellIndex % kCalendarColumns, row = cellIndex / kCalendarColumns + 1;
            const QRectF box(column * cell.width(), row * cell.height(), cell.width(), cell.height());
            painter.setPen(column == kCalendarColumns - 1 ? Qt::red : palette().color(QPalette::Text));
            painter.drawText(box.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, QString::number(day));
            if (window_.Marked(day)) DrawFlag(painter, box);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The position of the click is not looked at: it opens the events of the whole month, as
        // the button does.
        if (event->button() == Qt::LeftButton) window_.ShowEvents();
    }

private:
    // The mark of a day with events, centred at the bottom of its cell.
    static void DrawFlag(QPainter& painter, const QRectF& box) {
        // Measured by the shorter side, so the flag fits flat and narrow cells alike. In a cell of
        // 48 by 36 the pole is 16.2 high and the cloth reaches 12.96 to its right.
        const qreal size = std::min(box.width(), box.height()) * 0.45;
        const qreal x = box.center().x() - size / 3, bottom = box.bottom() - 3;
        painter.setPen(QPen(Qt::darkGray, 2));
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom - size));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x30, 0x30));
        const QPointF flag[] = {{x, bottom - size}, {x + size * 0.8, bottom - size * 0.78}, {x, bottom - size * 0.55}};
        painter.drawPolygon(flag, 3);
        // The painter goes on to the next days, so the fill must not stay set.
        painter.setBrush(Qt::NoBrush);
    }

    Tcalendar_f& window_;
};

}  // namespace

Tcalendar_f::Tcalendar_f(QWidget* owner, Database& db)
    : QDialog(owner),
      Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)),
      Edit3(new QLineEdit(this)),
      yminus(new QPushButton(QStringLiteral("<<"), this)),
      mminus(new QPushButton(QStringLiteral("<"), this)),
      mplus(new QPushButton(QStringLiteral(">"), this)),
      yplus(new QPushButton(QStringLiteral(">>"), this)),
      calhead(new QLabel(this)),
      eventlist(new QListWidget(this)),
      showcalbut(new TLangButton(kShowMonthTag, this)),
      showeventsbut(new TLangButton(kEventsTag, this)),
      calcdiffbut(new TLangButton(kDaysBetweenTag, this)),
      calcdate2but(new TLangButton(kDateAfterTag, this)),
      exitbut(new TLangSpeedButton(kCloseTag, this)),
      db_(db) {
    setWindowTitle(LangQ(kCaptionText));
    calgrid = new CalendarGrid(*this);
    calhead->setAlignment(Qt::AlignCenter);
    QFont bold = calhead->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    calhead->setFont(bold);
    eventlist->setUniformItemSizes(true);
    // The delegate looks the event up by row while painting, so list rows and events_ must keep
    // the same order and length. A row out of range gives a null pointer instead of reading past
    // the end.
    eventlist->setItemDelegate(new TListItemDelegate(
        [this](int row) -> const tdlistitem* {
            return row >= 0 && row < static_cast<int>(events_.size()) ? events_[static_cast<size_t>(row)].get() : nullptr;
        },
        eventlist));

    auto* tools = new QHBoxLayout;
    tools->addWidget(exitbut);
    tools->addStretch(1);
    auto* heading = new QHBoxLayout;
    heading->addWidget(yminus);
    heading->addWidget(mminus);
    heading->addWidget(calhead, 1);
    heading->addWidget(mplus);
    heading->addWidget(yplus);
    auto* fields = new QGridLayout;
    fields->addWidget(new TLangLabel(kDateLabel, this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(showcalbut, 0, 2);
    fields->addWidget(showeventsbut, 0, 3);
    fields->addWidget(new TLangLabel(kSecondDateLabel, this), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(calcdiffbut, 1, 2);
    fields->addWidget(new TLangLabel(kDaysLabel, this), 2, 0);
    fields->addWidget(Edit3, 2, 1);
    fields->addWidget(calcdate2but, 2, 2);
    auto* left = new QVBoxLayout;
    left->addLayout(heading);
    left->addWidget(calgrid, 1);
    left->addLayout(fields);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(eventlist, 2);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addLayout(body, 1);
    resize(860, 520);

    const std::array<QPushButton*, 4> steps = {yminus, mminus, mplus, yplus};
    // The tags run from 1 to 4 in the order of the array, so tag - 1 is the button's index;
    // kMonthOn, 3, belongs to mplus at index 2.
    for (int tag = kYearBack; tag <= kYearOn; ++tag)
        connect(steps[static_cast<size_t>(tag - 1)], &QPushButton::clicked, this, [this, tag] { StepClick(tag); });
    connect(showcalbut, &QPushButton::clicked, this, &Tcalendar_f::ShowMonth);
    connect(showeventsbut, &QPushButton::clicked, this, &Tcalendar_f::ShowEvents);
    connect(calcdiffbut, &QPushButton::clicked, this, &Tcalendar_f::DifferenceClick);
    connect(calcdate2but, &QPushButton::clicked, this, &Tcalendar_f::DateAfterClick);
    connect(exitbut, &QToolButton::clicked, this, &QDialog::accept);

    // Today's date has to be in the field before ShowMonth, which reads the month from it.
    Edit1->setText(ToQ(TodayText()));
    ShowMonth();
}

Tcalendar_f::~Tcalendar_f() = default;

void Tcalendar_f::TellNotADate(const QString& text) {
    UI().ShowMessage(LangText(kInformationText), LangText(kNotADateText) + " " + FromQ(text));
}

// Text that is not a date leaves the month shown before, with its events, untouched.
bool Tcalendar_f::ShowMonth() {
    const std::optional<DateParts> date = Read(Edit1->text());
    if (!date) {
        TellNotADate(Edit1->text());
        return false;
    }
    // A date without a month shows January of its year.
    grid_ = GridOfMonth(date->year, date->month == 0 ? 1 : date->month);
    // The rows go before events_ is replaced, because the delegate finds their events by row
    // number.
    eventlist->clear();
    events_ = MonthEvents(db_, grid_.year, grid_.month);
    for (const auto& event : events_) eventlist->addItem(ToQ(event->Text()));
    calhead->setText(ToQ(MonthHeading(grid_.year, grid_.month)));
    // Asks for a repaint, in which the grid reads the new grid_ and events_.
    calgrid->update();
    return true;
}

// Steps from the date in the field, not from the month on display, so a date typed but not yet
// shown is where the step begins.
void Tcalendar_f::StepClick(int tag) {
    const std::optional<DateParts> date = Read(Edit1->text());
    if (!date) {
        TellNotADate(Edit1->text());
        return;
    }
    int32_t year = date->year;
    int month = date->month == 0 ? 1 : date->month;
    switch (tag) {
        case kYearBack: --year; break;
        case kYearOn: ++year; break;
        case kMonthBack:
            // January counts down to 0 and becomes December of the year before: one month back
            // from January 1900 is December 1899.
            if (--month < 1) month = 12, --year;
            break;
        default:
            // The month-on step: December counts up to 13 and becomes January of the next year.
            if (++month > 12) month = 1, ++year;
    }
    // Limited before the day is worked out, since the length of February depends on the final
    // year.
    year = std::clamp(year, int32_t{1}, kLastYear);
    // The 31st of a shorter month becomes its last day, 29 February in a common year the 28th.
    const int day = std::clamp(date->day, 1, DaysInMonth(year, month));
    // One month on from 31 January 2023 gives 28 February 2023. A date without a day has 0 there,
    // which the clamp raised to 1.
    Edit1->setText(ToQ(DateTextOfDay(DayNumberOf(year, month, day))));
    ShowMonth();
}

void Tcalendar_f::DifferenceClick() {
    // The second date is checked on its own first, so that the message names the right field.
    if (!Read(Edit2->text())) {
        TellNotADate(Edit2->text());
        return;
    }
    TDateRec rec;
    // Input and output share the user's date format, so the field is rewritten in the form that
    // the user types.
    rec.InputFormat = rec.OutputFormat = static_cast<int16_t>(CurrentDateFormat());
    rec.InputText = FromQ(Edit2->text().trimmed());
    if (ParseDate(rec)) Edit2->setText(ToQ(rec.OutputText));
    const std::optional<int64_t> days = DaysBetween(FromQ(Edit1->text().trimmed()), rec.OutputText);
    // Edit2 was checked above, so a failure here is reported against Edit1.
    if (!days) {
        TellNotADate(Edit1->text());
        return;
    }
    Edit3->setText(QString::number(*days));
}

void Tcalendar_f::DateAfterClick() {
    bool isNumber = false;
    const qlonglong days = Edit3->text().trimmed().toLongLong(&isNumber);
    // An empty field, 1.5 and a number too large for 64 bits all end here; Edit2 then keeps its
    // text.
    if (!isNumber) {
        UI().ShowMessage(LangText(kInformationText), LangText(kNotANumberText) + " " + FromQ(Edit3->text()));
        return;
    }
    const std::optional<std::string> date = DateAfterDays(FromQ(Edit1->text().trimmed()), days);
    if (!date) {
        TellNotADate(Edit1->text());
        return;
    }
    Edit2->setText(ToQ(*date));
}

void Tcalendar_f::ShowEvents() {
    EventListInput& list = EventList();
    // Caption and events both come from the month last shown, so they agree even when Edit1 has
    // been edited since.
    list.caption = FromQ(calhead->text());
    list.events.clear();
    // Plain pointers are lent to the shared list while events_ keeps the ownership, so ShowMonth
    // must not replace events_ while they are in use.
    for (const auto& event : events_) list.events.push_back(event.get());
    OpenWindow(QStringLiteral("Tlistdisp_f"), this);
    // Emptied once the call returns; the next ShowMonth destroys these events and would leave
    // dangling pointers in the shared list.
    list.events.clear();  // the events are the calendar's
}

bool Tcalendar_f::Marked(int day) const {
    // Searches the month's events anew for each day painted, so there is no separate set of marks
    // to keep in step with events_.
    return std::any_of(events_.begin(), events_.end(), [day](const auto& event) { return event->Day() == day; });
}

void RegisterCalendarWindow() {
    RegisterWindow(QStringLiteral("Tcalendar_f"), [](QWidget* owner, int) {
        Tcalendar_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
