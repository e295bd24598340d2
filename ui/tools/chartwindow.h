#pragma once
// The chart window of the statistics: the first chart of the container drawn into the
// whole client area on every paint, and the chart saved as a PNG picture or a PDF page.
#include <QDialog>
#include <QString>

#include "app/langcontrols.h"

namespace kinreed {

class Tcontainer_f;

class Tstatshow5_f : public QDialog {
public:
    // The container must outlive the window.
    Tstatshow5_f(QWidget* owner, Tcontainer_f& container, const QString& title);
    ~Tstatshow5_f() override;

    QWidget* pbox;
    TLangSpeedButton* exitbut;
    TLangSpeedButton* pngbut;
    TLangSpeedButton* pdfbut;

    // The plain chart at a fixed size, written through a complete file; false after telling the user.
    bool ExportPng(const QString& path);
    bool ExportPdf(const QString& path);

private:
    bool WriteExport(const QString& path, const QByteArray& bytes);

    Tcontainer_f& container_;
};

}  // namespace kinreed
