/*
 * Runs the form designer window, where entries are dragged from four lists onto a page, then
 * moved, copied, resized and edited, and the form is saved and test-printed. FormDesigner holds
 * the form and its grid; this window turns mouse, menu and button events into calls on it and
 * repaints the page. A drag passes through BeginListDrag or BeginPageDrag, which fill the drag
 * fields, DragMove, which shows the panel, and EndDrag, which clears the fields and applies the
 * drop. The modified flag decides whether New, Open and closing ask about saving first.
 */
#include "designer/designer.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/profile.h"
#include "app/programdir.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "app/windowopeners.h"
#include "data/database.h"
#include "designer/editformobject.h"
#include "designer/formhead.h"
#include "designer/formopen.h"
#include "designer/formpagewidget.h"
#include "entry/persslctall.h"
#include "reports/formjob.h"
#include "reports/listparm.h"
#include "reports/picturepage.h"
#include "reports/qtprinterdevice.h"

namespace kinreed {

namespace {

constexpr int kCaptionText = 1200, kHelpContext = 100, kWindowSlot = 6;
constexpr int kSizeItem = 33, kFontItem = 34;
constexpr int kCloseTag = 460, kHelpTag = 85, kNewTag = 461, kOpenTag = 462, kSaveTag = 463, kSaveAsTag = 464,
              kHeaderTag = 1200, kTestPersonTag = 1201, kTestPrintTag = 1202;
constexpr int kEditTag = 1243, kGiveFontTag = 1244, kTakeFontTag = 1245, kNothingTag = 609, kDeleteTag = 1246,
              kInsertRowTag = 1248, kRemoveRowTag = 1249;
constexpr int kListCaptions[] = {1230, 1231, 1232, 1233};
// Pixels of horizontal plus vertical distance: a move by (1, 1) makes 2 and is still a click, one
// by (2, 1) makes 3 and starts the drag.
constexpr int kDragThreshold = 3;
constexpr int kAllPersons = 1;
constexpr int kFormReport = 11, kStartPersonScope = 1;
const QString kFormFilter = QStringLiteral("Kinreed form (*.KRF)");

// Digits without a case, such as '2', take the fallback, which FillList sets to the list's own
// text colour.
QColor KindDigitColour(char digit, const QColor& fallback) {
    switch (digit) {
        case '0': return QColor(0, 128, 0);
        case '1': case '5': return QColor(0, 0, 255);
        case '3': case '4': return Qt::black;
        case '6': return QColor(128, 128, 128);
        default: return fallback;
    }
}

}  // namespace

Tdesigner_f::Tdesigner_f(QWidget* owner, Database& db)
    : QDialog(owner), db_(db), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    UseDefaultPrinter(*printer_);
    const PageGeometry page = QtPrinterDevice(*printer_).Page();
    measurePage_ = std::make_unique<PicturePage>(printer_->logicalDpiX(), printer_->logicalDpiY());
    // measure_ points at what Open returned, so the page stays open until the destructor. It has
    // the printer's resolution, so texts are measured at the scale of the printer.
    measure_ = &measurePage_->Open();
    designer_ = std::make_unique<FormDesigner>(page, 600);
    SetHelpContext(this, kHelpContext);
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    askFileName = [this]() -> std::optional<std::string> {
        const QString chosen = QFileDialog::getSaveFileName(this, QString(), PathToQ(ProgramDir() + "test.KRF"),
                                                            kFormFilter, nullptr, QFileDialog::DontUseNativeDialog);
        if (chosen.isEmpty()) return std::nullopt;
        // Only the file name goes back, because SaveAs puts the program directory in front of it.
        // A name "letter" becomes "letter.KRF", while "letter.krf" stays as it is since the test
        // ignores case.
        QString name = QFileInfo(chosen).fileName();
        if (!name.endsWith(QStringLiteral(".KRF"), Qt::CaseInsensitive)) name += QStringLiteral(".KRF");
        return PathFromQ(name);
    };

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The tag is both the button's language text and the command buttonclick receives. It is
    // captured as a copy because it differs for each turn of the loop. Auto-default is off so that
    // Enter does not press one of these buttons.
    for (auto [button, tag] : {std::pair{&slutbut, kCloseTag}, {&helpbut, kHelpTag}, {&newbut, kNewTag},
                               {&openbut, kOpenTag}, {&savebut, kSaveTag}, {&saveasbut, kSaveAsTag},
                               {&setupbut, kHeaderTag}, {&pslctbut, kTestPersonTag}, {&testbut, kTestPrintTag}}) {
        *button = new TLangButton(tag, this);
        (*button)->setAutoDefault(false);
        top->addWidget(*button);
        connect(*button, &QPushButton::clicked, this, [this, tag = tag] { buttonclick(tag); });
    }
    top->addStretch();
    layout->addLayout(top);
    fontbar = new FormFontBar(FormFontBar::kAlignment | FormFontBar::kRelative, this);
    const int sizeIndex = Profile().SettingNumber(kSizeItem), fontIndex = Profile().SettingNumber(kFontItem);
    // A stored 0 leaves the box as the font bar set it up, and an index at or past the count, as a
    // longer list could have left behind, is ignored.
    if (sizeIndex > 0 && sizeIndex < fontbar->sizebox->count()) fontbar->sizebox->setCurrentIndex(sizeIndex);
    if (fontIndex > 0 && fontIndex < fontbar->fontbox->count()) fontbar->fontbox->setCurrentIndex(fontIndex);
    layout->addWidget(fontbar);

