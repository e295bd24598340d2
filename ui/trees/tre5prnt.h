#pragma once
// The tree print window: lays the tree out on the printer's pages, previews all sheets
// or one sheet, prints them with page selection and the abort dialog, saves them as a
// PDF file at the printer's geometry, and after a poster with the index option opens
// the tree index.
#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

#include "trees/treeparm.h"

class QLabel;

namespace kinreed {

class Database;
class DirectionBox;
class TreeState;
class tperson;

class Ttre5print_f : public QDialog {
public:
    // Builds and lays out the tree from `root` by the parameter record; when a limit stops
    // that the user has been told and Built() is false.
    Ttre5print_f(QWidget* owner, Database& db, TreeState& tree, tperson& root);
    ~Ttre5print_f() override;

    bool Built() const { return built_; }

    QWidget* Panel1;
    QWidget* pbox;
    DirectionBox* dirx;
    QLabel* numpers;
    QLabel* numpages;
    QLabel* fontname;
    QLabel* fontsize;

    // Buttons by their Tags (460 close, 85 help, 136 print, 138 printer setup, 139 font,
    // 141 go to page, 142 all sheets, 189 find person, and the PDF button).
    void ButtonClick(int tag);
    // Preview of all sheets (1) or of the current sheet (2).
    int PreviewMode() const { return mode_; }
    void ShowSheet(int32_t sheet);
    void ShowAllSheets();
    int32_t HighlightedSheet() const { return highlighted_; }
    // Writes every sheet as one page of a PDF file, at the printer's page geometry.
    bool SaveAsPdf(const QString& fileName);
    QPrinter& Printer() { return printer_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LayOut();
    // Runs a layout with the busy cursor; a failure is told and leaves no tree.
    bool LayOutBy(const std::function<void()>& layOut);
    void PaintPreview();
    void ShowStatus();
    void Print();
    void PickPerson();
    void OpenTreeIndex();
    void ChooseFont();
    void PrinterSetup();

    Database& db_;
    TreeState& tree_;
    int32_t rootNumber_;
    QPrinter printer_;
    int mode_ = 1;
    int32_t highlighted_ = 0;
    bool printing_ = false;
    bool built_ = false;
    bool laidOut_ = false;
    ttre2parm painted_;  // the record as the last preview paint left it, for finding sheets
};

void RegisterTreePrintWindow();

}  // namespace kinreed
