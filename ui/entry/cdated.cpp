/*
 * Shows one shared record at a time and writes the user's changes to the database. The caller
 * passes the kind and record in through SharedEditorParameters, and the window leaves its answer
 * there on closing. ShowRecord loads all widgets from a record and Store writes the title and text
 * back, so whatever moves to another record and should keep the edits calls Store first. Picture
 * changes and deletions go to the database at once instead of waiting for Store. accept, reject
 * and closeEvent differ in whether they store, and all of them end in done.
 */
#include "entry/cdated.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "data/sharedediting.h"
#include "data/validation.h"
#include "entry/deleteshared.h"
#include "entry/pictshow.h"
#include "entry/picturebox.h"
#include "entry/picturelibrary.h"
#include "entry/richtextdocument.h"
#include "entry/richtextpanel.h"
#include "entry/shareddropdown.h"

namespace kinreed {

namespace {

constexpr int kPlaceCaption = 1600, kSourceCaption = 1601, kNoteCaption = 1604;
constexpr int kChangeDateText = 1603, kUsersText = 1608;
constexpr int kNewPictureText = 637, kDeleteText = 257, kShowText = 256;
constexpr int kOkText = 83, kCancelText = 264, kNewText = 601, kHelpText = 85;
constexpr int kHelpContext = 40;
constexpr int kWindowSlot = 7;
constexpr int kNewPictureOperation = 3;
constexpr QSize kPictureBoxSize(120, 90);

// Any kind other than source or note gets the place caption, so an unexpected kind still has a
// title.
int CaptionOfKind(uint16_t kind) {
    switch (kind) {
        case kSource: return kSourceCaption;
        case kNote: return kNoteCaption;
        default: return kPlaceCaption;
    }
}

// The yellow of the boxes that hold what a record is known by.
void MakeYellow(QWidget* box) {
    QPalette yellow = box->palette();
    yellow.setColor(QPalette::Base, Qt::yellow);
    yellow.setColor(QPalette::Text, Qt::black);
    box->setPalette(yellow);
}

QAction* MenuItem(QMenu* menu, int textNumber) {
    QAction* item = menu->addAction(LangQ(textNumber));
    SetTag(item, textNumber);
    return item;
}

// A picture box in a sunken frame.
QFrame* Framed(PictureBox* box, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(box);
    box->setFixedSize(kPictureBoxSize);
    return frame;
}

}  // namespace

// A single static instance carries the call in both directions. It must be filled before the
// window is constructed, because the constructor reads the kind and the record from it.
SharedEditorCall& SharedEditorParameters() {
    static SharedEditorCall call;
    return call;
}

// Members are initialised in the order the header declares them. richpanel must stay declared
// before riched, and picpopup before its three actions, because the later ones are built from the
// earlier.
Tcdated_f::Tcdated_f(QWidget* owner)
    : QDialog(owner),
      shorted(new QLineEdit(this)),
      placdown1(new QToolButton(this)),
      richpanel(new RichTextPanel(RichTextToolbar::Use::SharedRecord, this)),
      riched(richpanel->riched),
      chdate(new QLabel(this)),
      picpopup(new QMenu(this)),
      popnew(MenuItem(picpopup, kNewPictureText)),
      popdelete(MenuItem(picpopup, kDeleteText)),
      popshow(MenuItem(picpopup, kShowText)),
      refcombo(new QComboBox(this)),
      comgrid(new SharedDropDown([this](int32_t n) { Choose(n); }, this)),
      exitbut(new TLangButton(kOkText, this)),
      cancelbut(new TLangButton(kCancelText, this)),
      newbut(new TLangButton(kNewText, this)),
      deletebut(new TLangButton(kDeleteText, this)),
      helpbut(new TLangButton(kHelpText, this)),
      kind_(SharedEditorParameters().kind) {
    setWindowTitle(PlainCaption(LangQ(CaptionOfKind(kind_))));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContext(this, kHelpContext);

    MakeYellow(shorted);
    shorted->installEventFilter(this);
    // textEdited is emitted for the user's typing but not for setText, so the titles that
    // ShowRecord and Store put into the box do not count as typed.
    connect(shorted, &QLineEdit::textEdited, this, [this] { titleTyped_ = true; });
    placdown1->setArrowType(Qt::DownArrow);
    placdown1->setFocusPolicy(Qt::NoFocus);  // the open list keeps the focus while the button is pressed
    connect(placdown1, &QToolButton::clicked, this, [this] {
        if (comgrid->isVisible())
            comgrid->hide();
        else
            DropList();
    });

    const char* const boxNames[] = {"pbox0", "PBox1", "PBox2", "PBox3"};
    for (size_t slot = 0; slot < pictureboxes.size(); ++slot) {
        pictureboxes[slot] = new PictureBox(this);
        pictureboxes[slot]->setObjectName(QString::fromLatin1(boxNames[slot]));
        // The filter sees the right button press and notes the slot, so the popup's actions know
        // which box they are meant for.
        pictureboxes[slot]->installEventFilter(this);
        pictureboxes[slot]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pictureboxes[slot], &QWidget::customContextMenuRequested, this,
                [this, slot](const QPoint& at) { picpopup->popup(pictureboxes[slot]->mapToGlobal(at)); });
    }
    connect(picpopup, &QMenu::aboutToShow, this, &Tcdated_f::EnablePictureActions);
    connect(popnew, &QAction::triggered, this, &Tcdated_f::NewPicture);
    connect(popdelete, &QAction::triggered, this, &Tcdated_f::DeletePicture);
    connect(popshow, &QAction::triggered, this, &Tcdated_f::ShowPicture);

