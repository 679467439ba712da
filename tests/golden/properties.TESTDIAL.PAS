
program test_dialog;

uses objects,views,app,drivers,menus,dialogs,validate,msgbox;

type
  { A status line that shows the hint of the control in focus. }
  PHintStatusLine = ^THintStatusLine;
  THintStatusLine = object(TStatusLine)
            function Hint(AHelpCtx: Word): String; virtual;
          end;

  Ttest = object(TApplication)
            {}
            constructor init;
            destructor done; virtual;
            procedure InitMenuBar; virtual;
            procedure InitStatusLine; virtual;
            procedure ShowDialog;
            procedure HandleEvent(var Event:TEvent); virtual;
          end;

var
  test: Ttest;

const
   cmNow = 100;
   cmPrint = 250;
   hcCode = 2000;
   hcName = 2001;
   hcOk2 = 2002;
   hcPrint = 2003;

function PropertiesHint(Ctx: Word): String;
   begin
     case Ctx of
       hcCode: PropertiesHint:= 'Any whole number';
       hcName: PropertiesHint:= 'Bob''s "name"';
       hcOk2: PropertiesHint:= 'Takes it';
       hcPrint: PropertiesHint:= 'Prints it';
     else
       PropertiesHint:= '';
     end;
   end; {PropertiesHint}

function THintStatusLine.Hint(AHelpCtx: Word): String;
  begin
    Hint:= PropertiesHint(AHelpCtx);
  end;

{ The buttons' own commands end the dialog, as cmOk does. }
type
   PPropertiesDialog = ^TPropertiesDialog;
   TPropertiesDialog = object(TDialog)
      procedure HandleEvent(var Event: TEvent); virtual;
   end;

procedure TPropertiesDialog.HandleEvent(var Event: TEvent);
   begin
     inherited HandleEvent(Event);
     if (Event.What = evCommand) and (State and sfModal <> 0) then
       case Event.Command of
         cmPrint:
           begin
             EndModal(Event.Command);
             ClearEvent(Event);
           end;
       end;
   end; {TPropertiesDialog.HandleEvent}


type
   { A picture validator whose message shows the picture. }
   PPropertiesPicture = ^TPropertiesPicture;
   TPropertiesPicture = object(TPXPictureValidator)
      procedure Error; virtual;
   end;

procedure TPropertiesPicture.Error;
   begin
     MessageBox('Input does not conform to picture:'#13' %s', @Pic, mfError or mfOKButton);
   end;

type
   { A range validator whose message shows the lowest bound. }
   PPropertiesRange = ^TPropertiesRange;
   TPropertiesRange = object(TRangeValidator)
      procedure Error; virtual;
   end;

procedure TPropertiesRange.Error;
   var MinText, MaxText: String[11];
   begin
     Str(Min, MinText);
     Str(Max, MaxText);
     MessageBox('Value not in the range ' + MinText + ' to ' + MaxText, nil, mfError or mfOKButton);
   end;

procedure ShowDialogBox;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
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
     Dialog:= New(PPropertiesDialog, Init(R,'Made by BOXSMITH'));
     with Dialog^ do
       begin
          R.Assign(34,2,42,3);
          B:= New(PInputLine,Init(R,6));
          Insert(B);
          PInputLine(B)^.SetValidator(New(PPropertiesRange, Init(-2147483648,2147483647)));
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
          PInputLine(B)^.SetValidator(New(PPropertiesPicture, Init('{##}''-###',True)));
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
     Control:= Desktop^.ExecView(Dialog);
     if Control<>cmCancel
       then begin
               Dialog^.GetData(DataRecord);
               with DataRecord do begin
               end; {with}
            end;
     Dispose(Dialog,Done);
   end; {ShowDialogBox}

constructor Ttest.Init;
  begin
    TApplication.init;
  end;

destructor Ttest.done;
  begin
    TApplication.done;
  end;


procedure Ttest.InitMenuBar;
  var R:TRect;
  begin
    GetExtent(R);
    R.B.Y := R.A.Y +1;
    MenuBar:= New(PMenuBar, Init(R, NewMenu(
      NewSubMenu('~S~ee It',hcNoContext, NewMenu(
        NewItem('~S~how Dialog', 'F2', kbF2, cmNow, hcNoContext,
        nil)),
        nil)
      )));
  end;

procedure Ttest.InitStatusLine;
  var R:TRect;
  begin
    GetExtent(R);
    R.A.Y := R.B.Y - 1;
    StatusLine:= New(PHintStatusLine, Init(R,
      NewStatusDef(0, $FFFF,
        NewStatusKey('~Alt-X~ Exit', kbAltX, cmQuit,
        StdStatusKeys(nil)), nil)));
  end;

procedure Ttest.ShowDialog;
   begin
     ShowDialogBox;
   end; {ShowDialog}

procedure Ttest.HandleEvent(var Event: TEvent);
 begin {HandleEvent}
  TApplication.HandleEvent(Event);
  case Event.What of
    evCommand:
      begin
        case Event.Command of
          cmNow: ShowDialogBox;
        else
          Exit;
        end;
        ClearEvent(Event);
      end;
  end;
 end; {HandleEvent}


begin
  test.init;
  test.run;
  test.done;
end.

