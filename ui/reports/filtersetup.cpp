/*
 * Lets the user edit two conditions, each a field, a comparison and a value, and choose how they
 * combine. The constructor builds the controls and fills them from two settings records through
 * ShowCondition; Condition does the reverse and turns a row of controls into a record. OK writes
 * both records back and closes, while Cancel leaves the settings as they were. The combination
 * lives in record 1, so record 2 is read for its condition alone.
 */
#include "reports/filtersetup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/windowopeners.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 739, kHelpContext = 29;
constexpr int kFirstConditionText = 2131;  // 2131, 2132: the two rows
constexpr int kBothText = 2133, kEitherText = 2134, kFirstOnlyText = 2135;
constexpr int kTagOk = 459, kTagCancel = 264, kTagHelp = 85;
// These values are stored in the record's combination field, so changing a number changes what
// settings already stored mean.
enum Combination : uint32_t { kBoth = 0, kEither = 1, kFirstOnly = 2 };

}  // namespace

Tfiltersetup::Tfiltersetup(QWidget* owner) : QDialog(owner), fields_(FilterFieldList()) {
    setObjectName(QStringLiteral("filtersetup"));
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);

    auto* rows = new QGridLayout;
    // Fills the three members passed by reference. A field's number travels as the entry's item
    // data, so ShowCondition and Condition can work with the field and not just its place in the
    // list.
    auto makeRow = [&](int a, QComboBox*& source, QComboBox*& comparison, QLineEdit*& argument) {
        source = new QComboBox(this);
        source->setObjectName(QStringLiteral("sour%1").arg(a));
        for (const FilterField& field : fields_) source->addItem(ToQ(field.label), field.field);
        source->setMaxVisibleItems(20);
        comparison = new QComboBox(this);
        comparison->setObjectName(QStringLiteral("cond%1").arg(a));
        for (int i = 0; i < kComparisons; ++i) comparison->addItem(WithoutMnemonic(LangQ(kFirstComparisonText + i)));
        argument = new QLineEdit(this);
        argument->setObjectName(QStringLiteral("arg%1").arg(a));
        argument->setMaxLength(static_cast<int>(kFilterValueLength));
        const int row = a - 1;
        rows->addWidget(new TLangLabel(kFirstConditionText + row, this), row, 0);
        rows->addWidget(source, row, 1);
        rows->addWidget(comparison, row, 2);
        rows->addWidget(argument, row, 3);
    };
    makeRow(1, sour1, cond1, arg1);
    makeRow(2, sour2, cond2, arg2);
    rows->setColumnStretch(3, 1);

    andbut = new TLangRadioButton(kBothText, this);
    andbut->setObjectName(QStringLiteral("andbut"));
    orbut = new TLangRadioButton(kEitherText, this);
    orbut->setObjectName(QStringLiteral("orbut"));
    topbut = new TLangRadioButton(kFirstOnlyText, this);
    topbut->setObjectName(QStringLiteral("topbut"));
    auto* combination = new QButtonGroup(this);
    auto* combinationRow = new QHBoxLayout;
    for (QRadioButton* radio : {static_cast<QRadioButton*>(andbut), static_cast<QRadioButton*>(orbut),
                                static_cast<QRadioButton*>(topbut)}) {
        combination->addButton(radio);
        combinationRow->addWidget(radio);
    }
    combinationRow->addStretch();

    okbut = new TLangButton(kTagOk, this);
    okbut->setObjectName(QStringLiteral("okbut"));
    cancelbut = new TLangButton(kTagCancel, this);
    cancelbut->setObjectName(QStringLiteral("cancelbut"));
    helpbut = new TLangButton(kTagHelp, this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okbut);
    buttons->addWidget(cancelbut);
    buttons->addWidget(helpbut);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(combinationRow);
    layout->addStretch();
    layout->addLayout(buttons);
    okbut->setDefault(true);
    resize(720, 180);

    // Record 1 also selects the radio button; a combination other than 1 or 2 falls to `andbut`.
    const FilterRecord first = ReadFilterRecord(Profile(), 1);
    ShowCondition(1, first);
    ShowCondition(2, ReadFilterRecord(Profile(), 2));
    (first.combination == kEither ? orbut : first.combination == kFirstOnly ? topbut : andbut)->setChecked(true);

    connect(okbut, &QPushButton::clicked, this, &Tfiltersetup::accept);
    connect(cancelbut, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
}

// Puts a record into row a. Say the stored position is 5 and the field 12: if entry 5 now holds
// field 9, findData looks for 12, and when no entry has it, max(0, -1) selects the first. A
// comparison outside the list likewise falls back to entry 0.
void Tfiltersetup::ShowCondition(int a, const FilterRecord& record) {
    QComboBox* source = a == 1 ? sour1 : sour2;
    // The list position names the entry; a stored position that does not hold the field is looked up by field.
    int row = static_cast<int>(record.listPosition);
    if (row < 0 || row >= source->count() || source->itemData(row).toUInt() != record.field)
        row = std::max(0, source->findData(record.field));
    source->setCurrentIndex(row);
    (a == 1 ? cond1 : cond2)->setCurrentIndex(record.comparison < kComparisons ? static_cast<int>(record.comparison) : 0);
    (a == 1 ? arg1 : arg2)->setText(ToQ(record.value));
}

// An empty combo box has index -1, which max turns into 0, and its invalid data reads as field 0.
// The radio buttons count for condition 1 alone; condition 2 carries kBoth whatever they show.
FilterRecord Tfiltersetup::Condition(int a) const {
    const QComboBox* source = a == 1 ? sour1 : sour2;
    FilterRecord record;
    record.listPosition = static_cast<uint32_t>(std::max(0, source->currentIndex()));
    record.field = source->currentData().toUInt();
    record.comparison = static_cast<uint32_t>(std::max(0, (a == 1 ? cond1 : cond2)->currentIndex()));
    record.combination = a != 1 ? kBoth : orbut->isChecked() ? kEither : topbut->isChecked() ? kFirstOnly : kBoth;
    record.value = FromQ((a == 1 ? arg1 : arg2)->text());
    return record;
}

// Stores before the base class closes the dialog. reject is not overridden, so Cancel and Escape
// skip the storing.
void Tfiltersetup::accept() {
    StoreFilterRecord(Profile(), 1, Condition(1));
    StoreFilterRecord(Profile(), 2, Condition(2));
    QDialog::accept();
}

void RegisterFilterSetupWindow() {
    // exec blocks until the dialog closes, so the window can live on the stack.
    RegisterWindow(QStringLiteral("Tfiltersetup"), [](QWidget* owner, int) {
        Tfiltersetup window(owner);
        window.exec();
    });
}

}  // namespace kinreed
