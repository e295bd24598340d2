// Printing through the Qt printer into PDF files: a print-out's pages become the file's
// pages, a list report sends only the chosen range, the print dialog offers the pages,
// and the abort dialog's button stops a printing that is under way.
#include <QApplication>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "../core/numbered_pages.h"
#include "../core/printout_fixture.h"
#include "../core/temp_folder.h"
#include "modal.h"
#include "app/printerstate.h"
#include "reports/pdffiledevice.h"
#include "reports/printedpages.h"
#include "reports/prtabort.h"
#include "reports/qtprinterdevice.h"

namespace kinreed {
namespace {

using test::NumberedPages;
// Makes the print-out go ahead without asking for a range.
constexpr PageCountAnswer kNoQuestion{false, 0};

// Pages of a PDF file, counted by their page objects.
int PdfPageCount(const std::string& pdf) {
    int pages = 0;
    // The search also hits "/Type /Pages", the node that groups the pages. Comparing 12 characters
    // leaves it out, and the true or false result is added as 1 or 0.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

class PdfPrinting : public ::testing::Test {
protected:
    PdfPrinting() : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile));
        SetLanguageTexts({{80, "&Cancel"}, {730, "Printing page %d of %d"}, {731, "Printer: "}});
    }

    // Members are built in this order and destroyed in reverse: the file name needs the folder,
    // and the printer is gone before the folder is.
    test::TempFolder folder;
    std::string pdfFile = folder.File("out.pdf");
    QPrinter printer;
};

TEST_F(PdfPrinting, ATwoPagePrintOutBecomesATwoPagePdf) {
    QtPrinterDevice device(printer);
    NumberedPages printout(2, kNoQuestion);
    printout.Print(device);
    EXPECT_FALSE(device.Printing());
    EXPECT_EQ(printout.drawn, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(PdfPageCount(folder.Read("out.pdf")), 2);
    EXPECT_EQ(device.Name(), pdfFile);

    RecordPrinterState();
    QPrinter standard;
    UseDefaultPrinter(standard);
    // Holds on machines with and without a printer: PDF output is expected exactly when the
    // recorded state has no printer name.
    EXPECT_EQ(standard.outputFormat() == QPrinter::PdfFormat, Printer().printerName.isEmpty());
}

TEST_F(PdfPrinting, AListReportSendsOnlyTheChosenRange) {
    QtPrinterDevice device(printer);
    std::array<uint8_t, 17> margins{};
    tlistparm job;
    job.Margins = PrintMargins(margins.data());
    job.Margins.SetTop(10);
    job.Margins.SetBottom(10);
    job.Margins.SetLeft(10);
    job.SetPaper(device.Page());
    Database db;
    ASSERT_TRUE(device.BeginDocument("Lines"));
    const std::unique_ptr<PrintProgress> progress = device.OpenProgress();
    // The range is applied here and not in the report, which lays out its pages from the first one
    // on. Of those, pages 2 and 3 reach the file, hence two pages at the end.
    PrintedPages printed(device, *progress, PageRange{2, 3}, "Lines", job);
    test::LinesReport report(job, db, printed, {400});  // one item over several pages
    test::RunReport(report, job);
    // The document must be ended before the file is read and its pages counted.
    device.EndDocument();
    EXPECT_EQ(job.ItemIndex, 1);  // stopped inside the item after page 3
    EXPECT_EQ(PdfPageCount(folder.Read("out.pdf")), 2);
}

// The dialog is closed once by cancelling and once by accepting. Cancelling gives no range at all,
// which a caller must tell apart from an accepted dialog where no range was chosen.
TEST_F(PdfPrinting, PrintDialogOffersPagesOneToTheCount) {
    QtPrinterDevice device(printer);
    for (const bool accept : {false, true}) {
        test::WhenModalOpens([accept](QWidget* modal) {
            auto* dialog = dynamic_cast<QPrintDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->minPage(), 1);
            EXPECT_EQ(dialog->maxPage(), 7);
            EXPECT_EQ(dialog->fromPage(), 1);
            EXPECT_EQ(dialog->toPage(), 7);
            EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
            dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        const std::optional<PageRange> range = device.AskPageRange(7);
        ASSERT_EQ(range.has_value(), accept);
        if (accept) {
            EXPECT_EQ(range->first, 1);
            EXPECT_EQ(range->last, PageRange{}.last);  // no range chosen: every page
        }
    }
}

TEST_F(PdfPrinting, AbortDialogButtonStopsThePrintingAtTheNextPage) {
    QtPrinterDevice device(printer);
    NumberedPages printout(5, kNoQuestion);
    // The total is set beforehand because the abort dialog shows it, as in "page 1 of 5".
    printout.SetPageTotal(5);
    Tprtabort_f* seen = nullptr;
    printout.onPage = [&](int32_t page) {
        // One click during page 1 is enough; the later pages are there to show that they are not
        // drawn.
        if (page != 1) return;
        // The device does not hand out its dialog, so it is looked up among the application's open
        // windows.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = dynamic_cast<Tprtabort_f*>(window)) seen = dialog;
        ASSERT_NE(seen, nullptr);
        EXPECT_TRUE(seen->isVisible());
        EXPECT_EQ(seen->windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(seen->abortbut->text(), QStringLiteral("&Cancel"));
        EXPECT_TRUE(seen->Memo1->isReadOnly());
        EXPECT_EQ(seen->Memo1->toPlainText(),
                  QStringLiteral("Printing page 1 of 5\nNumbered\nPrinter: ") + QString::fromStdString(pdfFile));
        // A click waits in the queue until the printing lets it through.
        QMetaObject::invokeMethod(seen->abortbut, &QPushButton::click, Qt::QueuedConnection);
    };
    printout.Print(device);
    // The queued click is handled between the pages: page 1 is completed and page 2 is not begun.
    EXPECT_EQ(printout.drawn, std::vector<int32_t>{1});
    EXPECT_FALSE(device.Printing());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdfFile)));  // an aborted file is not left behind
    // The dialog must be destroyed, not merely hidden, since hidden windows are listed here too.
    for (QWidget* window : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<Tprtabort_f*>(window), nullptr);
}

