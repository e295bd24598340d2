// The report window over 100,000 persons: how soon the first page of the person list
// (kind 3) is ready after the build starts, how late the window answers an event while
// the build runs, how long the whole preview build takes, and the name index (kind 13)
// written as a PDF file.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/profile.h"
#include "benchsetup.h"
#include "data/database.h"
#include "reports/listparm.h"
#include "reports/listwind5.h"

namespace {

using namespace kinreed;

constexpr int kPreviewLimitSetting = 25;

// The job of the report setup for all persons sorted by surname, with the header.
void FillJob(tlistparm& job, int32_t kind, std::initializer_list<int> options) {
    job = tlistparm();
    job.Kind = kind;
    job.Scope = 14;
    job.HeaderTitle = job.HeaderPageNumber = job.HeaderDate = true;
    job.SetOption(36, true);
    for (int option : options) job.SetOption(option, true);
    job.Items = bench::AllPersonsBySurname(bench::GeneratedDatabase());
}

std::unique_ptr<Tlistwind5_f> ShownWindow(tlistparm& job) {
    auto window = std::make_unique<Tlistwind5_f>(nullptr, bench::GeneratedDatabase(), job);
    window->resize(800, 1000);
    return window;
}

double Milliseconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// From making the window (showing it starts the build) to the first page ready; meanwhile, how long a
// queued call waits for the window's thread; and the build to its end.
void BM_ReportWindowPersonList(benchmark::State& state) {
    bench::GeneratedDatabase();  // made once, outside the timing
    tlistparm job;
    double firstPage = 0, whole = 0, worstAnswer = 0;
    int32_t pages = 0, total = 0;
    for (auto _ : state) {
        FillJob(job, 3, {2, 4, 6, 21, 22, 28, 31});
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<Tlistwind5_f> window = ShownWindow(job);
        window->show();
        while (!window->SlotReady(1)) QApplication::processEvents(QEventLoop::AllEvents, 1);
        firstPage = Milliseconds(timer);
        while (window->Building()) {
            QElapsedTimer answer;
            answer.start();
            bool answered = false;
            QMetaObject::invokeMethod(window.get(), [&] { answered = true; }, Qt::QueuedConnection);
            while (!answered) QApplication::processEvents(QEventLoop::AllEvents, 1);
            worstAnswer = std::max(worstAnswer, Milliseconds(answer));
            QTest::qWait(20);
        }
        whole = Milliseconds(timer);
        pages = window->LastBuild().pagesBuilt;
        total = window->LastBuild().pageTotal;
        state.SetIterationTime(whole / 1000);
        window->close();
    }
    state.counters["first_page_ms"] = firstPage;
    state.counters["build_ms"] = whole;
    state.counters["worst_answer_ms"] = worstAnswer;
    state.counters["pages_built"] = pages;
    state.counters["page_total"] = total;
    state.counters["preview_limit"] = Profile().SettingWord(kPreviewLimitSetting);
}
BENCHMARK(BM_ReportWindowPersonList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The name index written as PDF, every page, after its preview is built.
void BM_ReportWindowNameIndexPdf(benchmark::State& state) {
    tlistparm job;
    FillJob(job, 13, {});
    std::unique_ptr<Tlistwind5_f> window = ShownWindow(job);
    window->show();
    while (window->Building() || window->LastBuild().pagesBuilt == 0)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    const std::string file = (bench::GeneratedFilesFolder() / "name-index.pdf").string();
    for (auto _ : state) {
        std::string error;
        if (!window->SavePdf(file, &error)) throw std::runtime_error(error);
    }
    state.counters["pages"] = window->LastBuild().pageTotal;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
    window->close();
}
BENCHMARK(BM_ReportWindowNameIndexPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
