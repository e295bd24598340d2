#pragma once
// Where a run asks for them (KINREED_SHOTS names a folder), windows are saved as pictures to look at.
#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace kinreed::test {

inline void SaveWindowShot(QWidget& window, const char* name) {
    const char* folder = std::getenv("KINREED_SHOTS");
    if (!folder) return;
    window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

}  // namespace kinreed::test