    auto* body = new QHBoxLayout;
    auto* lists = new QWidget(this);
    BuildLists(lists);
    body->addWidget(lists);
    sbox = new QScrollArea(this);
    sbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always shown because Relayout derives the page from the viewport's width: a bar
    // that came and went with the page height would change that width and set off another layout.
    sbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pbox = new FormPageWidget(*designer_, *measure_, sbox);
    sbox->setWidget(pbox);
    sbox->viewport()->installEventFilter(this);
    body->addWidget(sbox, 1);
    layout->addLayout(body, 1);
    dragpanel = new FormDragPanel(this);
    dragpanel->hide();

    // Moves and releases are passed on in screen coordinates, since a drag can begin in a list and
    // end over the page, and the same two methods serve both.
    pbox->onPress = [this](QMouseEvent* event) { PagePress(event); };
    pbox->onMove = [this](QMouseEvent* event) { DragMove(event->globalPosition().toPoint()); };
    pbox->onRelease = [this](QMouseEvent* event) { EndDrag(event->globalPosition().toPoint()); };
    pbox->onDoubleClick = [this](QMouseEvent* event) { PageDoubleClick(event); };

    popup1 = new QMenu(this);
    for (int tag : {kEditTag, kGiveFontTag, kTakeFontTag, kNothingTag, kDeleteTag}) {
        // The separator is only a tag in the same row; PopupCommand ignores it in its default
        // case.
        QAction* action = tag == kNothingTag ? popup1->addSeparator() : popup1->addAction(LangQ(tag));
        connect(action, &QAction::triggered, this, [this, tag] { PopupCommand(tag); });
    }
    popup2 = new QMenu(this);
    for (int tag : {kInsertRowTag, kRemoveRowTag})
        connect(popup2->addAction(LangQ(tag)), &QAction::triggered, this, [this, tag] { PopupCommand(tag); });

    resize(1000, 700);
    // Called after resize, so that restored bounds replace the default size.
    RestoreWindowBounds(this, kWindowSlot);
    designer_->toolbarFont = fontbar->Font(designer_->toolbarFont);
}

Tdesigner_f::~Tdesigner_f() {
    measurePage_->Close();
}

