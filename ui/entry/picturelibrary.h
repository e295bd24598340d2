#pragma once
// The program's side of the picture library xpict_2: loading it from the program
// folder, the program's one parameter block and the calls through it. Without the
// library every call answers "nothing done" and the program works on without pictures.
#include <string>

#include "pictureblock.h"

class QWidget;

namespace kinreed {

// Loads the library from `folder`; false when the library or its entry is
// missing there. Calls load it from the program folder when nobody did before.
bool LoadPictureLibrary(const std::string& folder);
bool PictureLibraryLoaded();

// The block that every call of the program goes through.
PictureBlock& PictureParameters();

// Runs `operation` on the program's block as the caller filled it in; what the
// library answers, 0 without a library.
int CallPictureLibrary(int operation);

// The main window's picture commands: the operation with `owner` as owner window,
// picture number 0 and mode 0; operation 12 hands over the language code of the
// loaded language file. True when the library answered 1.
bool PictureCommand(int operation, QWidget* owner);

// The category letter of a picture (operation 10), 0 when the library cannot tell.
char PictureCategory(int number);

}  // namespace kinreed
