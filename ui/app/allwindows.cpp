/*
 * Gathers the registration calls for the program's editors, trees, reports, checks, exchange
 * windows and tools in a single function, so that a caller needs one name instead of a header for
 * each module. The calls take no arguments and hand nothing back to this function.
 */
#include "app/allwindows.h"

#include "app/profedit.h"
#include "check/commnanc.h"
#include "check/datafind.h"
#include "check/dbvalid.h"
#include "check/pcompare.h"
#include "check/validdat.h"
#include "data/dateconv.h"
#include "designer/designer.h"
#include "data/dbmergewin.h"
#include "entry/cdated.h"
#include "entry/editor2.h"
#include "entry/familyedit.h"
#include "entry/pedit.h"
#include "entry/personedit.h"
#include "exchange/diskback.h"
#include "exchange/exportwindow.h"
#include "exchange/htmlexportwindow.h"
#include "exchange/importwindow.h"
#include "reports/listwind5.h"
#include "tools/calendar.h"
#include "tools/statstup.h"
#include "reports/filtersetup.h"
#include "reports/listdisp.h"
#include "reports/listsetup.h"
#include "reports/yellowwindow.h"
#include "trees/navigate.h"
#include "trees/tre5show.h"
#include "trees/margadj.h"
#include "trees/tre5prnt.h"
#include "trees/treestup.h"

namespace kinreed {

// Call this before the first command that opens a window by name. A new window needs its header
// included above and its own call in this list: a forgotten call still compiles, but the window is
// then not registered from here.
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
    RegisterTreeSetupWindow();
    RegisterTreePrintWindow();
    RegisterMarginsWindow();
    RegisterSearchWindow();
    RegisterDataValidationWindow();
    RegisterFamilyValidationWindow();
    RegisterHtmlExportWindow();
    RegisterCommonAncestorsWindow();
    RegisterDateConversionWindow();
    RegisterReportWindow();
    RegisterFormDesignerWindow();
    RegisterStatisticsWindows();
    RegisterCalendarWindow();
    RegisterDiskBackupWindow();
    RegisterSettingsWindow();
    RegisterPersonCompareWindow();
    RegisterDatabaseMergeWindow();
    RegisterListSetupWindow();
    RegisterFilterSetupWindow();
    RegisterYellowNotesWindow();
    RegisterEventListWindow();
}

}  // namespace kinreed
