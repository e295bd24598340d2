// The program's side of the picture library: loading, commands, drawing and the picture window.
#include <QFile>
#include <QFrame>
#include <QPrinter>
#include <QScreen>

#include "app/langtext.h"
#include "app/qtext.h"
#include "picture_fixture.h"
#include "entry/pictshow.h"
#include "entry/picturebox.h"
#include "entry/picturedrawing.h"
#include "entry/picturelibrary.h"
#include "window_driver.h"

namespace xpict::test {
namespace {

// Checks the program's functions around the picture library: loading it, sending it commands,
// drawing with its help and showing a picture window. Pictures are put in by the fixture, which
// calls paction directly, and are then used through the kinreed functions, so both sides have to
// see the same XPICT_FOLDER. The loaded library, the language and PictureParameters() are shared
// by the whole process. A test that unloads the library or changes the language therefore needs
// the old state back afterwards.
const std::string kProgramDir = KINREED_PROGRAM_DIR "/";

class ProgramSideTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(kinreed::LoadPictureLibrary(kProgramDir));
    }
    // Loads the library again, since a test may have left the process without it.
    void TearDown() override { kinreed::LoadPictureLibrary(kProgramDir); }

    static QImage WhiteCanvas() {
        QImage canvas(120, 120, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        return canvas;
    }

    // Whether the PDF holds a picture.
    static bool PdfHoldsPicture(const QString& pdf, int number) {
        // Prints one page and searches the raw bytes of the PDF for the entry that marks an image
        // object. What DrawPicture answers plays no part: only the written file counts.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPainter canvas(&printer);
        kinreed::DrawPicture(canvas, number, QRect(100, 100, 1500, 1500));
        // Ending the painter completes the PDF, so it must happen before the file is read.
        canvas.end();
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("/Subtype /Image");
    }
};

TEST_F(ProgramSideTest, WithoutLibraryNothingIsDoneAndNothingBreaks) {
    // The picture really exists, so the refusals below can come only from the library not being
    // loaded.
    const int number = Register(MakePicture("p.png", 40, 20).toStdString(), 'F');
    QTemporaryDir empty;
    // The failed load also drops the library that SetUp had loaded.
    EXPECT_FALSE(kinreed::LoadPictureLibrary(empty.path().toStdString()));
    EXPECT_FALSE(kinreed::PictureLibraryLoaded());

    QWidget mainWindow;
    for (int operation : {1, 3, 4, 12})
        EXPECT_FALSE(kinreed::PictureCommand(operation, &mainWindow)) << operation;
    EXPECT_EQ(kinreed::PictureCategory(number), 0);
    QImage image = WhiteCanvas();
    QPainter canvas(&image);
    EXPECT_FALSE(kinreed::DrawPicture(canvas, number, QRect(10, 10, 100, 100)));
    canvas.end();
    EXPECT_EQ(image, WhiteCanvas());
    kinreed::Tpictshow_f window(number, nullptr);
    EXPECT_EQ(window.windowTitle(), kinreed::LangQ(203));
}

TEST_F(ProgramSideTest, DrawingStretchesThePictureIntoTheRectangle) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    QImage image = WhiteCanvas();
    QPainter canvas(&image);
    // QRect takes a width and a height, unlike the block's box with its right and bottom. This is
    // the square from 10 to 110, in which the picture fills rows 35 to 85.
    ASSERT_TRUE(kinreed::DrawPicture(canvas, number, QRect(10, 10, 100, 100)));
    canvas.end();
    EXPECT_TRUE(SameColour(image.pixel(35, 60), Qt::red));
    EXPECT_TRUE(SameColour(image.pixel(85, 60), Qt::blue));
    EXPECT_TRUE(SameColour(image.pixel(60, 30), Qt::white)) << "the picture keeps its proportions";
    EXPECT_TRUE(SameColour(image.pixel(60, 100), Qt::white));
}

TEST_F(ProgramSideTest, DrawingReachesPrinterCanvas) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    EXPECT_TRUE(PdfHoldsPicture(sources.filePath("with.pdf"), number));
    // The page for an unknown number is the counter-check: without it, the searched entry might be
    // found in any PDF.
    EXPECT_FALSE(PdfHoldsPicture(sources.filePath("without.pdf"), number + 1));
}

