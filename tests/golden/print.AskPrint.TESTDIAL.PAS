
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
   cmPrint = 101;
   cmSetup = 102;

procedure AskPrint;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
       DataRecord : packed record
                      InpLineData1: string[30];
                      InpLineData2: string[4];
                      RButtonData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      CBoxData1: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
                      InpLineData3: string[14];
                    end;
 
   begin
     with DataRecord do begin
       InpLineData1:= '';
       InpLineData2:= '';
       RButtonData1:= 0;
       CBoxData1:= 0;
       InpLineData3:= '';
     end; {with}
     R.Assign(19,5,64,17);
     Dialog:= New(PDialog, Init(R,'Bob''s printer'));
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
   end; {AskPrint}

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
     AskPrint;
   end; {ShowDialog}

procedure Ttest.HandleEvent(var Event: TEvent);
 begin {HandleEvent}
  TApplication.HandleEvent(Event);
  case Event.What of
    evCommand:
      begin
        case Event.Command of
          cmNow: AskPrint;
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

