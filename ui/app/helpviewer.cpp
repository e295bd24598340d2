/*
 * Shows topics of one help file in a non-modal browser window. Windows carry their topic number as
 * a dynamic property, which HelpContextOf looks up from a widget, and ShowHelpTopic turns a number
 * into an address within the file. The file path and the pointer to the open viewer are shared by
 * these functions, so SetHelpFile has to run before help is asked for.
 */
#include "app/helpviewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/langtext.h"
#include "app/userinterface.h"
#include "app/langcontrols.h"

namespace kinreed {

namespace {

constexpr const char* kHelpContextProperty = "kinreedHelpContext";
constexpr int kHelpText = 477, kContentsText = 633, kCloseText = 460, kHelpFileMissingText = 1691;
constexpr int kHelpWidth = 620, kHelpHeight = 520;

std::string helpFile;
// QPointer becomes null by itself when the viewer is deleted, which WA_DeleteOnClose brings about
// on closing.
QPointer<HelpViewer> openViewer;

QUrl TopicUrl(int context) {
    QUrl url = QUrl::fromLocalFile(PathToQ(helpFile));
    // Context 36 leads to the anchor "topic-36" in the help file.
    url.setFragment(QStringLiteral("topic-%1").arg(context));
    return url;
}

}  // namespace

void SetHelpFile(const std::string& path) { helpFile = path; }

const std::string& HelpFile() { return helpFile; }

void SetHelpContext(QWidget* window, int context) { window->setProperty(kHelpContextProperty, context); }

int HelpContextOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property(kHelpContextProperty);
        // An unset property gives an invalid value, so a context explicitly set to 0 still ends
        // the search.
        if (context.isValid()) return context.toInt();
        // The search stops at the window itself, so a dialog without a topic does not take over
        // that of its owner; the result is then 0, the topic the contents button shows.
        if (widget->isWindow()) break;
    }
    return 0;
}

HelpViewer::HelpViewer(QWidget* owner) : QDialog(owner), browser(new QTextBrowser(this)) {
    setWindowTitle(PlainCaption(LangQ(kHelpText)));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    browser->setOpenLinks(true);

    auto* contents = new TLangButton(kContentsText, this);
    auto* close = new TLangButton(kCloseText, this);
    connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(0); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addLayout(buttons);
    resize(kHelpWidth, kHelpHeight);
}

void HelpViewer::ShowTopic(int context) { browser->setSource(TopicUrl(context)); }

HelpViewer* ShowHelpTopic(int context) {
    if (!QFileInfo::exists(PathToQ(helpFile))) {
        UI().ShowMessage(LangText(48), LangText(kHelpFileMissingText) + " " + helpFile);
        return nullptr;
    }
    // A modal dialog blocks windows that are not its children, so it is preferred as owner to keep
    // the help usable.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    // When help is asked for from the viewer itself, its present owner is kept, as a widget cannot
    // be its own parent.
    if (owner && owner == openViewer) owner = openViewer->parentWidget();
    if (openViewer && openViewer->parentWidget() != owner) openViewer->close();
    if (!openViewer) openViewer = new HelpViewer(owner);
    openViewer->ShowTopic(context);
    openViewer->show();
    openViewer->raise();
    openViewer->activateWindow();
    return openViewer;
}

}  // namespace kinreed
