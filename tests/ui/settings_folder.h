#pragma once
// The program's settings (QSettings) kept in a fresh temporary folder for one test.
#include <QSettings>

#include "../core/temp_folder.h"
#include "app/qtext.h"

namespace kinreed::test {

class SettingsFolder {
public:
    SettingsFolder() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathToQ(folder.Dir()));
    }

    TempFolder folder;
};

}  // namespace kinreed::test
