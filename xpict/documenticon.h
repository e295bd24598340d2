#pragma once
#include <QImage>
#include <QString>

namespace xpict {

// Side of the square icon that stands for a document that is no picture.
constexpr int DocumentIconSide = 96;

// A sheet with a folded corner and the file's suffix written on it.
QImage DocumentIcon(const QString& suffix);

}  // namespace xpict
