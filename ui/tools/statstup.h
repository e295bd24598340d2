#pragma once
// The statistics setup: which statistic, over which persons, counted or in percent, on the
// screen or on paper. Life lines go to the timeline window or the timeline report, the
// other statistics to the chart window or the chart report.
#include <QDialog>
#include <array>
#include <memory>

#include "app/langcontrols.h"
#include "check/statistics.h"

namespace kinreed {

class Database;
class Tcontainer_f;
class tpersgrid;
class tperson;

class Tstatstup_f : public QDialog {
public:
    Tstatstup_f(QWidget* owner, Database& db);
    ~Tstatstup_f() override;

    // The kind buttons by statistic kind 1..9 (index 0 unused).
    std::array<TLangRadioButton*, 10> type{};
    TLangCheckBox* bybirth;
    TLangGroupBox* persgrup;
    TLangRadioButton* pers1;
    TLangRadioButton* pers2;
    TLangRadioButton* pers3;
    TLangCheckBox* filter;
    TLangButton* filterbut;
    tpersgrid* grid;
    TLangRadioButton* dest1;
    TLangRadioButton* dest2;
    TLangRadioButton* numb1;
    TLangRadioButton* numb2;
    TLangButton* OKbut;
    TLangSpeedButton* exitbut;
    TLangSpeedButton* helpbut;
    Tcontainer_f* container;

    int Kind() const;
    PersonChoice Choice() const;
    void OKClick();

private:
    void KindChanged();
    void ShowLifeLines(const std::vector<int32_t>& persons, tperson* start);
    void ShowChart(const StatisticChart& chart);

    Database& db_;
};

void RegisterStatisticsWindows();

}  // namespace kinreed
