/*
 * Converts text between the program's bytes and Qt's strings, and strips menu captions to plain
 * wording. The variants for lines and language texts go through ToQ or FromQ, while file names
 * take a separate route through QFile.
 */
#include "app/qtext.h"

#include <QFile>

#include "app/codepage.h"
#include "app/langtext.h"

namespace kinreed {

QString ToQ(std::string_view cp1252) { return QString::fromStdU16String(Cp1252ToUtf16(cp1252)); }

std::string FromQ(const QString& text) { return Utf16ToCp1252(text.toStdU16String()); }

QString LinesToQ(std::string_view cp1252) {
    QString text = ToQ(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string LinesFromQ(const QString& text) {
    QString lines = text;
    // Expects bare LF: a CR LF already in the text would come out as CR CR LF.
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return FromQ(lines);
}

QString PathToQ(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string PathFromQ(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString LangQ(int number) { return ToQ(LangText(number)); }

// "Save && &Close" gives "Save & Close"; a lone '&' at the end is dropped.
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            // "&&" stands for one ampersand; a single one marks the access key.
            if (i + 1 < caption.size() && caption[i + 1] == u'&') {
                plain += u'&';
                ++i;
            }
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

QString PlainCaption(const QString& caption) {
    QString plain = WithoutMnemonic(caption);
    // The blank before the dots goes too: "Open ..." gives "Open".
    if (plain.endsWith(QStringLiteral("..."))) plain.chop(3);
    return plain.trimmed();
}

}  // namespace kinreed
