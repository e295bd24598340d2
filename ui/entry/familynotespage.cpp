#include "entry/familynotespage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/database.h"
#include "entry/personeditglyphs.h"
#include "entry/richtextdocument.h"

namespace kinreed {

namespace {

constexpr int kFirstSelectorText = 1609, kTextEdit = 916;
constexpr int kImageSize = 14;
const char* const kSelectorNames[kFamilyNoteChoices] = {"selpubnote", "selprivnote", "selcomnote1", "selcomnote2",
                                                        "selcomnote3"};

}  // namespace

TFamilyNotesPage::TFamilyNotesPage(QWidget* parent)
    : QWidget(parent),
      notmemo(new QTextEdit(this)),
      noteshort(new QLabel(this)),
      notedit(new TLangButton(kTextEdit, this)) {
    notmemo->setObjectName(QStringLiteral("notmemo"));
    notmemo->setReadOnly(true);
    noteshort->setObjectName(QStringLiteral("noteshort"));
    notedit->setObjectName(QStringLiteral("notedit"));
    auto* choices = new QGridLayout;
    choices->setVerticalSpacing(2);
    for (int note = 0; note < kFamilyNoteChoices; ++note) {
        selectors[note] = new TLangRadioButton(kFirstSelectorText + note, this);
        selectors[note]->setObjectName(QLatin1String(kSelectorNames[note]));
        images[note] = new QLabel(this);
        images[note]->setFixedSize(kImageSize, kImageSize);
        choices->addWidget(images[note], note, 0);
        choices->addWidget(selectors[note], note, 1);
        connect(selectors[note], &QRadioButton::toggled, this, [this, note](bool on) {
            if (!on) return;
            shown_ = static_cast<FamilyNote>(note);
            Refresh();
        });
    }
    for (size_t i = 0; i < listcomnote.size(); ++i) {
        listcomnote[i] = new QToolButton(this);
        listcomnote[i]->setObjectName(QStringLiteral("listcomnote%1").arg(i + 1));
        listcomnote[i]->setArrowType(Qt::DownArrow);
        listcomnote[i]->setFixedSize(16, 20);
        listcomnote[i]->setFocusPolicy(Qt::NoFocus);
        choices->addWidget(listcomnote[i], static_cast<int>(FamilyNote::SharedNote1) + static_cast<int>(i), 2);
    }
    choices->setRowStretch(kFamilyNoteChoices, 1);
    selectors[static_cast<int>(shown_)]->setChecked(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(noteshort, 1);
    bottom->addWidget(notedit);
    auto* shownNote = new QVBoxLayout;
    shownNote->addWidget(notmemo, 1);
    shownNote->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(choices);
    layout->addLayout(shownNote, 1);
}

void TFamilyNotesPage::SetFamily(const Database* db, const tfamily* family) {
    db_ = db;
    family_ = family;
    Refresh();
}

void TFamilyNotesPage::Select(FamilyNote note) { selectors[static_cast<int>(note)]->setChecked(true); }

void TFamilyNotesPage::Refresh() {
    const bool shown = db_ && family_;
    LoadRichText(notmemo, shown ? FamilyNoteText(*db_, *family_, shown_) : std::string());
    noteshort->setText(shown ? ToQ(FamilyNoteTitle(*db_, *family_, shown_)) : QString());
    for (int note = 0; note < kFamilyNoteChoices; ++note) {
        const bool content = shown && FamilyNoteHasContent(*db_, *family_, static_cast<FamilyNote>(note));
        images[note]->setPixmap(PageGlyph(content).pixmap(kImageSize, kImageSize));
    }
    notedit->setEnabled(shown);
}

}  // namespace kinreed
