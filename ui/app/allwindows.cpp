#include "app/allwindows.h"

#include "entry/cdated.h"
#include "entry/editor2.h"
#include "entry/familyedit.h"
#include "entry/pedit.h"
#include "entry/personedit.h"

namespace kinreed {

void RegisterAllWindows() {
    RegisterNoteEditorWindow();
    RegisterSharedEditorWindow();
    RegisterPersonEditorWindow();
    RegisterFamilyEditorWindow();
    RegisterRawEditorWindow();
}

}  // namespace kinreed
