/*
 * Finds the mounted removable volumes on Linux and the free space of a folder's volume. A volume
 * counts if the kernel marks its disk removable or if it is mounted under a media folder; the
 * second test also catches USB hard disks, which often report themselves as fixed.
 */
#include "exchange/diskbackdrives.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace kinreed {

namespace {

// "/dev/sdb1" -> "sdb", "/dev/mmcblk0p1" -> "mmcblk0": the disk a partition belongs to.
QString DiskOf(const QString& device) {
    QString name = QFileInfo(device).fileName();
    // These disk names end in a digit themselves, so only a "p" with a number after it is cut:
    // "nvme0n1p2" gives "nvme0n1", and "nvme0n1" stays whole.
    if (name.startsWith(QStringLiteral("mmcblk")) || name.startsWith(QStringLiteral("nvme"))) {
        const qsizetype p = name.lastIndexOf(QLatin1Char('p'));
        return p > 0 && name.mid(p + 1).toInt() > 0 ? name.left(p) : name;
    }
    while (!name.isEmpty() && name.back().isDigit()) name.chop(1);
    return name;
}

bool MarkedRemovable(const QString& device) {
    if (!device.startsWith(QStringLiteral("/dev/"))) return false;
    // The flag exists for the whole disk, not for a partition. If it cannot be opened, the volume
    // counts as not removable here.
    QFile flag(QStringLiteral("/sys/block/%1/removable").arg(DiskOf(device)));
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

bool UnderMediaFolder(const QString& root) {
    return root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/run/media/"));
}

}  // namespace

QStringList RemovableMediaRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        if (MarkedRemovable(QString::fromLocal8Bit(volume.device())) || UnderMediaFolder(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

qint64 FreeBytesOn(const QString& folder) {
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : 0;
}

}  // namespace kinreed
