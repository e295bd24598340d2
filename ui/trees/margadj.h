#pragma once
// The margins dialog: top, bottom, left and right margin of a margin record of the
// profile in millimetres, shown as dotted lines on an even and an odd page, and for the
// reports whether the margins are mirrored on facing pages.
#include <QDialog>
#include <array>
#include <cstdint>

#include "app/langcontrols.h"
#include "reports/printmargins.h"

class QSpinBox;

namespace kinreed {

class Tmargadj_f : public QDialog {
public:
    // `record` is the profile's margin record 1 (lists) or 2 (trees, without mirroring).
    Tmargadj_f(QWidget* owner, int record);

    std::array<QSpinBox*, 4> margins{};  // top, bottom, left, right
    TLangCheckBox* mirror;
    QWidget* evenpage;
    QWidget* oddpage;

    void done(int result) override;

private:
    void PaintPage(QWidget* page, bool odd);

    PrintMargins record_;
    bool mirrorShown_;
};

void RegisterMarginsWindow();

}  // namespace kinreed
