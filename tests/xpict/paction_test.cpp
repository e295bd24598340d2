// The picture library's operations through its entry.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "picture_fixture.h"

namespace xpict::test {
namespace {

using PactionTest = PictureTest;

// Tests the picture library through its single entry. Each test fills a PictureBlock, lets the
// fixture's Call set the operation and run paction, then reads the results out of the same block.
// Answer 1 means done, and refusals are checked as "not 1". The fixture points XPICT_FOLDER at a
// fresh folder before each test, so numbering starts anew, and a test may switch folders midway
// with UseFolder. Pictures are registered first, because the other operations work on the number
// that registration gives back.
TEST_F(PactionTest, RegisteredFileIsCopiedAndDescribed) {
    const QString file = MakePicture("anna.png", 40, 20);
    // The text is file, description and year, split by bars. Register turns any answer but 1 into
    // 0, so 0 means the library refused.
    EXPECT_EQ(Register("|Anna Berg|1901", 'F'), 0) << "an empty file name registers nothing";

    const int added = Register(file.toStdString() + "|Anna Berg|1901", 'F');
    ASSERT_GT(added, 0);
    const PictureBlock described = Describe(added);
    // Describe sets Operation to 0 on a refusal, so finding 6 here proves the call succeeded
    // before the other fields are compared.
    ASSERT_EQ(described.Operation, 6);
    EXPECT_EQ(BlockText(described), "Anna Berg");
    EXPECT_EQ(BlockCategory(described), 'F');
    EXPECT_EQ(described.Kind, 2);
    EXPECT_EQ(described.Width, 40);
    EXPECT_EQ(described.Height, 20);
    EXPECT_EQ(described.Size, QFileInfo(file).size());

    // The library keeps its own copy: the original may go.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(Describe(added).Width, 40);
    PictureBlock graphic;
    graphic.Number = added;
    ASSERT_EQ(Call(graphic, 7), 1);
    EXPECT_EQ(graphic.Graphic->size(), QSize(40, 20));
}

TEST_F(PactionTest, RegistrationTextGivesDescriptionAndYear) {
    const std::string file = MakePicture("Hof Linden.png", 8, 8).toStdString();
    struct Case {
        std::string text;
        std::string description;
    };
    // Every case registers the same source file again and must get a number of its own. The third
    // case shows that blanks around the description are dropped: " Farm at Linden " comes back as
    // "Farm at Linden". When adding cases, mind that a hex escape swallows following hex digits,
    // so a letter from a to f right after one needs a split literal.
    const Case cases[] = {
        {file, "Hof Linden"},                 // the file's name stands in
        {file + "|Farm", "Farm"},
        {file + "| Farm at Linden |1850", "Farm at Linden"},
        {file + "|M\xFCller \x80|0", "M\xFCller \x80"},  // Windows-1252 both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int number = Register(c.text);
        ASSERT_GT(number, 0);
        EXPECT_EQ(BlockText(Describe(number)), c.description);
    }
}

TEST_F(PactionTest, ConversionAddsBitmapFromWorkingFolder) {
    PictureBlock folder;
    ASSERT_EQ(Call(folder, 8), 1);
    const QString working = QString::fromStdString(BlockText(folder));
    // The folder's text ends in a slash, which lets a caller append a file name directly, as is
    // done with krtemp.bmp below.
    EXPECT_EQ(working, QDir(library.path()).absolutePath() + "/");

    QImage bitmap(30, 60, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    ASSERT_TRUE(bitmap.save(working + "krtemp.bmp"));
    // The name carries no folder, so the library has to look for it in its working folder.
    const int number = Register("krtemp.bmp|Karl Ahrens|1850", 'B');
    ASSERT_GT(number, 0);
    const PictureBlock described = Describe(number);
    EXPECT_EQ(BlockText(described), "Karl Ahrens");
    EXPECT_EQ(BlockCategory(described), 'B');
    EXPECT_EQ(described.Kind, 3);
    EXPECT_EQ(QSize(described.Width, described.Height), QSize(30, 60));

    // The converter overwrites its temporary file for the next picture; the first stays.
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save(working + "krtemp.bmp"));
    const int second = Register("krtemp.bmp|Eva Ahrens");
    ASSERT_GT(second, number);
    PictureBlock first;
    first.Number = number;
    ASSERT_EQ(Call(first, 7), 1);
    // The point 15, 30 is the middle of the 30 by 60 bitmap. Green there shows that the first
    // number still has its own pixels, although the file it came from is now red.
    EXPECT_TRUE(SameColour(first.Graphic->pixel(15, 30), Qt::green));
}

TEST_F(PactionTest, WorkingFolderFollowsSettingAndMustFitTheText) {
    QTemporaryDir other;
    UseFolder(other.path());
    PictureBlock block;
    ASSERT_EQ(Call(block, 8), 1);
    EXPECT_EQ(QString::fromStdString(BlockText(block)), QDir(other.path()).absolutePath() + "/");

    // Ninety characters on top of the temporary path make the folder too long for the block's
    // text. A refusal has to leave that text whole rather than cut it short, hence the known word
    // put in beforehand.
    const QString deep = other.filePath(QString(90, 'd'));
    UseFolder(deep);
    SetBlockText(block, "unchanged");
    EXPECT_NE(Call(block, 8), 1);
    EXPECT_EQ(BlockText(block), "unchanged");
}

TEST_F(PactionTest, CategoryLetter) {
    const QString file = MakePicture("p.png", 4, 4);
    // The same file is registered twice with different categories, so the category must belong to
    // the number and not to the file. The sign '+' counts as a category just like a letter.
    const int portrait = Register(file.toStdString(), '+');
    const int document = Register(file.toStdString(), 'D');
    PictureBlock block;
    block.Number = portrait;
    ASSERT_EQ(Call(block, 10), 1);
    EXPECT_EQ(BlockCategory(block), '+');
    block.Number = document;
    ASSERT_EQ(Call(block, 10), 1);
    EXPECT_EQ(BlockCategory(block), 'D');
}

TEST_F(PactionTest, MissingNumberAnswersNotOneAndLeavesBlock) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    ASSERT_GT(number, 0);
    QImage canvasImage(50, 50, QImage::Format_RGB32);
    canvasImage.fill(Qt::white);
    QPainter canvas(&canvasImage);
    const QString target = sources.filePath("out.jpg");

