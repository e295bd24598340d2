#include "app/allwindows.h"

#include "check/commnanc.h"
#include "check/datafind.h"
#include "check/dbvalid.h"
#include "check/validdat.h"
#include "data/dateconv.h"
#include "entry/cdated.h"
#include "entry/editor2.h"
#include "entry/familyedit.h"
#include "entry/pedit.h"
#include "entry/personedit.h"
#include "exchange/exportwindow.h"
#include "exchange/htmlexportwindow.h"
#include "exchange/importwindow.h"
#include "reports/filtersetup.h"
#include "reports/listdisp.h"
#include "reports/listsetup.h"
#include "reports/yellowwindow.h"
#include "trees/navigate.h"
#include "trees/tre5show.h"

namespace kinreed {

void RegisterAllWindows() {
    RegisterNoteEditorWindow();
    RegisterSharedEditorWindow();
    RegisterPersonEditorWindow();
    RegisterFamilyEditorWindow();
    RegisterRawEditorWindow();
    RegisterGedcomExportWindow();
    RegisterGedcomImportWindow();
    RegisterNavigatorWindow();
    RegisterTreeWindow();
    RegisterSearchWindow();
    RegisterDataValidationWindow();
    RegisterFamilyValidationWindow();
    RegisterHtmlExportWindow();
    RegisterCommonAncestorsWindow();
    RegisterDateConversionWindow();
    RegisterListSetupWindow();
    RegisterFilterSetupWindow();
    RegisterYellowNotesWindow();
    RegisterEventListWindow();
}

}  // namespace kinreed
