
program test_dialog;

uses objects,views,app,drivers,menus,dialogs,editors;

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

type
   { A memo whose buffer keeps the size it was made with. }
   PExtMemoMemoView = ^TExtMemoMemoView;
   TExtMemoMemoView = object(TMemo)
      function SetBufSize(NewSize: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF}): Boolean; virtual;
   end;

function TExtMemoMemoView.SetBufSize(NewSize: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF}): Boolean;
   begin
     SetBufSize:= NewSize <= BufSize;
   end;

procedure ShowDialogBox;
   const
     ExtMemoMemoSize = 2048;
   type
     TExtMemoMemo = packed record
        Length: {$IFDEF FPC}Sw_Word{$ELSE}word{$ENDIF};
        Buffer: array[0..ExtMemoMemoSize-1] of Char;
     end;
   var Dialog: PDialog;
       R: TRect;
       Control: word;
       B: PView;
       Bar: PScrollBar;
       DataRecord : packed record
                      MemoData1: TExtMemoMemo;
                    end;
   procedure AddMemoText(var Memo: TExtMemoMemo; const Text: string);
     begin
       Move(Text[1], Memo.Buffer[Memo.Length], Length(Text));
       Inc(Memo.Length, Length(Text));
     end;
 
   begin
     with DataRecord do begin
       FillChar(MemoData1,SizeOf(MemoData1),0);
       AddMemoText(MemoData1,'It''s a note.'#13#10);
       AddMemoText(MemoData1,#13#10);
       AddMemoText(MemoData1,'  Two lines.');
     end; {with}
     R.Assign(28,6,55,16);
     Dialog:= New(PDialog, Init(R,'Made by BOXSMITH'));
     with Dialog^ do
       begin
          R.Assign(20,2,21,7);
          Bar:= New(PScrollBar,Init(R));
          Insert(Bar);
          R.Assign(2,2,20,7);
          B:= New(PExtMemoMemoView,Init(R,nil,Bar,nil,ExtMemoMemoSize));
          Insert(B);
          R.Assign(2,1,8,2);
          Insert(New(PLabel,Init(R,'~N~ote:',B)));
          R.Assign(6,7,12,9);
          Insert(New(PButton,Init(R,'~O~k',cmOk,bfDefault)));
          R.Assign(15,7,25,9);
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

