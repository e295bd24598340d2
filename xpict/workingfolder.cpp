/*
 * Builds the folder path afresh from the environment or the standard data location.
 */
#include "workingfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace xpict {

QString WorkingFolder() {
    QString folder = qEnvironmentVariable("XPICT_FOLDER");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/xpict_2";
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    // cleanPath drops a trailing slash except on a root, hence the test.
    return folder.endsWith('/') ? folder : folder + '/';
}

}  // namespace xpict
