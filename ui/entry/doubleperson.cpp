/*
 * Warns that a person about to be entered may already be in the database, and lets the user decide
 * whether to enter the person anyway. The constructor collects the candidates and lists them, each
 * item carrying its person number, and pointing at an item shows that person's summary below.
 * Callers go through exec, which opens the window only when there are candidates. Accepted means
 * enter the person, Rejected means do not.
 */
#include "entry/doubleperson.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "app/langcontrols.h"
#include "app/profile.h"
#include "data/database.h"
#include "entry/duplicates.h"
#include "entry/personsummary.h"

namespace kinreed {

namespace {

constexpr int kTextCaption = 953, kTextExplanation = 954, kTextEnter = 951, kTextDoNotEnter = 952;
constexpr int kFullNameKind = 1;
constexpr int kTextIndent = 5;
const QColor kMenColour(Qt::blue);
const QColor kWomenColour(Qt::red);

// Candidates are drawn in their sex's colour, the name 5 pixels from the left.
class CandidateDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole row itself. A selected row takes the palette's highlight colours, so the
    // colour for the sex shows only on unselected rows.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : index.data(Qt::ForegroundRole).value<QColor>());
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }
};

}  // namespace

Tdoubleperson::Tdoubleperson(QWidget* owner, Database& db, const tperson& newPerson)
    : QDialog(owner),
      list(new QListWidget(this)),
      label(new TLangLabel(kTextExplanation, this)),
      jbitbtn1(new TLangButton(kTextEnter, this)),
      jbitbtn2(new TLangButton(kTextDoNotEnter, this)),
      summary(new TPersonSummary(this)),
      db_(db),
      candidates_(DuplicateCandidates(db, newPerson)) {
    setWindowTitle(LangQ(kTextCaption));
    QFont listFont = list->font();
    const std::string face = Profile().ProfileString(4);
    // An empty profile entry leaves the list in its default font.
    if (!face.empty()) listFont.setFamily(ToQ(face));
    list->setFont(listFont);
    list->setItemDelegate(new CandidateDelegate(list));
    // itemEntered is sent without a pressed button only when mouse tracking is on; without it the
    // summary would not follow the pointer.
    list->setMouseTracking(true);
    for (int32_t number : candidates_) {
        const tperson& person = *db.Person(number);
        auto* item = new QListWidgetItem(ToQ(PersonSortText(db, person, kFullNameKind)), list);
        item->setData(Qt::UserRole, number);
        item->setForeground(person.IsMale() ? kMenColour : kWomenColour);
    }
    connect(list, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { Summarise(item->data(Qt::UserRole).toInt()); });
    connect(jbitbtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(jbitbtn2, &QPushButton::clicked, this, &QDialog::reject);
    // The first candidate is summarised at once, so the panel is filled before the mouse moves.
    if (!candidates_.empty()) Summarise(candidates_.front());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(jbitbtn1);
    buttons->addWidget(jbitbtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    layout->addWidget(summary);
    resize(460, 340);
}

// With no candidates there is nothing to ask, so the answer is Accepted without showing a window.
// setResult keeps result() in step with the returned value.
int Tdoubleperson::exec() {
    if (!candidates_.empty()) return QDialog::exec();
    setResult(Accepted);
    return Accepted;
}

void Tdoubleperson::Summarise(int32_t person) {
    // A number for which the database has no person leaves the previous summary standing.
    if (const tperson* shown = db_.Person(person)) summary->ShowPerson(db_, *shown);
}

}  // namespace kinreed