TEST_F(ProgramSideTest, CommandsUseTheOwnerAndForgetIt) {
    const int first = RegisterFile(MakePicture("a.png", 8, 8));
    const int last = RegisterFile(MakePicture("b.png", 8, 8));
    QWidget mainWindow;
    const QWidget* parent = nullptr;
    // The command below does not return until its window closes, so the action has to be set up
    // first and runs inside the command. The timer must stay in a variable, because dropping it
    // cancels the wait.
    auto driver = OnNextWindow([&](QWidget* mosaic) {
        parent = mosaic->parentWidget();
        Select(mosaic, last);
        Click(mosaic, "choose");
    });
    // Starting from the other picture makes sure that finding `last` afterwards is the result of
    // the choice.
    kinreed::PictureParameters().Number = first;
    ASSERT_TRUE(kinreed::PictureCommand(4, &mainWindow));
    EXPECT_EQ(parent, &mainWindow);
    EXPECT_EQ(kinreed::PictureParameters().Number, last);
    // The parameters outlive this test and mainWindow does not, so no pointer to it may stay
    // behind.
    EXPECT_EQ(kinreed::PictureParameters().Owner, nullptr);
}

TEST_F(ProgramSideTest, LanguageCommandHandsOverTheLanguageCode) {
    ASSERT_TRUE(kinreed::LoadLanguageFile(kProgramDir + "k6deutsch.lan"));
    ASSERT_EQ(kinreed::LanguageCode(), "deutsch");
    // Loading a language file changes the program's texts only. Command 12 passes the code on to
    // the library, whose window title then shows whether it arrived.
    EXPECT_TRUE(kinreed::PictureCommand(12, nullptr));
    QString title;
    auto driver = OnNextWindow([&](QWidget* window) {
        title = window->windowTitle();
        window->close();
    });
    QWidget mainWindow;
    EXPECT_FALSE(kinreed::PictureCommand(1, &mainWindow)) << "closed without a picture";
    EXPECT_EQ(title, "Neues Bild");

    // Sets both the program and the library back to English for the tests that follow.
    ASSERT_TRUE(kinreed::LoadLanguageFile(kProgramDir + "k6englis.lan"));
    EXPECT_TRUE(kinreed::PictureCommand(12, nullptr));
}

TEST_F(ProgramSideTest, CategoryOfAPicture) {
    const int number = Register(MakePicture("p.png", 8, 8).toStdString(), 'F');
    EXPECT_EQ(kinreed::PictureCategory(number), 'F');
    EXPECT_EQ(kinreed::PictureCategory(number + 1), 0);
}

TEST_F(ProgramSideTest, PictureWindowFitsThePicture) {
    const int number = Register(MakePicture("p.png", 140, 60).toStdString() + "|Garden");
    kinreed::Tpictshow_f window(number, nullptr);
    EXPECT_EQ(window.windowTitle(), "Garden");
    EXPECT_EQ(window.Panel1->size(), QSize(150, 70));
    // The panel adds 10 to each side of the picture, and the window adds 30 and 50 to the panel:
    // 140 + 10 + 30 = 180 and 60 + 10 + 50 = 120.
    EXPECT_EQ(window.size(), QSize(180, 120));
    // Sample points are taken as fractions of the grabbed image, whose pixel size can differ from
    // the widget's on a scaled display.
    const QImage shown = window.pbox->grab().toImage();
    EXPECT_TRUE(SameColour(shown.pixel(shown.width() / 4, shown.height() / 2), Qt::red));
    EXPECT_TRUE(SameColour(shown.pixel(shown.width() * 3 / 4, shown.height() / 2), Qt::blue));

    const int large = RegisterFile(MakePicture("large.png", 1200, 1000));
    kinreed::Tpictshow_f limited(large, nullptr);
    // Unlimited, this window would be 1240 by 1060. The checks compare with the actual screen, so
    // they hold for whatever size the platform reports.
    const QSize screen = limited.screen()->availableGeometry().size();
    EXPECT_LE(limited.width(), screen.width());
    EXPECT_LE(limited.height(), screen.height());
    EXPECT_EQ(limited.Panel1->size(), limited.size() - QSize(30, 50)) << "the panel shrinks with the window";
}

}  // namespace
}  // namespace xpict::test
