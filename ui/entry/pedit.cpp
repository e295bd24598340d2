/*
 * Builds a dialog of three columns, for a person, a family and a shared record, and moves whole
 * numbers between its boxes and the records of db_. The number typed at the head of a column picks
 * the record; Vis copies its values into the boxes and, for persons and families, Ret writes the
 * boxes back. NumberIn turns text into a value and InList checks it against the list; both show
 * their own message on failure, so their callers simply return. Writes go straight into the
 * record, box by box.
 */
#include "entry/pedit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/qtext.h"
#include "app/textutil.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/personfields.h"

namespace kinreed {

namespace {

// Titles the message boxes as well as the window; ShowPerson later replaces the window title,
// while the messages keep this one.
const char* const kCaption = "Super-Edit";
// The order is that of the raw boxes: caption n labels box n, so moving an entry here would
// mislabel the value without changing what is written.
const char* const kPersonCaptions[kRawBoxes] = {"ID",         "Male/Female",     "#OLE objects",    "Num strings",
                                                "Famc",       "Num fams",        "Last OLE seq.",   "General purpose",
                                                "Num events", "Adoptive father", "Adoptive mother", "Adoptive type",
                                                "Alive",      "Fams-1",          "Fams-2",          "Fams-3",
                                                "Fams-4",     "Fams-5",          "Fams-6",          "Fams-7"};
const char* const kFamilyCaptions[kRawBoxes] = {"Male",     "Female",   "Num children", "ID",           "Child-1",
                                                "Child-2",  "Child-3",  "Child-4",      "Child-5",      "Child-6",
                                                "Child-7",  "Child-8",  "Child-9",      "Child-10",     "Child-11",
                                                "Child-12", "Child-13", "End status",   "Start status", "#OLE objects"};
constexpr int kBoxWidth = 90;

// The box takes any text; whether it holds a number is decided only when NumberIn reads it.
QLineEdit* NumberBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFixedWidth(kBoxWidth);
    return box;
}

// A column: the number box with its buttons above the captioned boxes.
QGridLayout* Column(QLabel* caption, QLineEdit* number, QPushButton* show, QPushButton* write) {
    // The layout has no parent yet; the constructor hands it to the window's layout, which then
    // owns it. Rows 0 and 1 are used up here, so callers place their own widgets from row 2 on. A
    // null write button is left out.
    auto* column = new QGridLayout;
    column->setVerticalSpacing(2);
    column->addWidget(caption, 0, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(number);
    buttons->addWidget(show);
    if (write) buttons->addWidget(write);
    buttons->addStretch();
    column->addLayout(buttons, 1, 0, 1, 2);
    return column;
}

void FillBoxes(const std::array<QLineEdit*, kRawBoxes>& boxes, const char* const (&captions)[kRawBoxes],
               QGridLayout* column, QWidget* parent) {
    // Box n goes to grid row n + 2, below the caption and the buttons: box 0 in row 2, box 5 in
    // row 7.
    for (int box = 0; box < kRawBoxes; ++box) {
        column->addWidget(new QLabel(QString::fromLatin1(captions[box]), parent), box + 2, 0);
        column->addWidget(boxes[box], box + 2, 1);
    }
}

}  // namespace

// The counts in the captions are read once, here; the range checks read the lists again at each
// press. The dialog keeps a reference to db, which must outlive it.
Tpedit_f::Tpedit_f(QWidget* owner, Database& db) : QDialog(owner), db_(db) {
    setObjectName(QStringLiteral("pedit"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const auto button = [this](const char* text) { return new QPushButton(QString::fromLatin1(text), this); };

    personnumber = NumberBox(this);
    personshow = button("Vis");
    personwrite = button("Ret");
    for (QLineEdit*& box : personboxes) box = NumberBox(this);
    // Shown for reference only; WritePerson likewise starts at box 1.
    personboxes[kPersonID]->setReadOnly(true);
    familynumber = NumberBox(this);
    familyshow = button("Vis");
    familywrite = button("Ret");
    for (QLineEdit*& box : familyboxes) box = NumberBox(this);
    sharedcaption = new QLabel(QStringLiteral("Shared (%1)").arg(db_.Shared.Count()), this);
    sharednumber = NumberBox(this);
    sharedshow = button("Vis");
    sharedtitle = new QLineEdit(this);
    sharedtitle->setReadOnly(true);
    for (QLineEdit*& box : sharedpictures) {
        box = NumberBox(this);
        box->setReadOnly(true);
    }
    sharedtext = new QPlainTextEdit(this);
    sharedtext->setReadOnly(true);

    auto* personColumn = Column(new QLabel(QStringLiteral("Person (1-%1)").arg(db_.Persons.Count()), this),
                                personnumber, personshow, personwrite);
    FillBoxes(personboxes, kPersonCaptions, personColumn, this);
    auto* familyColumn = Column(new QLabel(QStringLiteral("Familie (1-%1)").arg(db_.Families.Count()), this),
                                familynumber, familyshow, familywrite);
    FillBoxes(familyboxes, kFamilyCaptions, familyColumn, this);
    auto* sharedColumn = Column(sharedcaption, sharednumber, sharedshow, nullptr);
    sharedColumn->addWidget(sharedtitle, 2, 0, 1, 2);
    // The four picture numbers take rows 3 to 6, between the title in row 2 and the text from row
    // 7.
    for (int i = 0; i < 4; ++i) sharedColumn->addWidget(sharedpictures[i], 3 + i, 0);
    // Starting at row 7 and spanning kRawBoxes - 5 rows, the text ends in row kRawBoxes + 1, level
    // with the last box of the other columns.
    sharedColumn->addWidget(sharedtext, 7, 0, kRawBoxes - 5, 2);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(20);
    layout->addLayout(personColumn);
    layout->addLayout(familyColumn);
    // Only this column has a stretch factor, so extra window width goes to the shared text.
    layout->addLayout(sharedColumn, 1);
    resize(860, 560);

    // Buttons are pressed on purpose; Enter in a box presses none.
    for (QPushButton* b : {personshow, personwrite, familyshow, familywrite, sharedshow}) b->setAutoDefault(false);
    connect(personshow, &QPushButton::clicked, this, &Tpedit_f::ShowPerson);
    connect(personwrite, &QPushButton::clicked, this, &Tpedit_f::WritePerson);
    connect(familyshow, &QPushButton::clicked, this, &Tpedit_f::ShowFamily);
    connect(familywrite, &QPushButton::clicked, this, &Tpedit_f::WriteFamily);
    connect(sharedshow, &QPushButton::clicked, this, &Tpedit_f::ShowShared);
}

std::optional<int32_t> Tpedit_f::NumberIn(const QLineEdit* box) {
    int value = 0;
    if (ParseInt(FromQ(box->text()), value)) return value;
    UI().ShowMessage(kCaption, "'" + FromQ(box->text()) + "' is not a valid integer value");
    return std::nullopt;
}

// The upper bound is exclusive: with a count of 5, first 1 accepts 1 to 5 and first 0 accepts 0 to
// 4. An empty list refuses every number.
bool Tpedit_f::InList(int32_t n, int32_t first, int32_t count, const char* what) {
    if (n >= first && n < first + count) return true;
    UI().ShowMessage(kCaption, std::string("There is no ") + what + " " + IntText(n) + ".");
    return false;
}

void Tpedit_f::ShowPerson() {
    const std::optional<int32_t> n = NumberIn(personnumber);
    if (!n || !InList(*n, 1, db_.Persons.Count(), "person")) return;
    const tperson& person = *db_.Person(*n);
    const auto boxes = RawPersonBoxes(person);
    for (int box = 0; box < kRawBoxes; ++box) {
        // Boxes beyond the person's block stand for nothing and take nothing.
        personboxes[box]->setText(boxes[box] ? QString::number(*boxes[box]) : QString());
        personboxes[box]->setEnabled(boxes[box].has_value());
    }
    // The name stands in the title until another person is shown.
    setWindowTitle(ToQ(FullName(person)));
}

// The target is the person whose number stands in personnumber at the press, read afresh rather
// than remembered from ShowPerson.
void Tpedit_f::WritePerson() {
    const std::optional<int32_t> n = NumberIn(personnumber);
    if (!n || !InList(*n, 1, db_.Persons.Count(), "person")) return;
    tperson& person = *db_.Person(*n);
    // Set before the loop because a box without a number ends it early, and the boxes before it
    // have by then been written.
    db_.Modified = true;
    for (int box = 1; box < kRawBoxes; ++box) {
        // ShowPerson disables and empties the boxes this person's block does not have; they must
        // be passed over, as there is no value to read or place to write.
        if (!personboxes[box]->isEnabled()) continue;
        const std::optional<int32_t> value = NumberIn(personboxes[box]);
        if (!value) return;
        WriteRawPersonBox(person, box, *value);
    }
    // Reads the record back, so the boxes show what it now holds.
    ShowPerson();
}

// Unlike a person's, a family's boxes all have a value, so none is emptied or disabled.
void Tpedit_f::ShowFamily() {
    const std::optional<int32_t> n = NumberIn(familynumber);
    if (!n || !InList(*n, 1, db_.Families.Count(), "family")) return;
    const auto boxes = RawFamilyBoxes(*db_.Family(*n));
    for (int box = 0; box < kRawBoxes; ++box) familyboxes[box]->setText(QString::number(boxes[box]));
}

void Tpedit_f::WriteFamily() {
    const std::optional<int32_t> n = NumberIn(familynumber);
    if (!n || !InList(*n, 1, db_.Families.Count(), "family")) return;
    tfamily& family = *db_.Family(*n);
    db_.Modified = true;
    // Starts at box 0, as every family box is written; a box without a number stops the loop and
    // leaves the earlier ones written.
    for (int box = 0; box < kRawBoxes; ++box) {
        const std::optional<int32_t> value = NumberIn(familyboxes[box]);
        if (!value) return;
        WriteRawFamilyBox(family, box, *value);
    }
}

// Shared records are counted from 0 here.
void Tpedit_f::ShowShared() {
    const std::optional<int32_t> n = NumberIn(sharednumber);
    if (!n || !InList(*n, 0, db_.Shared.Count(), "shared record")) return;
    // The typed number counts from 0 and SharedAt from 1: typing 0 reads SharedAt(1), and with 5
    // records the highest accepted number, 4, reads SharedAt(5).
    const tcomdat& record = *db_.Shared.SharedAt(*n + 1);
    sharedtitle->setText(ToQ(record.Title().Text()));
    for (int i = 0; i < 4; ++i) sharedpictures[i]->setText(QString::number(record.Pictures[i]));
    sharedtext->setPlainText(LinesToQ(record.LongText.Text()));
}

void RegisterRawEditorWindow() {
    // DB() is called when the window is opened, not when it is registered. The editor lives on the
    // stack, so it is gone once exec returns; the int argument is not used.
    RegisterWindow(QStringLiteral("Tpedit_f"), [](QWidget* owner, int) {
        Tpedit_f editor(owner, DB());
        editor.exec();
    });
}

}  // namespace kinreed