    // Zero, a negative number, the first number after the only registered one and one far beyond.
    // The third catches a bound that is off by one.
    for (int missing : {0, -3, number + 1, 999999}) {
        for (int operation : {1, 5, 6, 7, 10, 13, 14}) {
            SCOPED_TRACE(testing::Message() << "number " << missing << ", operation " << operation);
            // The block gets a canvas, a box and a target path, so that the operations which need
            // them have only the number to object to. The text, category and box double as marks
            // that must survive the refusal.
            PictureBlock block;
            block.Number = missing;
            block.Mode = 1;
            block.Canvas = &canvas;
            block.Rect = {1, 2, 30, 40};
            SetBlockText(block, target.toStdString());
            SetBlockCategory(block, 'x');
            EXPECT_NE(Call(block, operation), 1);
            EXPECT_EQ(BlockText(block), target.toStdString());
            EXPECT_EQ(BlockCategory(block), 'x');
            EXPECT_EQ(block.Rect.Right, 30);
            EXPECT_EQ(block.Graphic, nullptr);
            EXPECT_EQ(block.Width, 0);
        }
    }
    canvas.end();
    // The point 25, 25 lies where a 40 by 20 picture fitted into this box would land (about rows
    // 14 to 28), so a stray drawing by operation 5 would show here.
    EXPECT_EQ(canvasImage.pixel(25, 25), QColor(Qt::white).rgb());
    EXPECT_FALSE(QFile::exists(target));
    // The number is a registered one this time, so only the operation can be the reason for the
    // refusal.
    for (int unknown : {0, 2, 9, 15, -1}) {
        PictureBlock block;
        block.Number = number;
        EXPECT_NE(Call(block, unknown), 1) << unknown;
    }
    EXPECT_EQ(paction(nullptr), 0);
    // The library goes on working.
    EXPECT_EQ(Describe(number).Width, 40);
}

TEST_F(PactionTest, FitBoxKeepsProportionsAndCentres) {
    const int wide = RegisterFile(MakePicture("wide.png", 40, 20));
    const int tall = RegisterFile(MakePicture("tall.png", 20, 40));
    struct Case {
        int number;
        PictureRect box;
        PictureRect fitted;
    };
    // Boxes are left, top, right, bottom. The first case scales 40 by 20 by 2.5 to 100 by 50 and
    // halves the 50 spare rows, giving top 25 and bottom 75. In the fourth, 20 by 40 scales by
    // 0.75 to 15 by 30. Of the 85 spare columns 42 go to the left, so it runs from -8 to 7 and the
    // odd column stays on the right.
    const Case cases[] = {
        {wide, {0, 0, 100, 100}, {0, 25, 100, 75}},
        {wide, {10, 10, 30, 110}, {10, 55, 30, 65}},
        {tall, {0, 0, 100, 100}, {25, 0, 75, 100}},
        {tall, {-50, 20, 50, 50}, {-8, 20, 7, 50}},
        {wide, {0, 0, 4, 2}, {0, 0, 4, 2}},
        {wide, {0, 0, 400, 200}, {0, 0, 400, 200}},  // enlarged to fill
    };
    for (const Case& c : cases) {
        PictureBlock block;
        block.Number = c.number;
        block.Rect = c.box;
        ASSERT_EQ(Call(block, 13), 1);
        EXPECT_EQ(block.Rect.Left, c.fitted.Left);
        EXPECT_EQ(block.Rect.Top, c.fitted.Top);
        EXPECT_EQ(block.Rect.Right, c.fitted.Right);
        EXPECT_EQ(block.Rect.Bottom, c.fitted.Bottom);
    }
    PictureBlock empty;
    empty.Number = wide;
    // Left equals right, so the box has no width to fit into. The call must refuse and leave the
    // box as it was.
    empty.Rect = {10, 10, 10, 50};
    EXPECT_NE(Call(empty, 13), 1);
    EXPECT_EQ(empty.Rect.Bottom, 50);
}

TEST_F(PactionTest, DrawsIntoTheFittedBox) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    QImage canvasImage(120, 120, QImage::Format_RGB32);
    canvasImage.fill(Qt::white);
    QPainter canvas(&canvasImage);
    PictureBlock block;
    block.Number = number;
    block.Canvas = &canvas;
    block.Rect = {10, 10, 110, 110};
    ASSERT_EQ(Call(block, 5), 1);
    canvas.end();
    // Fitted box: 10, 35 to 110, 85.
    EXPECT_TRUE(SameColour(canvasImage.pixel(35, 60), Qt::red));
    EXPECT_TRUE(SameColour(canvasImage.pixel(85, 60), Qt::blue));
    // Rows 30 and 90 are inside the requested box but outside the fitted one, so white there
    // proves the picture was not stretched to fill it. Column 5 is outside both.
    EXPECT_TRUE(SameColour(canvasImage.pixel(60, 30), Qt::white));
    EXPECT_TRUE(SameColour(canvasImage.pixel(60, 90), Qt::white));
    EXPECT_TRUE(SameColour(canvasImage.pixel(5, 60), Qt::white));