    exitbut->setDefault(true);
    connect(exitbut, &QPushButton::clicked, this, &Tcdated_f::accept);
    connect(cancelbut, &QPushButton::clicked, this, &Tcdated_f::reject);
    connect(newbut, &QPushButton::clicked, this, &Tcdated_f::NewRecord);
    connect(deletebut, &QPushButton::clicked, this, &Tcdated_f::DeleteRecord);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->addWidget(shorted, 1);
    titleRow->addWidget(placdown1);
    auto* pictures = new QGridLayout;
    // The slots fill a grid of two columns row by row: slot 2 gives row 2 / 2 = 1 and column 2 % 2
    // = 0, the lower left.
    for (size_t slot = 0; slot < pictureboxes.size(); ++slot)
        pictures->addWidget(Framed(pictureboxes[slot], this), static_cast<int>(slot / 2), static_cast<int>(slot % 2));
    auto* usersLabel = new TLangLabel(kUsersText, this);
    usersLabel->SetBuddy(refcombo);
    auto* side = new QVBoxLayout;
    side->addLayout(pictures);
    side->addSpacing(8);
    side->addWidget(usersLabel);
    side->addWidget(refcombo);
    side->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(richpanel, 1);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button : {newbut, deletebut}) buttons->addWidget(button);
    buttons->addStretch();
    for (QWidget* button : {helpbut, exitbut, cancelbut}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(titleRow);
    layout->addLayout(middle, 1);
    layout->addWidget(chdate);
    layout->addLayout(buttons);
    refcombo->setMinimumWidth(2 * kPictureBoxSize.width());

    comgrid->Fill(DB().Shared, kind_);
    const int32_t preset = DB().Shared.ValidShared(SharedEditorParameters().record);
    comgrid->SelectRecord(preset);
    ShowRecord(preset > 0 ? preset : kNoSharedRecord);
    // A preset of 0 starts new-record mode, which lasts until the window closes, even after an
    // existing record is chosen. Validation stops here and done starts its timer again, so the two
    // must stay paired. The mode also keeps Choose from marking the database as modified.
    if (preset == 0) {
        newRecordMode_ = true;
        StopValidation();
    }
    RestoreWindowBounds(this, kWindowSlot);
    shorted->setFocus();
}

