#pragma once
// PDF files read back by poppler's command-line tools, as a reader of the file would see them.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace kinreed::test {

// What a poppler tool says about a file; empty when it cannot be run.
inline QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const std::string& file) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {QString::fromStdString(file)});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of every page, laid out as printed.
inline QString PdfText(const std::string& file) {
    return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(file), QStringLiteral("-")});
}

}  // namespace kinreed::test
