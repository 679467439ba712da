#include "emit/pascal/resource_builder.h"

#include "emit/pascal/dialog_procedure.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

// Written as they stand; "var " keeps its trailing blank.
constexpr Template kBuilderHead = R"(
{$R+}
program BuildResource;

uses Drivers,Objects,Views,App,Menus,Dialogs;

var 
   MyRez: TResourceFile;
   MyStrm: PBufStream;
   ResName,ResFileName: String;

function exist(fn: string):boolean;
  var afile: file of byte;
  begin
    assign(afile,fn);
    {$I-}
    reset(afile);
    {$I+}
    if IOResult = 0 then begin
                          exist:= true;
                          close(afile);
                         end {then}
                     else exist:= false;
  end; {exist}

)";

constexpr Template kCreateDialogHead = R"(

procedure CreateDialogBox;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
   begin
)";

// After the dialog's frame.
constexpr Template kCreateDialogFrameRest = R"(
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
)";

constexpr Template kCreateDialogTail = R"(
          SelectNext(False);
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
   end; {CreateDialogBox}
)";

constexpr Template kBuilderBody = R"(

begin
  RegisterType(RFrame);
  RegisterDialogs;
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

void EmitBuilderHeader(SourceWriter& out) { kBuilderHead.Write(out); }

void EmitCreateDialogHeader(SourceWriter& out) { kCreateDialogHead.Write(out); }

void EmitCreateDialogFrame(SourceWriter& out, const DialogFrame& frame) {
  EmitFrameLine(out, frame);
  kCreateDialogFrameRest.Write(out);
}

void EmitCreateDialogTail(SourceWriter& out) { kCreateDialogTail.Write(out); }

void EmitBuilderBody(SourceWriter& out) { kBuilderBody.Write(out); }

}  // namespace boxsmith
