// A page recorded at the printer's resolution, as a picture or as a list of drawing steps,
// and replayed gives the very pixels that drawing it directly gives, texts included.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/paintercanvas.h"
#include "app/profile.h"
#include "reports/drawinglistpage.h"
#include "reports/picturepage.h"

namespace kinreed {
namespace {

constexpr int kDotsPerInch = 300;

// Draws through the Canvas interface alone, so the same steps can go to an image or to a
// recording. Any difference between the results then lies in the recording and its replay.
void DrawSamplePage(Canvas& canvas) {
    canvas.SetFont({"Sans", -40, 0, 0, kBlack});
    canvas.TextOut(20, 20, "Page 1 \xE6\xF8\xE5");
    canvas.SetFont({"Sans", -30, 0, kFontBold | kFontUnderline, 0x800000});
    canvas.TextOutClipped({20, 80, 150, 120}, 20, 80, "Clipped at the right");
    canvas.SetPen(CanvasPen{kBlack, 1, PenStyle::Dotted});
    canvas.MoveTo(20, 140);
    canvas.LineTo(380, 140);
    canvas.SetBrush(kSilver);
    canvas.SetPen(kBlack, 2);
    canvas.RoundRect({20, 160, 380, 240}, 50, 50);
    canvas.FillRect({40, 250, 200, 280}, PaletteRgb(13));
    canvas.SetFont({"", -20, 0, 0, kBlack});  // the default face
    canvas.TextOut(220, 250, "default");
    // Each size starts where the text above ends: size 11 at 300, 17 at 311, 23 at 328, up to 47
    // at 456, which still fits the page's 520 rows.
    for (int size = 11, y = 300; size < 50; y += size, size += 6) {
        canvas.SetFont({"Serif", -size, 0, static_cast<uint8_t>(size % 2 ? kFontItalic : 0), kBlack});
        canvas.TextOut(20 + size, y, "Size " + std::to_string(size));
    }
}

QImage BlankPage() {
    QImage image(400, 520, QImage::Format_RGB32);
    // QImage wants dots per metre: 300 / 0.0254 is 11811.02, and adding a half before the cast
    // rounds it to 11811.
    image.setDotsPerMeterX(static_cast<int>(kDotsPerInch / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(kDotsPerInch / 0.0254 + 0.5));
    image.fill(Qt::white);
    return image;
}

QImage DirectDrawing() {
    QImage direct = BlankPage();
    {
        // The inner block ends the painter before the image is handed back.
        QPainter painter(&direct);
        PainterCanvas canvas(painter);
        DrawSamplePage(canvas);
    }
    return direct;
}

template <class Page>
QImage Played(const Page& page) {
    QImage played = BlankPage();
    {
        QPainter painter(&played);
        page.Play(painter);
    }
    return played;
}

// Page may be any class that is built from two resolutions and offers Open, Close and Play. Close
// comes before the replay, as the recording has to be finished first.
template <class Page>
void ExpectReplayEqualsTheDirectDrawing() {
    const QImage direct = DirectDrawing();
    Page page(kDotsPerInch, kDotsPerInch);
    Canvas& recorded = page.Open();
    EXPECT_EQ(recorded.PixelsPerInch(), kDotsPerInch);
    DrawSamplePage(recorded);
    page.Close();
    // Guards the comparison that follows: two blank images would be equal as well.
    EXPECT_NE(direct, BlankPage());
    EXPECT_EQ(Played(page), direct);

    page.Open();  // a new recording starts empty
    page.Close();
    EXPECT_EQ(Played(page), BlankPage());
}

TEST(PrintedPictureTest, ReplayedPictureEqualsTheDirectDrawing) { ExpectReplayEqualsTheDirectDrawing<PicturePage>(); }

TEST(PrintedPictureTest, ReplayedDrawingStepsEqualTheDirectDrawing) {
    ExpectReplayEqualsTheDirectDrawing<DrawingListPage>();
}

}  // namespace
}  // namespace kinreed