void Tdesigner_f::BuildLists(QWidget* host) {
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    // Pointers to the members, so that the loop can fill them in. List i shows source i + 1;
    // eventFilter and BeginListDrag rely on this same order, as do the captions.
    QListWidget** lists[] = {&txtlist, &perlist, &famlist, &elelist};
    for (int i = 0; i < 4; ++i) {
        auto* group = new TLangGroupBox(kListCaptions[i], host);
        auto* inside = new QVBoxLayout(group);
        *lists[i] = new QListWidget(group);
        FillList(*lists[i], static_cast<FormSource>(i + 1));
        (*lists[i])->viewport()->installEventFilter(this);
        inside->addWidget(*lists[i]);
        column->addWidget(group);
    }
    host->setFixedWidth(220);
}

void Tdesigner_f::FillList(QListWidget* list, FormSource source) {
    for (int number : FormSourceTexts(source)) {
        const std::string text = LangText(number);
        auto* item = new QListWidgetItem;
        // Sorting breaks the link between row and text, so the item carries its text number, which
        // BeginListDrag reads back.
        item->setData(Qt::UserRole, number);
        if (source == FormSource::FixedTexts) {
            item->setText(ToQ(text));
        } else {
            const std::optional<FormEntry> entry = ParseFormEntry(number, text);
            // A text that does not parse as an entry gets no row. The item is not in the list yet,
            // so it has to be deleted here.
            if (!entry) {
                delete item;
                continue;
            }
            item->setText(ToQ(entry->label));
            item->setBackground(QColor(192, 192, 192));
            item->setForeground(KindDigitColour(entry->kindDigit, list->palette().color(QPalette::Text)));
        }
        list->addItem(item);
    }
    list->sortItems();
}

