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
       DataRecord : packed record
                      InpLineData1: string[14];
                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                    end;
   begin
     with DataRecord do begin
       InpLineData1:= 'needle';
       RButtonData1:= 1;
       CBoxData1:= 1;
     end; {with}
     R.Assign(27,7,55,15);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(8,1,24,2);
          B:= New(PInputLine,Init(R,14));
          Insert(B);
          R.Assign(24,1,27,2);
          Insert(New(PHistory,Init(R,PInputLine(B),1)));
          R.Assign(2,1,8,2);
          Insert(New(PLabel,Init(R,'~F~ind:',B)));
          R.Assign(2,3,12,5);
          B:= New(PRadioButtons,Init(R,
            NewSItem('Up',
            NewSItem('Down',
            nil))
          ));
          Insert(B);
          R.Assign(14,3,25,5);
          B:= New(PCheckBoxes,Init(R,
            NewSItem('Case',
            NewSItem('Words',
            nil))
          ));
          Insert(B);
          R.Assign(6,5,12,7);
          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));
          R.Assign(15,5,25,7);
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

