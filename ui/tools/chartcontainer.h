#pragma once
// The hidden holder of the statistics charts: two Qt charts of the same figures, the first
// with a gradient background for the screen, the second plain for files. Each lives in its
// own scene, so that it can be drawn into any rectangle of any painter without a view.
#include <QGraphicsScene>
#include <QWidget>

#include "check/statistics.h"

class QChart;
class QPainter;

namespace kinreed {

class Tcontainer_f : public QWidget {
public:
    explicit Tcontainer_f(QWidget* parent = nullptr);

    // Fills both charts with the figures: the bars per class, the second series only for
    // ages by sex, the legend and the turned labels as the figures say.
    void SetChart(const StatisticChart& figures);

    QChart* chart1;  // screen
    QChart* chart2;  // files

    // What the charts show: the number of bar series, and whether the legend is on.
    int SeriesShown() const;
    bool LegendShown() const;

    // Lays the chart out at `layoutSize` (by default the rectangle's) and draws it stretched
    // into the rectangle: a page of a high resolution gets the picture of a window's size.
    void DrawChart(QChart* chart, QPainter& painter, const QRectF& target, QSizeF layoutSize = {});

private:
    void NewCharts();
    void Fill(QChart* chart, const StatisticChart& figures);

    QGraphicsScene scene1_;
    QGraphicsScene scene2_;
};

}  // namespace kinreed
