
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
   type
     TExtListListBox = packed record
        List: PCollection;
        Selection: {$IFDEF FPC}Sw_Integer{$ELSE}word{$ENDIF};
     end;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
       Bar: PScrollBar;
       DataRecord : packed record
                      ListBoxData1: TExtListListBox;
                    end;
 
   begin
     with DataRecord do begin
       ListBoxData1.List:= New(PUnSortedStrCollection, Init(4,4));
       ListBoxData1.List^.Insert(NewStr('Courier'));
       ListBoxData1.List^.Insert(NewStr('Times'));
       ListBoxData1.List^.Insert(NewStr('Mono'));
       ListBoxData1.Selection:= 0;
     end; {with}
     R.Assign(28,7,55,16);
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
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
     Control:= Desktop^.ExecView(Dialog);
     if Control<>cmCancel
       then begin
               Dialog^.GetData(DataRecord);
               with DataRecord do begin
               end; {with}
            end;
     Dispose(Dialog,Done);
     Dispose(DataRecord.ListBoxData1.List,Done);
     DataRecord.ListBoxData1.List:= nil;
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

