#pragma once
// The main window: toolbar and menu, both dispatched by Tag through buttonclick,
// the status panel and the recent databases; it opens every other window.
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <cstdint>

#include "app/langcontrols.h"
#include "app/langmenus.h"

class QLabel;

namespace kinreed {

class TMainform_f : public QMainWindow {
public:
    // Runs the main window's part of the start-up, then opens the database named by the
    // first argument, or the automatic database, or starts on an empty "NONAME.GEN".
    explicit TMainform_f(const QStringList& arguments, QWidget* parent = nullptr);

    void ApplyToolbarLayout();
    void RefreshStatus();
    void RebuildRecentMenu();
    // The Tags of the toolbar's buttons in the panel's order, 0 after the last.
    std::array<int32_t, 41> CollectToolbarTags() const;

    TLangBitBtn* ToolbarButton(int tag) const;
    QMenu* FileMenu() const;

    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* numpers;
    QLabel* numfams;
    QLabel* changestat;
    QLabel* verslabel;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    TLangMainMenu* MainMenu1;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void FitToolbarCaptions();
    void BuildMenu();
    void BuildStatusPanel();
    void FormCreate(const QStringList& arguments);
    void FormResize();

    void buttonclick(QObject* sender);
    void RunCommand(int tag, const QObject* sender);
    void OpenRecentDatabase(const QObject* item);
    void OpenCommandWindow(const char* windowClass, int argument = 0);
    // Caption = the database's file name, then the status.
    void CaptionUpdate();

    QWidget* client_;
    QList<TLangBitBtn*> buttons_;
    bool ctrlFlag_ = false;
    bool closing_ = false;
};

}  // namespace kinreed
