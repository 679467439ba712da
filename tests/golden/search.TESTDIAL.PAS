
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
   cmFind = 101;
   cmReplace = 102;
   cmReplaceall = 103;

procedure ShowDialogBox;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
       DataRecord : packed record
                      InpLineData1: string[30];
                      InpLineData2: string[30];
                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                    end;
 
   begin
     with DataRecord do begin
       InpLineData1:= '';
       InpLineData2:= '';
       CBoxData1:= 0;
       RButtonData1:= 0;
     end; {with}
     R.Assign(13,6,69,17);
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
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

