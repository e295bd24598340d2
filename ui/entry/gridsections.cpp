/*
 * Stores a grid's column widths in the settings as one block of bytes, four for each column;
 * loading and saving must keep the same layout.
 */
#include "entry/gridsections.h"

#include <QByteArray>
#include <QSettings>

#include "app/binaryio.h"

namespace kinreed {

namespace {

constexpr int kStoredSize = 4 * kGridColumns;

QString ValueName(const QString& ownerName) { return ownerName + QStringLiteral("_headsecs"); }

QSettings ProgramSettings() { return QSettings(QStringLiteral("Kinreed"), QStringLiteral("Kinreed")); }

}  // namespace

GridSectionWidths LoadGridSections(const QString& ownerName) {
    const QByteArray stored = ProgramSettings().value(ValueName(ownerName)).toByteArray();
    // A missing value reads as an empty array, so this one test catches both an owner without
    // widths and a block of another length.
    if (stored.size() != kStoredSize) return kDefaultGridSections;
    GridSectionWidths widths;
    const auto* bytes = reinterpret_cast<const uint8_t*>(stored.constData());
    for (int i = 0; i < kGridColumns; ++i) widths[i] = GetInt32(bytes + 4 * i);
    return widths;
}

void SaveGridSections(const QString& ownerName, const GridSectionWidths& widths) {
    QByteArray stored(kStoredSize, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(stored.data());
    for (int i = 0; i < kGridColumns; ++i) PutInt32(bytes + 4 * i, widths[i]);
    // The temporary settings object ends with this statement, and its destructor writes the value
    // out.
    ProgramSettings().setValue(ValueName(ownerName), stored);
}

}  // namespace kinreed
