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
   cmPrint = 101;
   cmSetup = 102;

procedure CreateDialogBox;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
   begin
     R.Assign(19,5,64,17);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(11,1,43,2);
          B:= New(PInputLine,Init(R,30));
          Insert(B);
          R.Assign(2,1,11,2);
          Insert(New(PLabel,Init(R,'~P~rinter:',B)));
          R.Assign(32,3,38,4);
          B:= New(PInputLine,Init(R,4));
          Insert(B);
          R.Assign(24,3,32,4);
          Insert(New(PLabel,Init(R,'~C~opies:',B)));
          R.Assign(2,4,22,7);
          B:= New(PRadioButtons,Init(R,
            NewSItem('All pages',
            NewSItem('Current page',
            NewSItem('Selected pages',
            nil)))
          ));
          Insert(B);
          R.Assign(2,3,15,4);
          Insert(New(PLabel,Init(R,'P~r~int range:',B)));
          R.Assign(24,5,43,7);
          B:= New(PCheckBoxes,Init(R,
            NewSItem('Collate',
            NewSItem('Print to file',
            nil))
          ));
          Insert(B);
          R.Assign(24,4,33,5);
          Insert(New(PLabel,Init(R,'~O~ptions:',B)));
          R.Assign(9,8,25,9);
          B:= New(PInputLine,Init(R,14));
          Insert(B);
          R.Assign(2,8,9,9);
          Insert(New(PLabel,Init(R,'P~a~ges:',B)));
          R.Assign(6,10,15,12);
          Insert(New(PButton,Init(R,'Pr~i~nt',cmPrint,bfNormal)));
          R.Assign(18,10,27,12);
          Insert(New(PButton,Init(R,'~S~etup',cmSetup,bfNormal)));
          R.Assign(30,10,40,12);
          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));
          R.Assign(27,8,42,9);
          B:= New(PStaticText,Init(R,'Example: 1-5, 8'));
          Insert(B);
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