// Replaces everything in the window without storing it first. A number that ValidShared does not
// accept becomes kNoSharedRecord, which gives empty boxes and a disabled delete button.
// titleTyped_ is cleared last because the title now comes from the record.
void Tcdated_f::ShowRecord(int32_t n) {
    shown_ = DB().Shared.ValidShared(n) > 0 ? n : kNoSharedRecord;
    const tcomdat* record = DB().Shared.SharedAt(shown_);
    shorted->setText(record != nullptr ? ToQ(record->Title().Text()) : QString());
    riched->setReadOnly(false);
    LoadRichText(riched, record != nullptr ? record->LongText.Text() : std::string_view());
    ShowChangeDate();
    refcombo->clear();
    for (const std::string& user : SharedUserNames(DB(), shown_)) refcombo->addItem(ToQ(user));
    refcombo->setCurrentIndex(refcombo->count() > 0 ? 0 : -1);
    ShowPictures();
    titleTyped_ = false;
    deletebut->setEnabled(record != nullptr);
    richpanel->FollowCaret();
}

void Tcdated_f::ShowChangeDate() {
    const tcomdat* record = DB().Shared.SharedAt(shown_);
    chdate->setText(record != nullptr ? LangQ(kChangeDateText) + ToQ(record->ChangeDate.Text()) : QString());
}

void Tcdated_f::ShowPictures() {
    const tcomdat* record = DB().Shared.SharedAt(shown_);
    for (size_t slot = 0; slot < pictureboxes.size(); ++slot)
        pictureboxes[slot]->SetPicture(record != nullptr ? record->Pictures[slot] : 0);
}

int32_t Tcdated_f::Store() {
    SharedEdits edits{.title = FromQ(shorted->text()), .titleTyped = titleTyped_, .longText = {}};
    // The long text is passed on only when the document was modified; otherwise it stays empty in
    // the edits.
    if (riched->document()->isModified()) edits.longText = SaveRichText(riched).String();
    const int32_t n = StoreSharedEdits(DB(), kind_, shown_, edits);
    // Without a record to store into, the typed title, the text and their change marks all stay as
    // they are, so a later Store tries again.
    if (n == kNoSharedRecord) return n;
    // A number other than the one shown means a new record was made. It becomes the shown record,
    // and the title is read back from the database so the box shows what was stored.
    const bool created = n != shown_;
    if (created) {
        shown_ = n;
        shorted->setText(ToQ(DB().Shared.SharedTitle(n)));
        deletebut->setEnabled(true);
    }
    // The list shows titles, so it is refilled only for a new record or a typed title; a change to
    // the long text alone leaves it as it is.
    if (created || titleTyped_) {
        comgrid->Fill(DB().Shared, kind_);
        comgrid->SelectRecord(n);
    }
    // Both marks are cleared so that the next Store does not take these edits for new ones.
    titleTyped_ = false;
    riched->document()->setModified(false);
    ShowChangeDate();
    return n;
}

void Tcdated_f::DropList() {
    // The list may still have another entry selected, so the shown record is selected again before
    // the list opens.
    if (shown_ > 0) comgrid->SelectRecord(shown_);
    comgrid->DropOver(shorted);
}

void Tcdated_f::Choose(int32_t n) {
    // Store has to run before ShowRecord overwrites the boxes. It may also refill the list and
    // select the stored record, which is why the chosen one is selected again afterwards.
    Store();
    ShowRecord(n);
    comgrid->SelectRecord(n);
    if (!newRecordMode_) DB().Modified = true;
}

// Creates nothing yet: after the current edits are stored the window is only emptied, and the next
// Store makes the record if the title allows it.
void Tcdated_f::NewRecord() {
    comgrid->hide();
    Store();
    ShowRecord(kNoSharedRecord);
    shorted->setFocus();
}

