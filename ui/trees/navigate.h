#pragma once
// The family navigator: one person with parents, siblings, spouses and children as
// symbols. The database's current person goes in and comes back as the person picked.
#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <vector>

#include "trees/navigatorlayout.h"

class QLabel;
class QScrollArea;

namespace kinreed {

class Database;

class Tnavigate_f : public QDialog {
public:
    Tnavigate_f(Database& db, QWidget* owner);

    QScrollArea* scrollbox;
    QWidget* area;  // the scroll content: symbols on it, lines painted on it
    QLabel* disname;
    QLabel* disdata1;
    QLabel* disdata2;
    QWidget* statuspanel;

    // The symbols shown, in the order laid out; each carries its person as Tag (0 when missing).
    const std::vector<QLabel*>& Symbols() const { return symbols_; }
    const QLabel* Highlighted() const { return highlighted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSymbols();
    void PointAt(QLabel* symbol);
    void PaintLines();
    void ReleasedOnSymbol(QLabel* symbol, Qt::MouseButton button);
    void ShowLabels(int32_t person);

    Database& db_;
    NavigatorLayout layout_;
    std::array<QPixmap, 5> pictures_;
    std::vector<QLabel*> symbols_;
    QLabel* highlighted_ = nullptr;
    QTimer rebuildTimer_;
};

void RegisterNavigatorWindow();

}  // namespace kinreed
