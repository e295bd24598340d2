/*
 * Edits the font and template of a long text, with a list of field codes to insert. The list is
 * built from language texts that carry a two-character code, and inserting writes that code
 * between backslashes at the cursor. Edit stores font and template however the window is closed.
 */
#include "designer/frmloned.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "app/langtext.h"
#include "app/qtext.h"
#include "designer/formobjects.h"

namespace kinreed {

namespace {
constexpr int kCaptionText = 1240, kInsertText = 1241, kCloseText = 460, kHelpText = 85, kHelpContext = 156;
constexpr int kMaxTemplate = 31999;
constexpr int kListedLength = 50;
// Ranges of text numbers, both ends included.
constexpr std::pair<int, int> kFieldTexts[] = {{336, 350}, {357, 367}, {393, 396}, {402, 403}};
}  // namespace

Tfrmloned_f::Tfrmloned_f(QWidget* owner, tlongobject& text) : QDialog(owner), text_(text) {
    setWindowTitle(PlainCaption(LangQ(kCaptionText)));
    SetHelpContext(this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    fontbar = new FormFontBar(FormFontBar::kRelative, this);
    fontbar->Show(text.Font);
    layout->addWidget(fontbar);
    auto* middle = new QHBoxLayout;
    Memo = new QPlainTextEdit(this);
    Memo->setPlainText(LinesToQ(text.Template()));
    middle->addWidget(Memo, 2);
    list = new QListWidget(this);
    for (const auto& [from, to] : kFieldTexts)
        for (int n = from; n <= to; ++n) {
            const std::string entry = LangText(n);
            // Characters 1 and 2 are the code and the name starts at 3, so "xABName" is listed as
            // "(AB) Name". Shorter texts have no name, and substr(3) would throw on fewer than
            // three characters.
            if (entry.size() < 4) continue;
            const QString shown = QStringLiteral("(%1) %2").arg(ToQ(entry.substr(1, 2)), ToQ(entry.substr(3)));
            auto* item = new QListWidgetItem(shown.left(kListedLength), list);
            // The bare code is kept apart from the shown text, so inserting does not have to take
            // it out of the brackets again.
            item->setData(Qt::UserRole, ToQ(entry.substr(1, 2)));
        }
    list->sortItems();
    middle->addWidget(list, 1);
    layout->addLayout(middle);
    auto* buttons = new QHBoxLayout;
    insertbut = new TLangButton(kInsertText, this);
    slutbut = new TLangButton(kCloseText, this);
    helpbut = new TLangButton(kHelpText, this);
    buttons->addWidget(insertbut);
    buttons->addStretch();
    buttons->addWidget(slutbut);
    buttons->addWidget(helpbut);
    layout->addLayout(buttons);
    connect(insertbut, &QPushButton::clicked, this, &Tfrmloned_f::insertbutClick);
    connect(list, &QListWidget::itemDoubleClicked, this, &Tfrmloned_f::insertbutClick);
    connect(slutbut, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpbut, &QPushButton::clicked, this, [] { ShowHelpTopic(kHelpContext); });
    resize(640, 360);
}

void Tfrmloned_f::insertbutClick() {
    const QListWidgetItem* item = list->currentItem();
    if (!item) return;
    // Code AB goes in as \AB\, replacing any selected text.
    Memo->insertPlainText(QStringLiteral("\\%1\\").arg(item->data(Qt::UserRole).toString()));
    // Gives the keyboard back to the text, so typing continues after the inserted field.
    Memo->setFocus();
}

bool Tfrmloned_f::Edit() {
    exec();
    // The bar has no alignment buttons here, so passing the old font as the base keeps the
    // alignment.
    text_.Font = fontbar->Font(text_.Font);
    // Longer templates are cut to kMaxTemplate without a message.
    text_.SetTemplate(LinesFromQ(Memo->toPlainText()).substr(0, kMaxTemplate));
    return true;
}

}  // namespace kinreed