TEST_F(PdfPrinting, APdfFileGetsEveryPageWithoutAQuestionAndOnlyWhenComplete) {
    const std::string target = folder.File("file.pdf");
    {
        PdfFileDevice device(target, QPageSize::A3, QPageLayout::Landscape);
        NumberedPages printout(3, {true, 3});  // a range question goes unasked
        // While pages are being drawn the target must not exist yet, so nobody can open a
        // half-written file under its final name.
        printout.onPage = [&](int32_t) { EXPECT_FALSE(QFile::exists(QString::fromStdString(target))); };
        printout.Print(device);
        EXPECT_TRUE(device.Written()) << device.Error();
        EXPECT_EQ(printout.drawn, (std::vector<int32_t>{1, 2, 3}));
        EXPECT_GT(device.Page().widthMm, device.Page().heightMm);
        // A3 is 420 mm on its long side, which landscape lays across the page.
        EXPECT_NEAR(device.Page().widthMm, 420, 30);  // A3 across, less the printer's margins
    }
    EXPECT_EQ(PdfPageCount(folder.Read("file.pdf")), 3);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target + ".tmp")));
}

// Two ways to fail: a document aborted after it was begun, and one whose folder does not exist. In
// both Written is false and Error has a text, and the abort leaves the earlier file's content as
// it was.
TEST_F(PdfPrinting, AFailedOrStoppedPdfFileLeavesTheOldFileAndSaysWhy) {
    const std::string target = folder.File("kept.pdf");
    folder.Write("kept.pdf", "old");
    {
        PdfFileDevice device(target);
        ASSERT_TRUE(device.BeginDocument("Stopped"));
        device.AbortDocument();
        EXPECT_FALSE(device.Written());
        EXPECT_FALSE(device.Error().empty());
    }
    EXPECT_EQ(folder.Read("kept.pdf"), "old");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target + ".tmp")));

    PdfFileDevice nowhere(folder.File("no/such/folder/out.pdf"));
    NumberedPages printout(1, kNoQuestion);
    printout.Print(nowhere);
    EXPECT_FALSE(nowhere.Written());
    EXPECT_FALSE(nowhere.Error().empty());
    // The document could not be begun, so the print-out must not draw a page.
    EXPECT_TRUE(printout.drawn.empty());
}

}  // namespace
}  // namespace kinreed