    // The copy still points to the same painter object, which exists but is no longer active.
    PictureBlock inactive = block;
    EXPECT_NE(Call(inactive, 5), 1) << "a painter that has ended draws nothing";
}

TEST_F(PactionTest, GraphicHasTheWantedSizeWithThePictureCentred) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    PictureBlock block;
    block.Number = number;
    block.Rect = {0, 0, 100, 100};
    ASSERT_EQ(Call(block, 7), 1);
    ASSERT_NE(block.Graphic, nullptr);
    const QImage& graphic = *block.Graphic;
    EXPECT_EQ(graphic.size(), QSize(100, 100));
    // The 40 by 20 picture becomes 100 by 50 and fills rows 25 to 75. Row 10 is in the margin
    // above it, which must be transparent and not white.
    EXPECT_EQ(qAlpha(graphic.pixel(50, 10)), 0);
    EXPECT_TRUE(SameColour(graphic.pixel(25, 50), Qt::red));
    EXPECT_TRUE(SameColour(graphic.pixel(75, 50), Qt::blue));

    block.Rect = {};
    ASSERT_EQ(Call(block, 7), 1);
    EXPECT_EQ(block.Graphic->size(), QSize(40, 20)) << "no wanted size: the picture's own";

    block.Rect = {0, 0, 20000, 10000};
    ASSERT_EQ(Call(block, 7), 1);
    // The longer side is held to 4096. The factor 4096 / 20000 = 0.2048 turns the height of 10000
    // into 2048.
    EXPECT_EQ(block.Graphic->size(), QSize(4096, 2048)) << "a poster-sized box keeps its proportions";
}

