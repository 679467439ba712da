{$R+}
program BuildResource;

uses Drivers,Objects,Views,App,Menus,Dialogs,Editors;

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
   const
     ExtMemoMemoSize = 2048;
   type
     TExtMemoMemo = packed record
        Length: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
        Buffer: array[0..ExtMemoMemoSize-1] of Char;
     end;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
       Bar: PScrollBar;
       DataRecord : packed record
                      MemoData1: TExtMemoMemo;
                    end;
   procedure AddMemoText(var Memo: TExtMemoMemo; const Text: string);
     begin
       Move(Text[1], Memo.Buffer[Memo.Length], Length(Text));
       Inc(Memo.Length, Length(Text));
     end;
   begin
     with DataRecord do begin
       FillChar(MemoData1,SizeOf(MemoData1),0);
       AddMemoText(MemoData1,'It''s a note.'#13#10);
       AddMemoText(MemoData1,#13#10);
       AddMemoText(MemoData1,'  Two lines.');
     end; {with}
     R.Assign(28,6,55,16);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(20,2,21,7);
          Bar:= New(PScrollBar,Init(R));
          Insert(Bar);
          R.Assign(2,2,20,7);
          B:= New(PMemo,Init(R,nil,Bar,nil,ExtMemoMemoSize));
          Insert(B);
          R.Assign(2,1,8,2);
          Insert(New(PLabel,Init(R,'~N~ote:',B)));
          R.Assign(6,7,12,9);
          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));
          R.Assign(15,7,25,9);
          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));
          SelectNext(False);
          SetData(DataRecord);
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
   end; {CreateDialogBox}

begin
  RegisterType(RFrame);
  RegisterDialogs;
  RegisterType(RScrollBar);
  RegisterEditors;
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

