/*
 * Shows the container's first chart, fitted to the window, and exports its second one as a picture
 * or a page. The window holds no figures: the container must have been filled with SetChart
 * before, and a paint or export draws what it then holds. Both exports build the whole result in
 * memory and hand it to WriteExport, which writes the file and reports a failure. The window's
 * bounds go through one slot, read in the constructor and stored in the destructor.
 */
#include "tools/chartwindow.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QVBoxLayout>

#include "app/langtext.h"
#include "app/qtext.h"
#include "app/userinterface.h"
#include "app/windowbounds.h"
#include "data/wholefile.h"
#include "tools/chartcontainer.h"

namespace kinreed {

namespace {

constexpr int kWindowSlot = 2;
constexpr int kCloseTag = 460, kPngTag = 2300, kPdfTag = 2301, kCannotWriteText = 2302, kInformationText = 48;
constexpr int kPictureWidth = 1200, kPictureHeight = 800;
// A landscape A4 page holds the chart as laid out for a window of this size.
constexpr qreal kPageLayoutWidth = 1100, kPageLayoutHeight = 778;
constexpr int kPdfResolution = 300;

// Paints the container's first chart over its whole area.
class ChartBox : public QWidget {
public:
    ChartBox(Tcontainer_f& container, QWidget* parent) : QWidget(parent), container_(container) {
        setMinimumSize(320, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        setCursor(Qt::WaitCursor);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // chart1 is read at each paint, because SetChart replaces the chart objects. Without a
        // layout size the chart is laid out at the widget's size, so a larger window gives it more
        // room and not larger text.
        container_.DrawChart(container_.chart1, painter, rect());
        unsetCursor();
    }

private:
    Tcontainer_f& container_;
};

}  // namespace

Tstatshow5_f::Tstatshow5_f(QWidget* owner, Tcontainer_f& container, const QString& title)
    : QDialog(owner),
      pbox(new ChartBox(container, this)),
      exitbut(new TLangSpeedButton(kCloseTag, this)),
      pngbut(new TLangSpeedButton(kPngTag, this)),
      pdfbut(new TLangSpeedButton(kPdfTag, this)),
      container_(container) {
    setWindowTitle(title);
    auto* tools = new QHBoxLayout;
    for (QWidget* button : std::initializer_list<QWidget*>{exitbut, pngbut, pdfbut}) tools->addWidget(button);
    tools->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(pbox, 1);
    resize(800, 560);
    // Comes after resize, so that restored bounds win over the default size.
    RestoreWindowBounds(this, kWindowSlot);

    connect(exitbut, &QToolButton::clicked, this, &QDialog::accept);
    connect(pngbut, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.png"));
        if (!path.isEmpty()) ExportPng(path);
    });
    connect(pdfbut, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("*.pdf"));
        if (!path.isEmpty()) ExportPdf(path);
    });
}

Tstatshow5_f::~Tstatshow5_f() { SaveWindowBounds(this, kWindowSlot); }

bool Tstatshow5_f::ExportPng(const QString& path) {
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the fill settles those the chart does not paint.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        container_.DrawChart(container_.chart2, painter, QRectF(picture.rect()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return WriteExport(path, bytes);
}

bool Tstatshow5_f::ExportPdf(const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter is destroyed before the writer, in reverse order of declaration, and the PDF
        // is complete only once it has ended: bytes may be used only after this block.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(kPdfResolution);
        pdf.setTitle(windowTitle());
        QPainter painter(&pdf);
        // Laid out at the page's thousands of dots, the chart would get tiny text; laid out 1100
        // wide and scaled up, it keeps the proportions of a window.
        container_.DrawChart(container_.chart2, painter, QRectF(0, 0, pdf.width(), pdf.height()),
                             QSizeF(kPageLayoutWidth, kPageLayoutHeight));
    }
    return WriteExport(path, bytes);
}

bool Tstatshow5_f::WriteExport(const QString& path, const QByteArray& bytes) {
    // Empty bytes count as a failure and leave the path untouched, since && then skips the write.
    if (!bytes.isEmpty() && WriteFileDurably(PathFromQ(path), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
        return true;
    UI().ShowMessage(LangText(kInformationText), LangText(kCannotWriteText) + " " + FromQ(path));
    return false;
}

}  // namespace kinreed
