/*
 * The common base of the GEDCOM dialogs. Its constructor creates the mapping box and the help and
 * exit buttons and shows the stored mapping, but places nothing. A derived class creates its own
 * widgets first and then calls Arrange once, which puts everything into the window's layout.
 */
#include "exchange/gedcomwindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/helpviewer.h"
#include "exchange/gedcommappingbox.h"

namespace kinreed {

namespace {

constexpr int kTagExit = 460, kTagHelp = 85;
constexpr int kWidth = 860, kHeight = 560, kChoicesWidth = 380;

}  // namespace

TGedcomWindow::TGedcomWindow(QWidget* owner, const DatabaseHeader& header, int captionText, int mappingText,
                             int helpContext)
    : QDialog(owner),
      mapping(new TGedcomMappingBox(mappingText, header, this)),
      helpbut(new TLangButton(kTagHelp, this)),
      exitbut(new TLangButton(kTagExit, this)) {
    setWindowTitle(PlainCaption(LangQ(captionText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    SetHelpContext(this, helpContext);
    mapping->ShowStoredMapping();
    connect(helpbut, &QPushButton::clicked, this, [helpContext] { ShowHelpTopic(helpContext); });
    connect(exitbut, &QPushButton::clicked, this, &QDialog::accept);
}

void TGedcomWindow::Arrange(std::initializer_list<QWidget*> choices, QWidget* wide, QHBoxLayout* buttons) {
    // A layout has no fixed width of its own, so the choices sit in a widget that can be given
    // one; the wide part takes all extra width.
    auto* column = new QWidget(this);
    auto* left = new QVBoxLayout(column);
    left->setContentsMargins(0, 0, 0, 0);
    for (QWidget* choice : choices) left->addWidget(choice);
    left->addWidget(mapping);
    left->addStretch();
    column->setFixedWidth(kChoicesWidth);
    auto* body = new QHBoxLayout;
    body->addWidget(column);
    body->addWidget(wide, 1);

    buttons->addWidget(helpbut);
    buttons->addWidget(exitbut);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // Enter in a box must not start an export or an import.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
    resize(kWidth, kHeight);
}

// accept, reject and closing the window all pass through here, so one override is enough to store
// the mapping. It is stored even when the dialog is cancelled.
void TGedcomWindow::done(int result) {
    mapping->StoreMapping();
    QDialog::done(result);
}

}  // namespace kinreed
