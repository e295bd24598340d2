/*
 * Loads the picture library at the first call that needs it and runs its operations. Callers fill
 * the one static parameter block; CallPictureLibrary adds the operation number and passes the
 * block to the library's entry. As the block is shared, fields set for one call stay there for the
 * next unless overwritten.
 */
#include "entry/picturelibrary.h"

#include <QDir>
#include <QLibrary>

#include "app/langtext.h"
#include "app/programdir.h"
#include "app/qtext.h"

namespace kinreed {

namespace {

struct LoadedLibrary {
    bool tried = false;
    PictureEntryPoint entry = nullptr;
};

LoadedLibrary& Library() {
    static LoadedLibrary library;
    return library;
}

}  // namespace

bool LoadPictureLibrary(const std::string& folder) {
    LoadedLibrary& library = Library();
    // Set before the attempt, so that a failed load is not tried again at every call.
    library.tried = true;
    // QLibrary adds the platform's prefix and suffix to the name.
    QLibrary file(QDir(PathToQ(folder)).filePath(QStringLiteral("xpict_2")));
    // The entry stays valid after `file` is gone, since QLibrary's destructor does not unload the
    // library.
    library.entry = file.load() ? reinterpret_cast<PictureEntryPoint>(file.resolve("paction")) : nullptr;
    return library.entry != nullptr;
}

bool PictureLibraryLoaded() {
    if (!Library().tried)
        LoadPictureLibrary(ProgramDir());
    return Library().entry != nullptr;
}

PictureBlock& PictureParameters() {
    static PictureBlock block;
    return block;
}

int CallPictureLibrary(int operation) {
    if (!PictureLibraryLoaded())
        return 0;
    PictureBlock& block = PictureParameters();
    block.Operation = operation;
    return Library().entry(&block);
}

bool PictureCommand(int operation, QWidget* owner) {
    PictureBlock& block = PictureParameters();
    block.Number = 0;
    block.Mode = 0;
    if (operation == 12)
        SetBlockText(block, LanguageCode());
    block.Owner = owner;
    const int result = CallPictureLibrary(operation);
    // Later callers must not hand the library a window that may be gone by then.
    block.Owner = nullptr;
    return result == 1;
}

char PictureCategory(int number) {
    PictureBlock& block = PictureParameters();
    block.Number = number;
    return CallPictureLibrary(10) == 1 ? BlockCategory(block) : 0;
}

}  // namespace kinreed
