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

const
   cmNow = 100;

procedure CreateDialogBox;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
   begin
     R.Assign(40,10,43,12);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          SelectNext(False);
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
   end; {CreateDialogBox}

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

