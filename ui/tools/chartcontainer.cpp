/*
 * Turns counted figures into two bar charts with the same content and different backgrounds, each
 * in a scene of its own, and draws either one into a rectangle of a painter. SetChart throws the
 * old pair away and fills a new one; SeriesShown and LegendShown read the first chart back, and
 * DrawChart finds the scene through the chart it is given. A chart pointer is good just until the
 * next SetChart, so callers must read chart1 or chart2 anew.
 */
#include "tools/chartcontainer.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLinearGradient>
#include <QPainter>
#include <QValueAxis>

#include "app/qtext.h"
#include "check/chartdrawing.h"

namespace kinreed {

namespace {

constexpr int kTurnedLabels = -90;

QColor ToColour(Rgb rgb) { return QColor::fromRgb(rgb); }

}  // namespace

Tcontainer_f::Tcontainer_f(QWidget* parent) : QWidget(parent), chart1(nullptr), chart2(nullptr) {
    // An explicitly hidden child stays hidden when its parent is shown, so opening the dialog does
    // not bring the holder up.
    hide();
    NewCharts();
}

void Tcontainer_f::NewCharts() {
    // The scenes own their charts: deleting one takes it out of its scene.
    delete chart1;
    delete chart2;
    chart1 = new QChart;
    chart2 = new QChart;
    scene1_.addItem(chart1);
    scene2_.addItem(chart2);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0xF4, 0xF7, 0xFB));
    gradient.setColorAt(1, QColor(0xC9, 0xD6, 0xE8));
    chart1->setBackgroundBrush(gradient);
    chart2->setBackgroundBrush(Qt::white);
    for (QChart* chart : {chart1, chart2}) chart->setAnimationOptions(QChart::NoAnimation);
}

void Tcontainer_f::SetChart(const StatisticChart& figures) {
    // A chart that showed other figures keeps pieces of their axes in its layout: every
    // statistic gets charts of its own.
    NewCharts();
    Fill(chart1, figures);
    Fill(chart2, figures);
}

void Tcontainer_f::Fill(QChart* chart, const StatisticChart& figures) {
    auto* series = new QBarSeries;
    const int seriesCount = figures.secondSeries ? 2 : 1;
    QStringList labels;
    for (const StatisticClass& c : figures.classes) labels << ToQ(c.label);
    // Starts at 1, so the axis has a positive range even when there are no classes or the values
    // are all 0.
    int64_t largest = 1;
    for (int s = 0; s < seriesCount; ++s) {
        auto* set = new QBarSet(ToQ(figures.seriesTitles[static_cast<size_t>(s)]));
        set->setColor(ToColour(s == 0 ? kFirstSeriesColour : kSecondSeriesColour));
        set->setLabelColor(Qt::black);
        for (const StatisticClass& c : figures.classes) {
            *set << static_cast<qreal>(c.values[static_cast<size_t>(s)]);
            largest = std::max(largest, c.values[static_cast<size_t>(s)]);
        }
        series->append(set);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);

    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    if (figures.labelsTurned) categories->setLabelsAngle(kTurnedLabels);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);

    auto* values = new QValueAxis;
    const int64_t step = AxisStep(largest, 8);
    // Rounds the largest value up to a whole step and adds one step more as room for the labels
    // above the bars: with largest 23 and step 5, 27 / 5 gives 5, so 25, and the axis ends at 30.
    values->setRange(0, static_cast<qreal>((largest + step - 1) / step * step + step));
    values->setTickType(QValueAxis::TicksDynamic);
    values->setTickAnchor(0);
    values->setTickInterval(static_cast<qreal>(step));
    values->setLabelFormat(QStringLiteral("%d"));
    values->setTitleText(ToQ(figures.valueAxisTitle));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);

    chart->legend()->setVisible(figures.legend);
    chart->legend()->setAlignment(Qt::AlignTop);
}

int Tcontainer_f::SeriesShown() const {
    const QList<QAbstractSeries*> series = chart1->series();
    if (series.isEmpty()) return 0;
    // The cast holds because Fill adds a single series, a QBarSeries.
    return static_cast<int>(static_cast<QBarSeries*>(series.first())->count());
}

bool Tcontainer_f::LegendShown() const { return chart1->legend()->isVisible(); }

void Tcontainer_f::DrawChart(QChart* chart, QPainter& painter, const QRectF& target, QSizeF layoutSize) {
    // The default QSizeF is -1 by -1 and so empty: the target's own size then serves for the
    // layout.
    if (layoutSize.isEmpty()) layoutSize = target.size();
    chart->setGeometry(QRectF(QPointF(0, 0), layoutSize));
    QGraphicsScene* scene = chart->scene();
    scene->setSceneRect(chart->geometry());
    // render keeps the aspect ratio by default, so a layout of another shape than the target
    // leaves part of the target unpainted.
    scene->render(&painter, target, chart->geometry());
}

}  // namespace kinreed
