#pragma once
// A printer that keeps each printed page as a recording canvas, with a print dialog that
// answers as told and an abort dialog whose button is "clicked" at a chosen question.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/printerdevice.h"
#include "recording_canvas.h"

namespace kinreed::test {

class RecordedCanvasPage : public RecordedPage {
public:
    explicit RecordedCanvasPage(int pixelsPerInch) : pixelsPerInch_(pixelsPerInch), canvas(pixelsPerInch) {}
    Canvas& Open() override {
        canvas = RecordingCanvas(pixelsPerInch_);
        ++opened;
        return canvas;
    }
    void Close() override {}

    int pixelsPerInch_;
    RecordingCanvas canvas;
    int opened = 0;
};

class FakePrinter : public PrinterDevice {
public:
    // 254 dots per inch, ten to the millimetre, on a printable page of 200 x 250 mm.
    static constexpr int kPixelsPerInch = 254;

    class Progress : public PrintProgress {
    public:
        explicit Progress(FakePrinter& printer) : printer_(printer) {}
        ~Progress() override { printer_.progressOpen = false; }
        void Show() override { printer_.progressShown = true; }
        void SetLines(const StatusLines& lines) override { printer_.statusLines.push_back(lines); }
        bool AbortRequested() override {
            ++printer_.abortQuestions;
            return printer_.abortAtQuestion > 0 && printer_.abortQuestions >= printer_.abortAtQuestion;
        }

    private:
        FakePrinter& printer_;
    };

    std::optional<PageRange> AskPageRange(int32_t pageCount) override {
        askedCounts.push_back(pageCount);
        return dialogAnswer;
    }
    bool BeginDocument(const std::string& title) override {
        jobTitle = title;
        printing = true;
        pages.emplace_back(kPixelsPerInch);
        return true;
    }
    void NewPage() override { pages.emplace_back(kPixelsPerInch); }
    void AbortDocument() override {
        printing = false;
        aborted = true;
    }
    void EndDocument() override {
        printing = false;
        ended = true;
    }
    bool Printing() const override { return printing; }
    Canvas& PageCanvas() override { return pages.back(); }
    PageGeometry Page() const override { return geometry; }
    std::string Name() const override { return "Fake"; }
    std::unique_ptr<RecordedPage> NewRecordedPage() override { return std::make_unique<RecordedCanvasPage>(kPixelsPerInch); }
    void PrintRecordedPage(const RecordedPage& page) override {
        pages.back().Replay(dynamic_cast<const RecordedCanvasPage&>(page).canvas);
    }
    std::unique_ptr<PrintProgress> OpenProgress() override {
        progressOpen = true;
        return std::make_unique<Progress>(*this);
    }

    // What each printed sheet shows, as its texts.
    std::vector<std::vector<std::string>> SheetTexts() const {
        std::vector<std::vector<std::string>> sheets;
        for (const RecordingCanvas& page : pages) sheets.push_back(page.Texts());
        return sheets;
    }

    PageGeometry geometry{2000, 2500, 200.0, 250.0};
    std::optional<PageRange> dialogAnswer = PageRange{};
    int abortAtQuestion = 0;  // the abort question the user answers yes to, 0 never
    int abortQuestions = 0;
    std::vector<int32_t> askedCounts;
    std::string jobTitle;
    std::vector<RecordingCanvas> pages;
    std::vector<StatusLines> statusLines;
    bool printing = false;
    bool aborted = false;
    bool ended = false;
    bool progressShown = false;
    bool progressOpen = false;
};

}  // namespace kinreed::test
