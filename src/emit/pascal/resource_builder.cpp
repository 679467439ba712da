#include "emit/pascal/resource_builder.h"

#include <array>
#include <string_view>

#include "emit/pascal/dialog_procedure.h"

namespace boxsmith {

namespace {

// Written as they stand; "var " keeps its trailing blank.
constexpr std::array<std::string_view, 24> kBuilderHead = {
    "{$R+}",
    "program BuildResource;",
    "",
    "uses Drivers,Objects,Views,App,Menus,Dialogs;",
    "",
    "var ",
    "   MyRez: TResourceFile;",
    "   MyStrm: PBufStream;",
    "   ResName,ResFileName: String;",
    "",
    "function exist(fn: string):boolean;",
    "  var afile: file of byte;",
    "  begin",
    "    assign(afile,fn);",
    "    {$I-}",
    "    reset(afile);",
    "    {$I+}",
    "    if IOResult = 0 then begin",
    "                          exist:= true;",
    "                          close(afile);",
    "                         end {then}",
    "                     else exist:= false;",
    "  end; {exist}",
    "",
};

constexpr std::array<std::string_view, 6> kCreateDialogHead = {
    "",
    "procedure CreateDialogBox;",
    "   var Dialog: PDialog;",
    "       R: TRect;",
    "       B: PView;",
    "   begin",
};

constexpr std::array<std::string_view, 3> kCreateDialogFrameRest = {
    "     Dialog:= New(PDialog, Init(R,ResName));",
    "     with Dialog^ do",
    "       begin",
};

constexpr std::array<std::string_view, 5> kCreateDialogTail = {
    "          SelectNext(False);", "       end; {with}",        "     MyRez.Put(Dialog,Resname);",
    "     Dispose(Dialog,Done);",   "   end; {CreateDialogBox}",
};

constexpr std::array<std::string_view, 23> kBuilderBody = {
    "",
    "begin",
    "  RegisterType(RFrame);",
    "  RegisterDialogs;",
    "  write('Please enter name of resource file: ');",
    "  readln(ResFileName);",
    "  write('...and the name of this resource: ');",
    "  readln(ResName);",
    "  if exist(ResFileName) then begin",
    "     MyStrm:= New(PBufStream,Init(ResFileName,stOpen,1024));",
    "  end",
    "  else begin",
    "     MyStrm:= New(PBufStream,Init(ResFileName,stCreate,1024));",
    "  end;",
    "  MyRez.Init(MyStrm);",
    "  CreateDialogBox;",
    "  if MyStrm^.status = 0 then",
    "    writeln(ResName+' added to '+ResFileName)",
    "  else",
    "    writeln('Fail! Error No:= ',MyStrm^.status);",
    "  MyRez.Done;",
    "end.",
    "",
};

}  // namespace

void EmitBuilderHeader(SourceWriter& out) { out.Lines(kBuilderHead); }

void EmitCreateDialogHeader(SourceWriter& out) { out.Lines(kCreateDialogHead); }

void EmitCreateDialogFrame(SourceWriter& out, const DialogFrame& frame) {
  EmitFrameLine(out, frame);
  out.Lines(kCreateDialogFrameRest);
}

void EmitCreateDialogTail(SourceWriter& out) { out.Lines(kCreateDialogTail); }

void EmitBuilderBody(SourceWriter& out) { out.Lines(kBuilderBody); }

}  // namespace boxsmith
