#pragma once
// The removable media mounted now: the mounts whose block device the system marks
// removable (a USB stick, a memory card) and the mounts under the desktop's media folders.
#include <QString>
#include <QStringList>

namespace kinreed {

// The root folders of the mounted removable media, sorted.
QStringList RemovableMediaRoots();
// Free bytes on the medium that holds `folder`; 0 when it cannot be read.
qint64 FreeBytesOn(const QString& folder);

}  // namespace kinreed
