/*
 * Searches the database for one or two texts and keeps the result in hits_, whose order is also
 * the order of the list's rows, so a row number is enough to draw, open or print a hit. Stored
 * settings fill the controls when the window is built. A search reads the controls into a settings
 * value and refills hits_ and the list together. The buttons share one dispatcher that goes by
 * their language tag. Closing passes through done, which stores the choices and empties the list
 * and the hits.
 */
#include "check/datafind.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/profile.h"
#include "app/userinterface.h"
#include "app/windowopeners.h"
#include "check/listitemdelegate.h"
#include "data/database.h"
#include "entry/personedit.h"
#include "reports/listparm.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1053, kHelpContext = 24;
constexpr int kTagBoth = 733, kTagEither = 734, kTagFirstOnly = 735, kTagGroup = 1052;
constexpr int kTagSearch = 1051, kTagPrint = 924, kTagShow = 1054, kTagClose = 460, kTagHelp = 85;
// The place in this array is the index of the kind: the same k picks the check box and its flag in
// SearchSettings::Kinds, so a change of order here must be matched there.
constexpr std::array<int, kSearchKindCount> kKindTags = {1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1656};
constexpr int kWidth = 560, kHeight = 520;

}  // namespace

Tdata_find::Tdata_find(QWidget* owner, Database& db)
    : QDialog(owner),
      Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)),
      andbut(new TLangRadioButton(kTagBoth, this)),
      orbut(new TLangRadioButton(kTagEither, this)),
      topbut(new TLangRadioButton(kTagFirstOnly, this)),
      jgroupbox1(new TLangGroupBox(kTagGroup, this)),
      list(new QListWidget(this)),
      hitcount(new QLabel(this)),
      searchbut(new TLangButton(kTagSearch, this)),
      printbut(new TLangButton(kTagPrint, this)),
      showbut(new TLangButton(kTagShow, this)),
      slutbut(new TLangButton(kTagClose, this)),
      helpbut(new TLangButton(kTagHelp, this)),
      db_(db) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    SetHelpContext(this, kHelpContext);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Set before ShowSettings fills the boxes, so a stored text longer than the limit is cut as
    // well as a typed one.
    for (QLineEdit* edit : {Edit1, Edit2}) edit->setMaxLength(static_cast<int>(SearchSettings::kMaxText));
    auto* boxes = new QVBoxLayout(jgroupbox1);
    for (int k = 0; k < kSearchKindCount; ++k) {
        jcheckboxes[k] = new TLangCheckBox(kKindTags[k], jgroupbox1);
        jcheckboxes[k]->setObjectName(QStringLiteral("jcheckbox%1").arg(k + 1));
        boxes->addWidget(jcheckboxes[k]);
    }
    list->setObjectName(QStringLiteral("list"));
    list->setUniformItemSizes(true);
    // The delegate asks for the item each time it paints, because every search replaces the hits
    // and a kept pointer would dangle. A row outside hits_ gives nullptr, and the delegate then
    // draws the plain item text.
    list->setItemDelegate(new TListItemDelegate(
        [this](int row) -> const tdlistitem* {
            return row >= 0 && row < static_cast<int>(hits_.size()) ? hits_[row].get() : nullptr;
        },
        list));
    hitcount->setObjectName(QStringLiteral("hitcount"));
    hitcount->setFrameShape(QFrame::Panel);
    hitcount->setFrameShadow(QFrame::Sunken);
    searchbut->setDefault(true);
    printbut->setEnabled(false);
    showbut->setEnabled(false);

    // The language tag doubles as the command number in buttonclick. The button is captured by
    // value, as the loop variable is gone when a click arrives.
    for (TLangButton* button : {searchbut, printbut, showbut, slutbut, helpbut})
        connect(button, &QPushButton::clicked, this, [this, button] { buttonclick(button->Tag()); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { ShowClick(); });

    auto* top = new QHBoxLayout;
    top->addWidget(BuildTexts(), 1);
    top->addWidget(jgroupbox1);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {searchbut, printbut, showbut}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(helpbut);
    buttons->addWidget(slutbut);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addWidget(hitcount);
    layout->addLayout(buttons);
    resize(kWidth, kHeight);

    // Must come after the loop that creates the check boxes, since it sets each of them.
    ShowSettings(LoadSearchSettings(Profile()));
}

QWidget* Tdata_find::BuildTexts() {
    auto* texts = new QWidget(this);
    auto* layout = new QVBoxLayout(texts);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Edit1);
    for (QRadioButton* mode : {andbut, orbut, topbut}) layout->addWidget(mode);
    layout->addWidget(Edit2);
    layout->addStretch();
    return texts;
}

