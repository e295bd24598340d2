#pragma once
// Backup of the database to removable media and its restore. The medium is a mounted
// removable drive or any folder the user picks; each disk of a set is put in the same place.
#include <QDialog>
#include <functional>

#include "app/langcontrols.h"

class QComboBox;
class QListWidget;
class QProgressBar;

namespace kinreed {

class Database;

class Tdiskback_f : public QDialog {
public:
    Tdiskback_f(QWidget* owner, Database& db);

    // Adds the folder to drivecombo (once) and selects it.
    void SetMediumFolder(const QString& folder);
    // The folder of the selected medium, empty for none.
    QString MediumFolder() const;

    QComboBox* drivecombo;
    QLabel* freelabel;
    TLangRadioButton* backupbut;
    TLangRadioButton* restorebut;
    QCheckBox* deleteold;
    QLabel* deletelabel;
    QListWidget* readlist;
    TLangButton* startbut;
    QProgressBar* Gauge1;
    QProgressBar* Gauge2;
    QProgressBar* Gauge3;
    TLangButton* helpbut;
    TLangButton* exitbut;

    // The prompt for disk n; false when the user stops. Tests answer it themselves.
    std::function<bool(int disk)> askForDisk;
    // The file the restored database is saved as, proposed name given; empty when cancelled.
    std::function<QString(const QString& proposed)> askTargetFile;

private:
    void FillDrives();
    void DriveChanged();
    void DirectionChanged();
    void FillReadList();
    void StartClick();
    void RunBackup();
    void RunRestore();
    void ShowProgress(int list, int64_t done, int64_t total);
    bool PromptForDisk(int disk);
    QString AskTargetFile(const QString& proposed);

    Database& db_;
    int lastDrive_ = 0;
};

// Lets OpenWindow open the backup as "Tdiskback_f" on the program's database.
void RegisterDiskBackupWindow();

}  // namespace kinreed
