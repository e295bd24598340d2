#pragma once
// The data validation window: which plausibility checks to run and their four limits;
// running repairs every record, checks it and shows the problems found as a report.
#include <QDialog>
#include <array>
#include <vector>

#include "app/langcontrols.h"
#include "check/datachecks.h"
#include "check/problemreport.h"

class QLineEdit;

namespace kinreed {

class Database;

class Tvalid_dat : public QDialog {
public:
    // The report kind that prints the problems.
    static constexpr int kValidationReport = 98;

    Tvalid_dat(QWidget* owner, Database& db);

    // The problems of the last run, in the order found; the report window prints these.
    const std::vector<ValidationProblem>& Problems() const { return problems_; }
    std::vector<ProblemReportLine> ReportLines() const;

    TLangGroupBox* jgroupbox1;
    std::array<TLangCheckBox*, kDataCheckCount> jcheckboxes;  // jcheckbox1..12
    std::array<QLineEdit*, kLimitCount> edits;                // Edit1..4, beside boxes 3, 10, 11, 12
    TLangButton* okbut;
    TLangButton* exitbut;
    TLangButton* helpbut;

protected:
    // The choices are kept however the window closes.
    void done(int result) override;

private:
    void ShowSettings();
    // An edit that holds no whole number leaves its limit as it was.
    DataCheckSettings StoreSettings();
    void okbutClick();

    Database& db_;
    std::vector<ValidationProblem> problems_;
};

// Lets OpenWindow open the data validation as "Tvalid_dat" on the program's database.
void RegisterDataValidationWindow();

}  // namespace kinreed
