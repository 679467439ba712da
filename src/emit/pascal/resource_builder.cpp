#include "emit/pascal/resource_builder.h"

#include "emit/pascal/dialog_procedure.h"
#include "emit/pascal/drawn_values.h"

#include "emit/template.h"

namespace boxsmith {

namespace {

// Written as they stand; "var " keeps its trailing blank.
constexpr Template kBuilderHead = R"(
{$$R+}
program BuildResource;

uses Drivers,Objects,Views,App,Menus,Dialogs$editors$$validate$;

var 
   MyRez: TResourceFile;
   MyStrm: PBufStream;
   ResName,ResFileName: String;

function exist(fn: string):boolean;
  var afile: file of byte;
  begin
    assign(afile,fn);
    {$$I-}
    reset(afile);
    {$$I+}
    if IOResult = 0 then begin
                          exist:= true;
                          close(afile);
                         end {then}
                     else exist:= false;
  end; {exist}

)";

constexpr Template kCreateDialogHead = R"(

procedure CreateDialogBox;
)";

constexpr Template kCreateDialogVariables = R"(
   var Dialog: PDialog;
       R: TRect;
       B: PView;
)";

// After the dialog's frame.
constexpr Template kCreateDialogFrameRest = R"(
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
)";

constexpr Template kCreateDialogTail = R"(
          SelectNext(False);
)";

// The dialog is stored with the values it is drawn with.
constexpr Template kSetData = R"(
          SetData(DataRecord);
)";

constexpr Template kPutDialog = R"(
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
)";

constexpr Template kCreateDialogEnd = R"(
   end; {CreateDialogBox}
)";

constexpr Template kBuilderBody = R"(

begin
  RegisterType(RFrame);
  RegisterDialogs;
)";

constexpr Template kBuilderBodyRest = R"(
  write('Please enter name of resource file: ');
  readln(ResFileName);
  write('...and the name of this resource: ');
  readln(ResName);
  if exist(ResFileName) then begin
     MyStrm:= New(PBufStream,Init(ResFileName,stOpen,1024));
  end
  else begin
     MyStrm:= New(PBufStream,Init(ResFileName,stCreate,1024));
  end;
  MyRez.Init(MyStrm);
  CreateDialogBox;
  if MyStrm^.status = 0 then
    writeln(ResName+' added to '+ResFileName)
  else
    writeln('Fail! Error No:= ',MyStrm^.status);
  MyRez.Done;
end.

)";

}  // namespace

void EmitBuilderHeader(SourceWriter& out, const DialogModel& model) {
  // The memo is the Editors unit's.
  kBuilderHead.Write(out, {{"editors", model.uses.pascal.editors ? ",Editors" : ""},
                           {"validate", model.uses.pascal.validate ? ",Validate" : ""}});
}

void EmitCreateDialogHeader(SourceWriter& out, const DialogModel& model) {
  kCreateDialogHead.Write(out);
  if (!model.plan.valuesDrawn) {
    kCreateDialogVariables.Write(out);
    out.Line("   begin");
    return;
  }
  // With --extended the dialog is stored with its drawn values, set as the
  // dialog procedure sets them.
  EmitLocalTypes(out, model);
  kCreateDialogVariables.Write(out);
  EmitViewVariables(out, model);
  EmitDataRecordHead(out);
  EmitDataRecordFields(out, model);
  out.Line("   begin");
  EmitInitialValues(out, model, ItemCollection::Storable);
}

void EmitCreateDialogFrame(SourceWriter& out, const Rect& frame) {
  EmitFrameLine(out, frame);
  kCreateDialogFrameRest.Write(out);
}

void EmitCreateDialogTail(SourceWriter& out, const DialogModel& model) {
  kCreateDialogTail.Write(out);
  if (model.plan.valuesDrawn) {
    kSetData.Write(out);
  }
  kPutDialog.Write(out);
  if (model.plan.valuesDrawn) {
    EmitFreeDrawnValues(out, model, FieldNames::Record, "DataRecord.", "     ");
  }
  kCreateDialogEnd.Write(out);
}

void EmitBuilderBody(SourceWriter& out, const DialogModel& model) {
  kBuilderBody.Write(out);
  // What the stream needs beyond the dialogs: the scroll bars, the memo,
  // the validators, and the string collections of the list boxes (that
  // SetData gave them) and of the lookup validators.
  if (model.uses.pascal.scrollBars) {
    out.Line("  RegisterType(RScrollBar);");
  }
  if (model.uses.pascal.editors) {
    out.Line("  RegisterEditors;");
  }
  if (model.uses.pascal.validate) {
    out.Line("  RegisterValidate;");
  }
  if (model.uses.pascal.listRecord || model.uses.pascal.lookups) {
    out.Line("  RegisterType(RStringCollection);");
  }
  kBuilderBodyRest.Write(out);
}

}  // namespace boxsmith
