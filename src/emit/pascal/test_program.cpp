#include "emit/pascal/test_program.h"

#include <array>
#include <string_view>

namespace boxsmith {

namespace {

// Written as they stand: letter case, blanks and empty lines included.
constexpr std::array<std::string_view, 18> kProgramHead = {
    "",
    "program test_dialog;",
    "",
    "uses objects,views,app,drivers,menus,dialogs;",
    "",
    "type",
    "  Ttest = object(TApplication)",
    "            {}",
    "            constructor init;",
    "            destructor done; virtual;",
    "            procedure InitMenuBar; virtual;",
    "            procedure ShowDialog;",
    "            procedure HandleEvent(var Event:TEvent); virtual;",
    "          end;",
    "",
    "var",
    "  test: Ttest;",
    "",
};

constexpr std::string_view kBodyToShowDialog[] = {
    "",
    "constructor Ttest.Init;",
    "  begin",
    "    TApplication.init;",
    "  end;",
    "",
    "destructor Ttest.done;",
    "  begin",
    "    TApplication.done;",
    "  end;",
    "",
    "",
    "procedure Ttest.InitMenuBar;",
    "  var R:TRect;",
    "  begin",
    "    GetExtent(R);",
    "    R.B.Y := R.A.Y +1;",
    "    MenuBar:= New(PMenuBar, Init(R, NewMenu(",
    "      NewSubMenu('~S~ee It',hcNoContext, NewMenu(",
    "        NewItem('~S~how Dialog', 'F2', kbF2, cmNow, hcNoContext,",
    "        nil)),",
    "        nil)",
    "      )));",
    "  end;",
    "",
    "procedure Ttest.ShowDialog;",
    "   begin",
};

// "     ShowDialogBox;" stands between these two, with the dialog
// procedure's name.
constexpr std::string_view kBodyToMenuCommand[] = {
    "   end; {ShowDialog}",
    "",
    "procedure Ttest.HandleEvent(var Event: TEvent);",
    " begin {HandleEvent}",
    "  TApplication.HandleEvent(Event);",
    "  case Event.What of",
    "    evCommand:",
    "      begin",
    "        case Event.Command of",
};

// "          cmNow: ShowDialogBox;" stands between these two.
constexpr std::string_view kBodyToEnd[] = {
    "        else",
    "          Exit;",
    "        end;",
    "        ClearEvent(Event);",
    "      end;",
    "  end;",
    " end; {HandleEvent}",
    "",
    "",
    "begin",
    "  test.init;",
    "  test.run;",
    "  test.done;",
    "end.",
    "",
};

}  // namespace

void EmitTestProgramHeader(SourceWriter& out) { out.Lines(kProgramHead); }

void EmitTestProgramBody(SourceWriter& out, const DialogNames& names) {
  out.Lines(kBodyToShowDialog);
  out.Line("     ", names.procedure, ';');
  out.Lines(kBodyToMenuCommand);
  out.Line("          cmNow: ", names.procedure, ';');
  out.Lines(kBodyToEnd);
}

}  // namespace boxsmith
