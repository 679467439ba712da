{$R+}
program BuildResource;

uses Drivers,Objects,Views,App,Menus,Dialogs,Validate;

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
   cmPrint = 250;
   hcCode = 2000;
   hcName = 2001;
   hcOk2 = 2002;
   hcPrint = 2003;

procedure CreateDialogBox;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
       Texts: PStringCollection;
       DataRecord : packed record
                      InpLineData2: string[6];
                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      InpLineData1: string[9];
                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      InpLineData3: string[8];
                      InpLineData4: string[8];
                    end;
   begin
     with DataRecord do begin
       InpLineData2:= '42';
       CBoxData1:= 1;
       InpLineData1:= 'bob';
       RButtonData1:= 0;
       InpLineData3:= '';
       InpLineData4:= '';
     end; {with}
     R.Assign(18,8,65,15);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(34,2,42,3);
          B:= New(PInputLine,Init(R,6));
          Insert(B);
          PInputLine(B)^.SetValidator(New(PRangeValidator, Init(-2147483648,2147483647)));
          B^.HelpCtx:= hcCode;
          R.Assign(28,2,34,3);
          Insert(New(PLabel,Init(R,'~C~ode:',B)));
          R.Assign(14,1,26,3);
          B:= New(PCheckBoxes,Init(R,
            NewSItem('Bold',
            NewSItem('Italic',
            nil))
          ));
          Insert(B);
          R.Assign(34,1,45,2);
          B:= New(PInputLine,Init(R,9));
          Insert(B);
          PInputLine(B)^.SetValidator(New(PFilterValidator, Init(['-','a'..'z','''','~'])));
          B^.Options:= B^.Options or ofValidate;
          B^.HelpCtx:= hcName;
          R.Assign(28,1,34,2);
          Insert(New(PLabel,Init(R,'~N~ame:',B)));
          R.Assign(2,1,13,3);
          B:= New(PRadioButtons,Init(R,
            NewSItem('Small',
            NewSItem('Large',
            nil))
          ));
          Insert(B);
          R.Assign(34,3,44,4);
          B:= New(PInputLine,Init(R,8));
          Insert(B);
          Texts:= New(PStringCollection, Init(3,1));
          Texts^.Insert(NewStr('O''Neil'));
          Texts^.Insert(NewStr('Ashby'));
          PInputLine(B)^.SetValidator(New(PStringLookupValidator, Init(Texts)));
          R.Assign(28,3,34,4);
          Insert(New(PLabel,Init(R,'~T~own:',B)));
          R.Assign(34,4,44,5);
          B:= New(PInputLine,Init(R,8));
          Insert(B);
          PInputLine(B)^.SetValidator(New(PPXPictureValidator, Init('{##}''-###',True)));
          R.Assign(28,4,33,5);
          Insert(New(PLabel,Init(R,'~Z~ip:',B)));
          R.Assign(4,5,10,7);
          B:= New(PButton,Init(R,'~O~k',cmOk,bfNormal));
          Insert(B);
          B^.HelpCtx:= hcOk2;
          R.Assign(13,5,23,7);
          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));
          R.Assign(26,5,35,7);
          B:= New(PButton,Init(R,'~P~rint',cmPrint,bfDefault));
          Insert(B);
          B^.HelpCtx:= hcPrint;
          SelectNext(False);
          SetData(DataRecord);
       end; {with}
     MyRez.Put(Dialog,Resname);
     Dispose(Dialog,Done);
   end; {CreateDialogBox}

begin
  RegisterType(RFrame);
  RegisterDialogs;
  RegisterValidate;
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

