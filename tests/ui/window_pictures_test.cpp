// Pictures of the settings and backup windows for looking at: written only when
// KINREED_WINDOW_PICTURES names a folder; otherwise the test just opens and closes them.
#include <QDir>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/profedit.h"
#include "data/database.h"
#include "data/generator.h"
#include "exchange/diskback.h"
#include "main_window.h"

namespace kinreed::test {
namespace {

class WindowPictures : public MainWindowTest {
protected:
    // Events are processed after showing so that layout and painting can take place before the
    // picture is taken. The check for an empty picture applies with or without a folder; just the
    // writing depends on it.
    void Save(QWidget& window, const QString& name) {
        window.show();
        QCoreApplication::processEvents();
        const QImage picture = window.grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name.toStdString();
        const QString folder = qEnvironmentVariable("KINREED_WINDOW_PICTURES");
        if (!folder.isEmpty()) picture.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
};

TEST_F(WindowPictures, SettingsPagesAndBackupWindow) {
    ASSERT_TRUE(RunStartupSequence());
    Database db;
    GenerateDatabase(db, 50);
    std::array<int32_t, kToolbarSlots> tags{};
    // A slot without a tag above 0 gets 460 plus its index, for example 463 for slot 3. Slots from
    // 25 on keep the 0 they were initialised with.
    for (int i = 0; i < 25; ++i) tags[static_cast<size_t>(i)] = Profile().ButtonSlot(i) > 0 ? Profile().ButtonSlot(i) : 460 + i;
    const tprofile saved = Profile();
    {
        Tprofeditfm settings(nullptr, db, tags);
        for (int page = 0; page < settings.pagec->count(); ++page) {
            settings.pagec->setCurrentIndex(page);
            Save(settings, QStringLiteral("settings-%1").arg(page + 1));
        }
    }
    // The settings window is destroyed at the end of the block above, before the profile is put
    // back, so nothing it changes on closing can last.
    Profile() = saved;
    Tdiskback_f backup(nullptr, db);
    backup.SetMediumFolder(QDir::tempPath());
    Save(backup, QStringLiteral("backup"));
}

}  // namespace
}  // namespace kinreed::test
