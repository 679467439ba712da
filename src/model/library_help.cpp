/*
 * Marks the libraries' help context names as used by pouring a fixed table of them into a set the
 * caller owns. The table is a compile-time constant private to this file, and the one function
 * below is the way to its names. Nothing is looked up or worked out at run time, and the only
 * effect is the entries added to the set. A name picked later can then be checked against the
 * libraries' and the application's own names in one place.
 */
#include "model/library_help.h"

#include <string_view>

namespace boxsmith {

namespace {

// Read from tvision's include/ and Free Vision's views.pas, app.pas and
// fvconsts.pas.
// clang-format off
constexpr std::string_view kLibraryHelpContexts[] = {
    "hcAgain", "hcBackSpace", "hcBrowseDir", "hcBrowseFile", "hcCancel", "hcCascade",
    "hcCCaseSensitive", "hcCenterText", "hcChangeDir", "hcCharLeft", "hcCharRight", "hcClear",
    "hcClipboard", "hcClockDateParts", "hcClockFormatDlg", "hcClockTimeFormat", "hcClose",
    "hcCloseAll", "hcConfigClock", "hcConfigColors", "hcConfigDate", "hcConfigDesktopDlg",
    "hcConfigEnvironment", "hcConfigMenu", "hcConfigMouse", "hcConfigMouseDlg", "hcConfigOpen",
    "hcConfigSave", "hcConfigSaveAs", "hcConfigTime", "hcConfigTimeComponents",
    "hcConfigTimeFormatDlg", "hcConfigTimeSeparator", "hcConfigTimeStyle", "hcConfigVideo",
    "hcCopy", "hcCPromptReplace", "hcCReformCurrent", "hcCReformEntire", "hcCReplaceAll",
    "hcCursor", "hcCut", "hcCWholeWords", "hcDAbout", "hcDateFormatDlg", "hcDateOrder",
    "hcDateParts", "hcDCancel", "hcDChDir", "hcDDirName", "hcDDirTree", "hcDelChar", "hcDelEnd",
    "hcDelete", "hcDeleting", "hcDelLine", "hcDelStart", "hcDelWord", "hcDesktop_Menu",
    "hcDesktop_Menu_Items", "hcDFiles", "hcDFindText", "hcDialogs", "hcDLineNumber", "hcDName",
    "hcDNo", "hcDOk", "hcDosShell", "hcDragging", "hcDReformDoc", "hcDReplaceTExt", "hcDRevert",
    "hcDRightMargin", "hcDTabStops", "hcDYes", "hcEdit", "hcEdit_Menu", "hcEdit_Menu_Items",
    "hcEditMenu", "hcEditor_Commands", "hcEditor_Items", "hcEndPage", "hcExit", "hcFile_Menu",
    "hcFile_Menu_Items", "hcFileChangeDir", "hcFileDOSShell", "hcFileExit", "hcFileMenu",
    "hcFileNew", "hcFileOpen", "hcFileSave", "hcFileSaveAll", "hcFileSaveAs", "hcFind",
    "hcFormatting", "hcGlossary_Items", "hcHelpAbout", "hcHelpContents", "hcHelpIndex",
    "hcHelpMenu", "hcHelpPrev", "hcHelpTopic", "hcHelpUsingHelp", "hcHide", "hcHideSelect",
    "hcHomePage", "hcIndentMode", "hcInsert", "hcInsertLine", "hcInsMode", "hcJMarker_Menu",
    "hcJMarker_Menu_Items", "hcJumpLine", "hcJumpMark0", "hcJumpMark1", "hcJumpMark2",
    "hcJumpMark3", "hcJumpMark4", "hcJumpMark5", "hcJumpMark6", "hcJumpMark7", "hcJumpMark8",
    "hcJumpMark9", "hckbAlt", "hckbCtrl", "hckbShift", "hcLineDown", "hcLineEnd", "hcLineStart",
    "hcLineUp", "hcListDlg", "hcListViewer", "hcLoadDesktop", "hcMarking", "hcMisc_Commands",
    "hcMisc_Items", "hcMoving", "hcNew", "hcNewLine", "hcNext", "hcNoContext", "hcOk", "hcOpen",
    "hcPageDown", "hcPageUp", "hcPaste", "hcPrev", "hcReformDoc", "hcReformPara", "hcReplace",
    "hcResize", "hcRightMargin", "hcSave", "hcSaveAll", "hcSaveAs", "hcSaveDesktop", "hcSaveDone",
    "hcSaving", "hcScrollDown", "hcScrollUp", "hcSearch_Menu", "hcSearch_Menu_Items",
    "hcSearchAgain", "hcSearchAndReplace", "hcSelecting", "hcSelectWord", "hcSetMark0",
    "hcSetMark1", "hcSetMark2", "hcSetMark3", "hcSetMark4", "hcSetMark5", "hcSetMark6",
    "hcSetMark7", "hcSetMark8", "hcSetMark9", "hcSetTabs", "hcShellToDos", "hcSMarker_Menu",
    "hcSMarker_Menu_Items", "hcSpellCheck", "hcStartSelect", "hcStatusPause", "hcStatusResume",
    "hcTabbing", "hcTabKey", "hcTextEnd", "hcTextStart", "hcTile", "hcTimeFormatDlg",
    "hcToggleVideo", "hcUndo", "hcWindowMenu", "hcWindows_Menu", "hcWindows_Menu_Items",
    "hcWordLeft", "hcWordRight", "hcWordWrap", "hcZoom",
};
// clang-format on

}  // namespace

// Call it before an application's own help contexts are picked, since a name chosen earlier was
// not compared with these. A button with the command cmOk, for instance, gives hcOk once "cm" is
// cut and "hc" put in front, and hcOk stands in the table. Names the caller had put in before are
// left there.
void TakeLibraryHelpContexts(CaseBlindNames& taken) {
  for (const std::string_view name : kLibraryHelpContexts) {
    // The views point at string literals, which live as long as the program, so their text stays
    // valid however long the set is used. The caller is not told whether a name was there already.
    taken.Insert(name);
  }
}

}  // namespace boxsmith
