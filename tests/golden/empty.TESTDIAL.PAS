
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
                    end;
 
   begin
     with DataRecord do begin
     end; {with}
     R.Assign(40,10,43,12);
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
     with Dialog^ do
       begin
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

