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
   cmFind = 101;
   cmReplace = 102;
   cmReplaceall = 103;

procedure CreateDialogBox;
   var Dialog: PDialog;
       R: TRect;
       B: PView;
   begin
     R.Assign(13,6,69,17);
     Dialog:= New(PDialog, Init(R,ResName));
     with Dialog^ do
       begin
          R.Assign(16,1,48,2);
          B:= New(PInputLine,Init(R,30));
          Insert(B);
          R.Assign(5,1,16,2);
          Insert(New(PLabel,Init(R,'~F~ind what:',B)));
          R.Assign(16,2,48,3);
          B:= New(PInputLine,Init(R,30));
          Insert(B);
          R.Assign(2,2,16,3);
          Insert(New(PLabel,Init(R,'~R~eplace with:',B)));
          R.Assign(2,5,25,8);
          B:= New(PCheckBoxes,Init(R,
            NewSItem('Case sensitive',
            NewSItem('Whole words only',
            NewSItem('Prompt on replace',
            nil)))
          ));
          Insert(B);
          R.Assign(2,4,11,5);
          Insert(New(PLabel,Init(R,'~O~ptions:',B)));
          R.Assign(28,5,42,7);
          B:= New(PRadioButtons,Init(R,
            NewSItem('Forward',
            NewSItem('Backward',
            nil))
          ));
          Insert(B);
          R.Assign(28,4,39,5);
          Insert(New(PLabel,Init(R,'~D~irection:',B)));
          R.Assign(4,9,12,11);
          Insert(New(PButton,Init(R,'F~i~nd',cmFind,bfNormal)));
          R.Assign(14,9,25,11);
          Insert(New(PButton,Init(R,'R~e~place',cmReplace,bfNormal)));
          R.Assign(27,9,42,11);
          Insert(New(PButton,Init(R,'Re~p~lace all',cmReplaceall,bfNormal)));
          R.Assign(44,9,54,11);
          Insert(New(PButton,Init(R,'Cancel',cmCancel,bfNormal)));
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

