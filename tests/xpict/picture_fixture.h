#pragma once
// A fresh picture folder per test, files to add, and calls through paction.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "pictureblock.h"

namespace xpict::test {

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.isValid());
        ASSERT_TRUE(sources.isValid());
        UseFolder(library.path());
    }

    static void UseFolder(const QString& folder) { qputenv("XPICT_FOLDER", folder.toLocal8Bit()); }

    static int Call(PictureBlock& block, int operation) {
        block.Operation = operation;
        return paction(&block);
    }

    // A picture whose left half is red and right half blue, so that placement and
    // orientation both show in the drawn pixels.
    QString MakePicture(const QString& name, int width, int height) const {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(0, 0, width / 2, height, Qt::red);
        const QString path = sources.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Registers a file as the database conversion does (operation 1, mode 2); the new number or 0.
    static int Register(const std::string& text, char category = 'P') {
        PictureBlock block;
        block.Mode = 2;
        SetBlockText(block, text);
        SetBlockCategory(block, category);
        return Call(block, 1) == 1 ? block.Number : 0;
    }
    static int RegisterFile(const QString& file) { return Register(file.toStdString()); }

    // Operation 6 on `number`; the block, with Operation 0 when the library said no.
    static PictureBlock Describe(int number) {
        PictureBlock block;
        block.Number = number;
        if (Call(block, 6) != 1)
            block.Operation = 0;
        return block;
    }

    QTemporaryDir library;  // the library's working folder
    QTemporaryDir sources;  // files to add
};

inline bool SameColour(QRgb pixel, Qt::GlobalColor colour) {
    const QColor expected(colour);
    return qAbs(qRed(pixel) - expected.red()) < 16 && qAbs(qGreen(pixel) - expected.green()) < 16 &&
           qAbs(qBlue(pixel) - expected.blue()) < 16;
}

}  // namespace xpict::test
