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
   type
     TExtListListBox = packed record
        List: PCollection;
        Selection: {$IFDEF FPC}Sw_Integer{$ELSE}word{$ENDIF};
     end;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
       Bar: PScrollBar;
       DataRecord : packed record
                      ListBoxData1: TExtListListBox;
                    end;
   begin
     with DataRecord do begin
       ListBoxData1.List:= New(PStringCollection, Init(4,4));
       ListBoxData1.List^.AtInsert(ListBoxData1.List^.Count,NewStr('Courier'));
       ListBoxData1.List^.AtInsert(ListBoxData1.List^.Count,NewStr('Times'));
       ListBoxData1.List^.AtInsert(ListBoxData1.List^.Count,NewStr('Mono'));
       ListBoxData1.Selection:= 0;
     end; {with}
     R.Assign(28,7,55,16);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(22,2,23,6);
          Bar:= New(PScrollBar,Init(R));
          Insert(Bar);
          R.Assign(2,2,22,6);
          B:= New(PListBox,Init(R,2,Bar));
          Insert(B);
          R.Assign(2,1,9,2);
          Insert(New(PLabel,Init(R,'~F~onts:',B)));
          R.Assign(6,6,12,8);
          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));
          R.Assign(15,6,25,8);
          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));
          SelectNext(False);
          SetData(DataRecord);
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
     Dispose(DataRecord.ListBoxData1.List,Done);
     DataRecord.ListBoxData1.List:= nil;
   end; {CreateDialogBox}

begin
  RegisterType(RFrame);
  RegisterDialogs;
  RegisterType(RScrollBar);
  RegisterType(RStringCollection);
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