// Edits typed into the record are dropped, since it is about to go. After the deletion the first
// record left in the refilled list is shown; if there is none, ShowRecord empties the window.
// Cancelling the editor later does not bring the record back.
void Tcdated_f::DeleteRecord() {
    comgrid->hide();
    if (shown_ <= 0) return;
    Tdeleteshared_f question(DB(), shown_, this);
    if (question.exec() != QDialog::Accepted) return;
    DeleteSharedRecord(DB(), shown_);
    comgrid->Fill(DB().Shared, kind_);
    const int32_t first = comgrid->RecordAt(0);
    comgrid->SelectRecord(first);
    ShowRecord(first);
}

// Runs each time the popup is about to open. A new picture needs a record to hold it, while
// deleting and showing need a picture in the selected slot.
void Tcdated_f::EnablePictureActions() {
    const tcomdat* record = DB().Shared.SharedAt(shown_);
    const bool hasPicture = record != nullptr && record->Pictures[pictureSlot_] > 0;
    popnew->setEnabled(record != nullptr);
    popdelete->setEnabled(hasPicture);
    popshow->setEnabled(hasPicture);
}

void Tcdated_f::NewPicture() {
    PictureBlock& block = PictureParameters();
    // The block is shared with the library and taken by reference, so the number read after the
    // call is the one left there. Any result other than 1 leaves the slot unchanged.
    block.Number = 0;
    block.Owner = nullptr;  // without an owner the library shows its new-picture window
    if (CallPictureLibrary(kNewPictureOperation) != 1) return;
    SetSharedPicture(DB(), shown_, pictureSlot_, block.Number);
    ShowPictures();
    ShowChangeDate();
}

void Tcdated_f::DeletePicture() {
    // Picture number 0 marks a slot as empty.
    SetSharedPicture(DB(), shown_, pictureSlot_, 0);
    ShowPictures();
    ShowChangeDate();
}

void Tcdated_f::ShowPicture() {
    const int number = pictureboxes[pictureSlot_]->Picture();
    if (number <= 0) return;
    Tpictshow_f window(number, this);
    window.exec();
}

void Tcdated_f::accept() {
    SharedEditorParameters().record = Store();
    QDialog::accept();
}

// Skips Store, so the edits still in the boxes are lost. Whatever an earlier Choose or NewRecord
// stored stays in the database.
void Tcdated_f::reject() {
    SharedEditorParameters().record = shown_;
    QDialog::reject();
}

// Calls done directly instead of the base handler, which would go through reject and overwrite the
// stored record number with shown_.
void Tcdated_f::closeEvent(QCloseEvent* event) {
    SharedEditorParameters().record = Store();
    event->accept();
    done(QDialog::Rejected);
}

// The common end of every way of closing. The bounds are saved before QDialog::done hides the
// window.
void Tcdated_f::done(int result) {
    comgrid->hide();
    if (newRecordMode_) StartValidationTimer();
    SaveWindowBounds(this, kWindowSlot);
    QDialog::done(result);
}

// The Down key in the title box opens the list and is consumed. A right click is only noted and
// then passed on, so the picture box can still ask for its context menu.
bool Tcdated_f::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shorted && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        DropList();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // The right button selects the picture box that the popup then acts on.
        for (size_t slot = 0; slot < pictureboxes.size(); ++slot) {
            if (watched == pictureboxes[slot]) pictureSlot_ = static_cast<int>(slot);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RegisterSharedEditorWindow() {
    RegisterWindow(QStringLiteral("Tcdated_f"), [](QWidget* owner, int kind) {
        // The parameters must be set before the editor is constructed on the next line, which
        // reads them.
        SharedEditorParameters() = {.kind = static_cast<uint16_t>(kind), .record = kNoSharedRecord};
        Tcdated_f editor(owner);
        editor.exec();
    });
}

}  // namespace kinreed
