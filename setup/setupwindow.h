#pragma once
// The installer's window: destination folder, demonstration data, language packs, and
// the start and exit buttons. Its texts are the installer's own in the chosen language.
#include <QDialog>
#include <QPointer>
#include <filesystem>

#include "app/langcontrols.h"
#include "installation.h"

class QLineEdit;
class QListWidget;

namespace kinreed {
class Tmsgbox_f;
}

namespace kinreed::setup {

class Tmainform_f : public QDialog, public InstallerHost {
public:
    Tmainform_f(const std::filesystem::path& installer, int languageBase, QWidget* parent = nullptr);

    QLabel* heading;
    QLineEdit* eddest;
    TLangCheckBox* demobut;
    QListWidget* langlist;
    TLangButton* startbut;
    TLangButton* exitbut;

    // The request the window's choices make.
    InstallRequest Request() const;

    void ShowBusyMessage(const std::string& text) override;
    void HideBusyMessage() override;
    bool WaitForDisk(const std::filesystem::path& file) override;
    bool ImportPictures(const std::filesystem::path& destination, const std::filesystem::path& folder) override;

private:
    void StartClick();

    std::filesystem::path installer_;
    int languageBase_;
    QPointer<Tmsgbox_f> busy_;
};

}  // namespace kinreed::setup
