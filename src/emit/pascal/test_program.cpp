/*
 * Writes the Pascal application around the dialog procedure in two halves: the head ends with the
 * variable test, the body runs from Ttest.Init to the main block. The body calls the procedure by
 * name and Pascal needs a name declared before its use, so the procedure has to be emitted after
 * the head and before the body. Both halves go by the model's hints flag, which ties the status
 * line's declaration to its implementation.
 */
#include "emit/pascal/test_program.h"

#include "emit/pascal/legend_pieces.h"
#include "emit/template.h"
#include "model/program_names.h"

namespace boxsmith {

namespace {

// Written as they stand: letter case, blanks and empty lines included.
constexpr Template kProgramHead = R"(

program test_dialog;

uses objects,views,app,drivers,menus,dialogs$editors$$validate$;

type
  $statusLineType$
  Ttest = object(TApplication)
            {}
            constructor init;
            destructor done; virtual;
            procedure InitMenuBar; virtual;
            $initStatusLineDeclaration$
            procedure ShowDialog;
            procedure HandleEvent(var Event:TEvent); virtual;
          end;

var
  test: Ttest;

)";

// The menu item and the case in HandleEvent take their command from the same value, so the item
// cannot send a command that the handler does not know. The inherited handler runs first; a
// command it leaves that is not the menu's exits before ClearEvent, so that only the handled one
// is cleared.
constexpr Template kProgramBody = R"(

constructor Ttest.Init;
  begin
    TApplication.init;
  end;

destructor Ttest.done;
  begin
    TApplication.done;
  end;


procedure Ttest.InitMenuBar;
  var R:TRect;
  begin
    GetExtent(R);
    R.B.Y := R.A.Y +1;
    MenuBar:= New(PMenuBar, Init(R, NewMenu(
      NewSubMenu('~S~ee It',hcNoContext, NewMenu(
        NewItem('~S~how Dialog', 'F2', kbF2, $menuCommand$, hcNoContext,
        nil)),
        nil)
      )));
  end;
$initStatusLine$

procedure Ttest.ShowDialog;
   begin
     $procedure$;
   end; {ShowDialog}

procedure Ttest.HandleEvent(var Event: TEvent);
 begin {HandleEvent}
  TApplication.HandleEvent(Event);
  case Event.What of
    evCommand:
      begin
        case Event.Command of
          $menuCommand$: $procedure$;
        else
          Exit;
        end;
        ClearEvent(Event);
      end;
  end;
 end; {HandleEvent}


begin
  test.init;
  test.run;
  test.done;
end.

)";

}  // namespace

void EmitTestProgramHeader(SourceWriter& out, const DialogModel& model) {
  // The memo is the Editors unit's, the validators the Validate unit's. The
  // help contexts' hints show on a status line of the program's own.
  const bool hints = model.uses.pascal.hints;
  // Pictures and a lowest range are tested before the plain validate flag because they need msgbox
  // as well: with editors and pictures the clause ends in dialogs,editors,validate,msgbox.
  kProgramHead.Write(out, {{"editors", model.uses.pascal.editors ? ",editors" : ""},
                           {"validate", model.uses.pascal.pictures || model.uses.pascal.lowestRange
                                            ? ",validate,msgbox"
                                        : model.uses.pascal.validate ? ",validate"
                                                                     : ""},
                           {"statusLineType",
                            [&] {
                              if (hints) {
                                EmitHintStatusLineType(out);
                              }
                            }},
                           {"initStatusLineDeclaration", [&] {
                              if (hints) {
                                EmitInitStatusLineDeclaration(out);
                              }
                            }}});
}

void EmitTestProgramBody(SourceWriter& out, const DialogModel& model) {
  kProgramBody.Write(out, {{"menuCommand", kMenuCommandName},
                           {"initStatusLine",
                            [&] {
                              // The same condition as for the declaration in the head: Pascal
                              // rejects a method declared without a body, and a body without its
                              // declaration.
                              if (model.uses.pascal.hints) {
                                EmitInitStatusLine(out);
                              }
                            }},
                           {"procedure", model.names.procedure}});
}

}  // namespace boxsmith
