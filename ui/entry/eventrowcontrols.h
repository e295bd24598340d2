#pragma once
// The small controls of an event row in the editors: the arrow button that opens a list
// of shared records, the button with a place or source image, and the date box.
#include <QString>

class QIcon;
class QToolButton;
class QWidget;

namespace kinreed {

class TDateBox;

QToolButton* ListButton(QWidget* parent, const QString& name);
QToolButton* GlyphButton(QWidget* parent, const QString& name, const QIcon& glyph);
TDateBox* EventDateBox(QWidget* parent, const QString& name);

}  // namespace kinreed
