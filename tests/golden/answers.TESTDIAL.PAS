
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
                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                    end;
 
   begin
     with DataRecord do begin
       RButtonData1:= 0;
       CBoxData1:= 0;
     end; {with}
     R.Assign(30,5,52,17);
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
     with Dialog^ do
       begin
          R.Assign(8,3,19,6);
          B:= New(PRadioButtons,Init(R,
            NewSItem('Now',
            NewSItem(' ',
            NewSItem('Later',
            nil)))
          ));
          Insert(B);
          R.Assign(2,3,8,4);
          Insert(New(PLabel,Init(R,'~W~hen:',B)));
          R.Assign(2,7,8,8);
          B:= New(PCheckBoxes,Init(R,
            NewSItem(' ',
            nil)
          ));
          Insert(B);
          R.Assign(4,9,11,11);
          Insert(New(PButton,Init(R,'~Y~es',cmYes,bfNormal)));
          R.Assign(14,9,20,11);
          Insert(New(PButton,Init(R,'~N~o',cmNo,bfNormal)));
          R.Assign(2,1,19,2);
          B:= New(PStaticText,Init(R,'Save the changes?'));
          Insert(B);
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

