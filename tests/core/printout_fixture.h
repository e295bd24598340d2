#pragma once
// A small list report on the skeleton and the job it runs with: the report font is 25
// units high, doubled by the font scale, so lines are 60 units apart; the paper has ten
// device units to the millimetre, and the body of a page holds five lines without header.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/langtext.h"
#include "app/profile.h"
#include "app/today.h"
#include "data/database.h"
#include "fake_printer.h"
#include "reports/columntables.h"
#include "reports/previewpages.h"
#include "reports/skelprint.h"

namespace kinreed::test {

// Items of a number of lines each; an item's lines are "item i.j" at column 0, in bold.
class LinesReport : public tskelprint {
public:
    LinesReport(tlistparm& job, const Database& db, PageOutput& pages, std::vector<int> lines)
        : tskelprint("Lines", job, db, pages), lines_(std::move(lines)) {}

    std::string ReportTitle() const override { return "Report title"; }

    void PrintPage(int32_t page) override {
        tskelprint::PrintPage(page);
        Columns()[0] = MmToX(1);
        Columns()[1] = MmToX(30);
        PrintHeader(page);
        for (;;) {
            const int32_t item = job_.ItemIndex;
            UseBold();
            for (int line = 1; line <= lines_[static_cast<size_t>(item - 1)]; ++line) {
                if (!NewLine()) return;
                PrintText(0, "item " + std::to_string(item) + "." + std::to_string(line), ' ');
            }
            if (++job_.ItemIndex > static_cast<int32_t>(lines_.size())) {
                Finish();
                return;
            }
        }
    }

private:
    std::vector<int> lines_;
};

class CountingHost : public PreviewHost {
public:
    void RefreshPageStatus() override { ++statusRefreshes; }
    void RepaintFirstPage() override { ++firstPageRepaints; }
    bool StopRequested() const override { return stop; }

    int statusRefreshes = 0;
    int firstPageRepaints = 0;
    bool stop = false;
};

// The report window's loop: the first page, the fonts, then pages while there are any.
inline void RunReport(tskelprint& report, tlistparm& job) {
    job.Page = 1;
    report.BeginPage();
    report.StartPrint();
    do {
        if (job.Page > 1) report.BeginPage();
        report.PrintPage(job.Page);
        report.EndPage();
    } while (report.HasPage(job.Page));
    report.FinishPrint();
}

class ReportFixture : public ::testing::Test {
protected:
    static constexpr int kBodyTop = 200;
    static constexpr int kLineHeight = 60;

    ReportFixture() : savedFont_(Profile().Font(1)), savedToday_(TodayText()) {
        job.Margins = PrintMargins(margins_.data());
        job.Margins.SetTop(20);
        job.Margins.SetBottom(200);
        job.Margins.SetLeft(20);
        job.Margins.SetRight(10);
        job.FontScale = 2;
        job.SetPaper(FakePrinter().geometry);  // 200 x 250 mm: the body ends at 500
        Profile().SetFont(1, FontDesc{0, -25, 9, "Arial", 0, 0});
        SetLanguageTexts({{155, "Page "}, {730, "Printing page %d of %d"}, {731, "Printer: "}});
        SetTodayText("01-02-2003");
    }
    ~ReportFixture() override {
        Profile().SetFont(1, savedFont_);
        SetTodayText(savedToday_);
    }

    // Recordings of the preview slots, made by the fake printer.
    PreviewPages::PageFactory RecordingPages() {
        return [] { return std::make_unique<RecordedCanvasPage>(FakePrinter::kPixelsPerInch); };
    }
    static const RecordingCanvas& SlotCanvas(const PreviewPages& pages, int32_t slot) {
        return dynamic_cast<const RecordedCanvasPage&>(pages.Slot(slot)).canvas;
    }
    static std::vector<std::vector<std::string>> SlotTexts(const PreviewPages& pages, int32_t from, int32_t to) {
        std::vector<std::vector<std::string>> texts;
        for (int32_t slot = from; slot <= to; ++slot) texts.push_back(SlotCanvas(pages, slot).Texts());
        return texts;
    }

    tlistparm job;
    Database db;
    CountingHost host;

private:
    std::array<uint8_t, 17> margins_{};
    FontDesc savedFont_;
    std::string savedToday_;
};

}  // namespace kinreed::test