TEST_F(PactionTest, ExportsJpegWithinLimits) {
    const int number = RegisterFile(MakePicture("p.png", 40, 20));
    struct Case {
        int width, height;
        QSize written;
    };
    // Width and height are upper limits, and 0 leaves that side free. With 0 by 5 the factor is 5
    // / 20, so 40 by 20 becomes 10 by 5. With 20 by 20 the width decides, giving 20 by 10.
    const Case cases[] = {
        {0, 0, {40, 20}},
        {20, 0, {20, 10}},
        {0, 5, {10, 5}},
        {20, 20, {20, 10}},
        {100, 100, {40, 20}},  // never enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const QString target = sources.filePath(QString("export-%1-%2.jpg").arg(c.width).arg(c.height));
        PictureBlock block;
        block.Number = number;
        block.Width = c.width;
        block.Height = c.height;
        SetBlockText(block, target.toStdString());
        ASSERT_EQ(Call(block, 14), 1);
        QImageReader written(target);
        // The format has to be asked for before read(), because the reader reports none once the
        // only image has been taken.
        EXPECT_EQ(written.format(), "jpeg");
        const QImage image = written.read();
        EXPECT_EQ(image.size(), c.written);
        // A quarter across and half way down is inside the red half at each size. JPEG changes
        // colours slightly, which SameColour allows for by accepting differences below 16 in a
        // channel.
        EXPECT_TRUE(SameColour(image.pixel(c.written.width() / 4, c.written.height() / 2), Qt::red));
    }
}

TEST_F(PactionTest, DocumentsAreKeptWithAnIcon) {
    QFile letter(sources.filePath("letter.txt"));
    ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
    // Twelve characters and the two of the line end make the 14 bytes expected below. The file is
    // opened without text mode, so the line end is written as it stands on every platform.
    letter.write("Dear cousin,\r\n");
    letter.close();
    const int number = RegisterFile(letter.fileName());
    ASSERT_GT(number, 0);
    const PictureBlock described = Describe(number);
    EXPECT_EQ(described.Kind, 10);
    EXPECT_EQ(described.Size, 14);
    // The icon's size is not fixed here: it only has to be present and square.
    EXPECT_GT(described.Width, 0);
    EXPECT_EQ(described.Width, described.Height);

    PictureBlock graphic;
    graphic.Number = number;
    ASSERT_EQ(Call(graphic, 7), 1);
    EXPECT_FALSE(graphic.Graphic->isNull());

    PictureBlock jpeg;
    jpeg.Number = number;
    SetBlockText(jpeg, sources.filePath("letter.jpg").toStdString());
    EXPECT_NE(Call(jpeg, 14), 1) << "a document is no picture to export";
}

TEST_F(PactionTest, CatalogueSurvivesReopening) {
    const int first = Register(MakePicture("a.png", 40, 20).toStdString() + "|Anna", 'A');
    const int second = Register(MakePicture("b.png", 10, 30).toStdString() + "|Bernd", 'B');
    ASSERT_GT(second, first);

    QTemporaryDir other;
    UseFolder(other.path());
    // This must come before anything is registered in the new folder. Numbering starts at 1 there
    // as well, so a later look could find a different picture under the same number.
    EXPECT_NE(Describe(first).Operation, 6) << "another folder, another catalogue";
    const int elsewhere = RegisterFile(MakePicture("c.png", 5, 5));
    EXPECT_EQ(elsewhere, 1);

    UseFolder(library.path());
    const PictureBlock anna = Describe(first);
    EXPECT_EQ(BlockText(anna), "Anna");
    EXPECT_EQ(BlockCategory(anna), 'A');
    const PictureBlock bernd = Describe(second);
    EXPECT_EQ(BlockText(bernd), "Bernd");
    EXPECT_EQ(QSize(bernd.Width, bernd.Height), QSize(10, 30));
    // Numbering goes on from this folder's own last number, untouched by the picture registered
    // elsewhere in between.
    EXPECT_EQ(RegisterFile(MakePicture("d.png", 5, 5)), second + 1);
}

TEST_F(PactionTest, ImportsThePicturesOfAFolder) {
    QTemporaryDir folder;
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // Church is saved before Bridge, yet Bridge is expected as number 1: the import goes by name
    // and not by age. The fixed numbers 1 to 3 hold only because the library folder is empty at
    // the start.
    ASSERT_TRUE(picture.save(folder.filePath("Church.jpg")));
    ASSERT_TRUE(picture.save(folder.filePath("Bridge.png")));
    QFile notes(folder.filePath("readme.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    PictureBlock block;
    SetBlockText(block, folder.path().toStdString());
    ASSERT_EQ(Call(block, 11), 1);
    EXPECT_EQ(BlockText(Describe(1)), "Bridge");
    EXPECT_EQ(Describe(1).Kind, 2);
    EXPECT_EQ(BlockText(Describe(2)), "Church");
    EXPECT_EQ(Describe(2).Kind, 1);
    EXPECT_NE(Describe(3).Operation, 6) << "only pictures are imported";

    SetBlockText(block, folder.filePath("missing").toStdString());
    EXPECT_NE(Call(block, 11), 1);
}

}  // namespace
}  // namespace xpict::test