// Watches the viewport of the page for resizing and those of the four lists for drags. The event
// goes on to the base class afterwards, so the lists still select and scroll as usual.
bool Tdesigner_f::eventFilter(QObject* watched, QEvent* event) {
    if (sbox && watched == sbox->viewport() && event->type() == QEvent::Resize) Relayout();
    QListWidget* lists[] = {txtlist, perlist, famlist, elelist};
    for (int i = 0; i < 4; ++i) {
        if (watched != lists[i]->viewport()) continue;
        const QEvent::Type type = event->type();
        // The three types let through arrive as QMouseEvent, which the cast below depends on. The
        // break leaves the loop over the lists, not the method.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint global = lists[i]->viewport()->mapToGlobal(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            const int row = lists[i]->indexAt(mouse->position().toPoint()).row();
            // A press on the empty part of a list gives row -1 and starts nothing.
            if (row >= 0) BeginListDrag(i + 1, row, global);
        } else if (event->type() == QEvent::MouseMove) {
            DragMove(global);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            EndDrag(global);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tdesigner_f::BeginListDrag(int source, int row, const QPoint& global) {
    QListWidget* lists[] = {txtlist, perlist, famlist, elelist};
    const QListWidgetItem* item = lists[source - 1]->item(row);
    if (!item) return;
    designer_->toolbarFont = fontbar->Font(designer_->toolbarFont);
    newObject_ = NewObjectFromEntry(static_cast<FormSource>(source), LangText(item->data(Qt::UserRole).toInt()),
                                    designer_->toolbarFont);
    if (!newObject_) return;
    // Only a borrowed pointer: newObject_ owns the object until EndDrag takes it over. In a drag
    // from the page, dragged_ points at an object of the form instead.
    dragged_ = newObject_.get();
    dragSource_ = source;
    dragCopy_ = false;
    dragShown_ = false;
    pressPoint_ = global;
}

void Tdesigner_f::BeginPageDrag(const QPoint& local, bool copy) {
    const FormHitResult hit = designer_->HitTest(local.x(), local.y(), *measure_);
    // An anchor starts a move or copy and a corner starts a resize; other hits leave the drag
    // fields alone.
    if (hit.kind != FormHit::Anchor && hit.kind != FormHit::Corner) return;
    dragged_ = hit.object;
    dragSource_ = hit.kind == FormHit::Anchor ? kFromPage : kResize;
    dragCopy_ = copy;
    dragShown_ = false;
    pressPoint_ = pbox->mapToGlobal(local);
}

void Tdesigner_f::DragMove(const QPoint& global) {
    if (dragSource_ == kNoDrag || !dragged_) return;
    // The threshold counts only until the panel is first shown, so a drag under way can come back
    // close to its starting point.
    if (!dragShown_ && (global - pressPoint_).manhattanLength() < kDragThreshold) return;
    const DesignerGeometry& g = designer_->Geometry();
    dragShown_ = true;
    dragpanel->object = dragged_;
    dragpanel->fontScale = g.dragFontScale;
    const QPoint at = mapFromGlobal(global);
    if (dragSource_ == kResize) {
        int left, top, right, bottom;
        designer_->ScreenRect(*dragged_, *measure_, left, top, right, bottom);
        const QPoint corner = mapFromGlobal(pbox->mapToGlobal(QPoint(left, top)));
        // The object's top left corner stays put and the mouse gives the opposite one. Normalizing
        // keeps the rectangle usable when the mouse is above or to the left of that corner.
        dragpanel->setGeometry(QRect(corner, at).normalized());
    } else {
        const GridExtent extent = dragged_->IsMarker() ? GridExtent{} : dragged_->GetExtent(*measure_, designer_->Grid());
        // An extent can come out as 0 grid units, so each side is at least 4 pixels to keep the
        // panel visible.
        dragpanel->setGeometry(at.x(), at.y(), std::max(g.X(extent.columns), 4), std::max(g.Y(extent.rows), 4));
    }
    dragpanel->show();
    dragpanel->raise();
    dragpanel->update();
}

QPoint Tdesigner_f::PagePoint(const QPoint& global) const { return pbox->mapFromGlobal(global); }

bool Tdesigner_f::OverPage(const QPoint& global) const {
    const QPoint inView = sbox->viewport()->mapFromGlobal(global);
    // Both tests are needed: a tall page has parts scrolled out of view, and a short one leaves
    // room in the viewport that is not page.
    return sbox->viewport()->rect().contains(inView) && pbox->rect().contains(PagePoint(global));
}

void Tdesigner_f::EndDrag(const QPoint& global) {
    if (dragSource_ == kNoDrag) return;
    dragpanel->hide();
    dragpanel->object = nullptr;
    // The drag fields are moved into locals and cleared before anything acts on them, so each
    // early return below leaves no drag behind. A new object that is not dropped is freed with the
    // local that owns it.
    const int source = dragSource_;
    dragSource_ = kNoDrag;
    std::unique_ptr<tmotherobject> made = std::move(newObject_);
    tmotherobject* object = dragged_;
    dragged_ = nullptr;
    // A plain click in a list is not stopped here; the mouse is then still off the page, so it
    // ends in the next test and the new object is discarded.
    if (!dragShown_ && source >= kFromPage) return;  // a click, not a drag
    if (!OverPage(global)) {
        // A resize released off the page changes nothing, and the object keeps its size.
        if (source == kFromPage) designer_->Delete(object);  // dragged off the page
        FormChanged();
        return;
    }
    const QPoint point = PagePoint(global);
    const int column = designer_->Geometry().ColumnAt(point.x()), row = designer_->Geometry().RowAt(point.y());
    // The order of the cases matters: a resize is recognised before a copy, so holding Ctrl while
    // pulling a corner still resizes.
    if (made) {
        designer_->Drop(std::move(made), column, row);
    } else if (source == kResize) {
        designer_->Resize(*object, column, row);
    } else if (dragCopy_) {
        designer_->Copy(*object, column, row);
    } else {
        designer_->Move(*object, column, row);
    }
    FormChanged();
}

void Tdesigner_f::PagePress(QMouseEvent* event) {
    // Swallows a single press of whichever button, then clears itself.
    if (ignoreNextPress_) {
        ignoreNextPress_ = false;
        return;
    }
    const QPoint local = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        BeginPageDrag(local, event->modifiers() & Qt::ControlModifier);
        return;
    }
    if (event->button() != Qt::RightButton) return;
    const FormHitResult hit = designer_->HitTest(local.x(), local.y(), *measure_);
    (hit.kind == FormHit::None ? popup2 : popup1)->popup(event->globalPosition().toPoint());
}

void Tdesigner_f::PageDoubleClick(QMouseEvent* event) {
    const QPoint local = event->position().toPoint();
    // Cleared so that the release that ends the double click, and moves before it, are not taken
    // for a drag.
    dragSource_ = kNoDrag;
    const FormHitResult hit = designer_->HitTest(local.x(), local.y(), *measure_);
    if (hit.kind != FormHit::Anchor) return;
    if (EditFormObject(this, *hit.object)) designer_->modified = true;
    FormChanged();
}

void Tdesigner_f::PopupCommand(int tag) {
    // There may be no current object; editing and the font commands check for that before using
    // it.
    tmotherobject* object = designer_->current;
    switch (tag) {
        case kEditTag:
            if (object && EditFormObject(this, *object)) designer_->modified = true;
            break;
        case kGiveFontTag:
            designer_->toolbarFont = fontbar->Font(designer_->toolbarFont);
            if (object) designer_->GiveToolbarFont(*object);
            break;
        case kTakeFontTag:
            if (object) fontbar->Show(object->Font);
            // Returns instead of breaking, because only the font bar has changed and the page
            // needs no repaint.
            return;
        case kDeleteTag: designer_->Delete(object); break;
        case kInsertRowTag: designer_->InsertRow(); break;
        case kRemoveRowTag: designer_->RemoveRow(); break;
        default: return;
    }
    FormChanged();
}

void Tdesigner_f::FormChanged() { pbox->update(); }

void Tdesigner_f::buttonclick(int tag) {
    switch (tag) {
        case kCloseTag: close(); break;
        case kHelpTag: ShowHelpTopic(kHelpContext); break;
        case kNewTag: NewForm(); break;
        case kOpenTag: OpenForm(); break;
        case kSaveTag: Save(); break;
        case kSaveAsTag: SaveAs(); break;
        case kHeaderTag: FormHeaderDialog(); break;
        case kTestPersonTag: ChooseTestPerson(); break;
        case kTestPrintTag: TestPrint(); break;
        default: break;
    }
}

void Tdesigner_f::Relayout() {
    // Set before the page is read below, because the geometry handed to Layout comes from the
    // printer and depends on its orientation.
    printer_->setPageOrientation(designer_->form.Header.Orientation == kLandscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    const int width = sbox->viewport()->width();
    // A false from Layout leaves the page widget at its size and without a repaint.
    if (!designer_->Layout(QtPrinterDevice(*printer_).Page(), width)) return;
    pbox->setFixedSize(width, designer_->Geometry().pageHeight);
    pbox->update();
}

void Tdesigner_f::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Relayout();
}

void Tdesigner_f::ShowCaption() { setWindowTitle(ToQ(designer_->form.Header.Title)); }

void Tdesigner_f::NewForm() {
    if (!SaveQuestion()) return;
    designer_->NewForm();
    FormHeaderDialog();
    sbox->ensureVisible(0, 0);
}

void Tdesigner_f::OpenForm() {
    if (!SaveQuestion()) return;
    const std::optional<std::string> path = Tformopen_f(this).Choose();
    if (!path) return;
    const FormOutcome outcome = designer_->Open(*path);
    if (!outcome.ok) {
        UI().ShowMessage(FromQ(windowTitle()), outcome.message);
        return;
    }
    // The font goes from the form to the bar here; Save takes it the other way.
    fontbar->Show(designer_->toolbarFont);
    ShowCaption();
    Relayout();
}

bool Tdesigner_f::Save() {
    // SaveAs calls Save again, but sets named first, so the two cannot call each other endlessly.
    if (!designer_->named) return SaveAs();
    designer_->toolbarFont = fontbar->Font(designer_->toolbarFont);
    UI().SetBusyCursor(true);
    const FormOutcome outcome = designer_->Save();
    UI().SetBusyCursor(false);
    if (!outcome.ok) UI().ShowMessage(FromQ(windowTitle()), outcome.message);
    return outcome.ok;
}

bool Tdesigner_f::SaveAs() {
    const std::optional<std::string> name = askFileName();
    if (!name) return false;
    designer_->fileName = ProgramDir() + *name;
    designer_->named = true;
    return Save();
}

void Tdesigner_f::FormHeaderDialog() {
    Tformhead_f(this, designer_->form.Header).Edit();
    // Set whatever happened in the dialog, so a form begun with NewForm counts as modified from
    // the start.
    designer_->modified = true;
    ShowCaption();
    Relayout();
}

void Tdesigner_f::ChooseTestPerson() {
    Tpersslctall picker(this, db_, kAllPersons, testPerson);
    if (picker.exec() == QDialog::Accepted && picker.Result() > 0) testPerson = picker.Result();
}

void Tdesigner_f::TestPrint() {
    // The first test print asks for a person; later ones use the same number until another is
    // picked.
    if (testPerson == 0) ChooseTestPerson();
    tperson* person = db_.Person(testPerson);
    if (!person) return;
    // The report works from the saved file, which is loaded again below, so the current state must
    // be written first. A cancelled or failed save ends the test print.
    if (!Save()) return;
    // Record numbers start at 1 and include the count itself. Numbers without a record are
    // skipped, and the others lose the generation and ancestor number left from earlier work.
    for (int32_t n = 1; n <= db_.Persons.Count(); ++n)
        if (tperson* each = db_.Person(n)) {
            each->Generation = 0;
            each->AncestorNumber = 0;
        }
    // A separate document for the job, so the report does not work on the form being edited.
    auto form = std::make_shared<FormDocument>();
    const FormOutcome loaded = LoadFormFile(designer_->fileName, *form);
    if (!loaded.ok) {
        UI().ShowMessage(FromQ(windowTitle()), loaded.message);
        return;
    }
    tlistparm& job = Job();
    job.Items = {{"a", person, 0}};
    job.StartPerson = person;
    job.Kind = kFormReport;
    job.Scope = kStartPersonScope;
    AttachForm(job, form);
    OpenWindow(QStringLiteral("Tlistwind5_f"), this, kFormReport);
    // Released once OpenWindow returns, so that the form does not stay attached to the job for a
    // later report.
    job.Form.reset();
}

// True tells the caller it may give up the current form. Yes passes on the result of Save, so a
// save that fails or is cancelled stops the caller just as Cancel does.
bool Tdesigner_f::SaveQuestion() {
    if (!designer_->modified) return true;
    switch (UI().AskSaveChanges()) {
        case Answer::Yes: return Save();
        case Answer::No: return true;
        case Answer::Cancel: return false;
    }
    return false;
}

bool Tdesigner_f::ConfirmClose() {
    // The bounds and the font bar's choices are stored before the question, so they are kept even
    // when the user then decides to stay.
    SaveWindowBounds(this, kWindowSlot);
    Profile().SetSettingNumber(kSizeItem, fontbar->sizebox->currentIndex());
    Profile().SetSettingNumber(kFontItem, fontbar->fontbox->currentIndex());
    return SaveQuestion();
}

void Tdesigner_f::closeEvent(QCloseEvent* event) {
    // QDialog's closeEvent calls reject in its turn, so the close box passes through both methods.
    // The closing_ flag makes sure the question is asked once and not again in reject.
    if (!closing_ && !ConfirmClose()) {
        event->ignore();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

void Tdesigner_f::reject() {
    // Escape comes here without a closeEvent, so the same question has to be asked in this place
    // too.
    if (!closing_ && !ConfirmClose()) return;
    closing_ = true;
    QDialog::reject();
}

void RegisterFormDesignerWindow() {
    RegisterWindow(QStringLiteral("Tdesigner_f"), [](QWidget* owner, int) {
        Tdesigner_f window(owner, DB());
        window.exec();
    });
}

}  // namespace kinreed