void Tdata_find::ShowSettings(const SearchSettings& settings) {
    for (int k = 0; k < kSearchKindCount; ++k) jcheckboxes[k]->setChecked(settings.Kinds[k]);
    // A stored mode the window does not know counts as both, as the search takes it.
    (settings.Mode == kEitherText ? orbut : settings.Mode == kFirstTextOnly ? topbut : andbut)->setChecked(true);
    Edit1->setText(ToQ(settings.First));
    Edit2->setText(ToQ(settings.Second));
}

// Reads the controls into a fresh value. When neither orbut nor topbut is checked the mode is both
// texts, the same fallback that ShowSettings uses.
SearchSettings Tdata_find::ChosenSettings() const {
    SearchSettings settings;
    settings.Mode = orbut->isChecked() ? kEitherText : topbut->isChecked() ? kFirstTextOnly : kBothTexts;
    settings.First = FromQ(Edit1->text());
    settings.Second = FromQ(Edit2->text());
    for (int k = 0; k < kSearchKindCount; ++k) settings.Kinds[k] = jcheckboxes[k]->isChecked();
    return settings;
}

void Tdata_find::buttonclick(int tag) {
    switch (tag) {
        case kTagSearch: SearchClick(); break;
        case kTagPrint: PrintClick(); break;
        case kTagShow: ShowClick(); break;
        case kTagClose: accept(); break;
        case kTagHelp: ShowHelpTopic(kHelpContext); break;
    }
}

void Tdata_find::SearchClick() {
    list->clear();
    hits_.clear();
    printbut->setEnabled(false);  // nothing is listed to print or show
    showbut->setEnabled(false);
    const SearchSettings settings = ChosenSettings();
    StoreSearchTexts(Profile(), settings);
    setWindowTitle(ToQ(SearchCaption(settings)));
    // The first text is required: with only the second box filled no search is run, the list stays
    // empty, and printing and showing stay disabled.
    if (settings.First.empty()) return;
    UI().SetBusyCursor(true);
    hits_ = SearchDatabase(db_, settings);
    // One row is added for each hit in the order of hits_; the delegate and ShowClick both take
    // row n to be hits_[n].
    for (const auto& hit : hits_) list->addItem(ToQ(hit->Text()));
    hitcount->setText(ToQ(HitCountText(hits_.size())));
    printbut->setEnabled(!hits_.empty());
    showbut->setEnabled(!hits_.empty());
    UI().SetBusyCursor(false);
}

// Opens the selected hit in its editor. The editor is told what to show through db_.CurrentPerson,
// which is therefore set before the window opens and is not put back afterwards.
void Tdata_find::ShowClick() {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    // Without a selection the row is -1, which the range test below turns away.
    const int row = chosen.isEmpty() ? -1 : list->row(chosen.first());
    if (row < 0 || row >= static_cast<int>(hits_.size())) return;
    const tsearchitem& hit = *hits_[row];
    if (hit.IsPerson()) {
        const tperson* person = db_.Person(hit.Record());
        // A hit holds a record number from the time of the search, and the record may have gone
        // out of use since then, so it is looked up again; such a hit opens nothing.
        if (!person || !person->InUse()) return;
        db_.CurrentPerson = person->ID();
        OpenWindow(QStringLiteral("Tpersonedit"), this, kCompactEditor);
    } else {
        const tfamily* family = db_.Family(hit.Record());
        if (!family || !family->InUse()) return;
        // A family is reached through a spouse, the husband first. With husband 0 and wife 57,
        // person 57 becomes current; with both 0 the current person is 0.
        db_.CurrentPerson = family->Husband() != 0 ? family->Husband() : family->Wife();
        OpenWindow(QStringLiteral("Tfamilyedit"), this);
    }
    list->item(row)->setText(ToQ(hit.Text()));  // the editor may have changed the name
}

// Passes the hits to the report as finished text, one line for each in list order. The caption is
// the window title, which SearchClick set from the settings of that search, so later typing does
// not change it.
void Tdata_find::PrintClick() {
    tlistparm& job = Job();
    job.SetCaption(FromQ(windowTitle()));
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    job.Scope = 0;
    // The job is reached by reference and can still hold lines from before, which would otherwise
    // be printed ahead of the hits.
    job.Lines.clear();
    for (const auto& hit : hits_) job.Lines.push_back(hit->Text());
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kHitListReport);
}

// QDialog sends both accept and reject through here. The settings are read from the controls
// first, and the rows are removed before the hits they are drawn from.
void Tdata_find::done(int result) {
    StoreSearchSettings(Profile(), ChosenSettings());
    list->clear();
    hits_.clear();
    QDialog::done(result);
}

void RegisterSearchWindow() {
    // The database is asked for when the window opens, not at registration. The window lives on
    // the stack, and exec returns only when it has closed.
    RegisterWindow(QStringLiteral("Tdata_find"), [](QWidget* owner, int) {
        Tdata_find window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
