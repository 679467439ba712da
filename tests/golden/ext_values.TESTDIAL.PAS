
program test_dialog;

uses objects,views,app,drivers,menus,dialogs;

type
  Ttest = object(TApplication)
            {}
            constructor init;
            destructor done; virtual;
            procedure InitMenuBar; virtual;
            procedure ShowDialog;
            procedure HandleEvent(var Event:TEvent); virtual;
          end;

var
  test: Ttest;

const
   cmNow = 100;

procedure ShowDialogBox;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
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
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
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

