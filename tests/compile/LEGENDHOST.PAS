{ A program that uses the unit of legend_designs/account.txt, written with
  --unit --extended beside it.

  LEGENDHOST show FILE
    runs the account dialog twice on the desktop, each time with the age 42
    and the colour Red, under a status line that shows AccountHint of the
    control in focus, and appends to FILE after each run a line with the
    number of the command that closed it and the fields. }
program LegendHost;

uses Objects, Drivers, Views, Menus, Dialogs, App, Account;

type
  PHintLine = ^THintLine;
  THintLine = object(TStatusLine)
    function Hint(AHelpCtx: Word): String; virtual;
  end;

  THost = object(TApplication)
    procedure InitStatusLine; virtual;
  end;

function THintLine.Hint(AHelpCtx: Word): String;
begin
  Hint := AccountHint(AHelpCtx);
end;

procedure THost.InitStatusLine;
var R: TRect;
begin
  GetExtent(R);
  R.A.Y := R.B.Y - 1;
  StatusLine := New(PHintLine, Init(R,
    NewStatusDef(0, $FFFF, NewStatusKey('~Alt-X~ Exit', kbAltX, cmQuit, nil), nil)));
end;

procedure ShowDialogs(const FileName: String);
var Host: THost;
    Data: TAccountData;
    F: Text;
    Command: Word;
    Run: Integer;
begin
  Assign(F, FileName);
  Rewrite(F);
  Close(F);
  Host.Init;
  for Run := 1 to 2 do
  begin
    FillChar(Data, SizeOf(Data), 0);
    Data.Age := '42';
    Data.Colour := 'Red';
    Command := ExecAccountDialog(Data);
    Append(F);
    WriteLn(F, 'command=', Command, ' UserName=', Data.UserName, ' Phone=', Data.Phone,
      ' Age=', Data.Age, ' Colour=', Data.Colour);
    Close(F);
  end;
  Host.Done;
end;

begin
  if ParamStr(1) = 'show' then
    ShowDialogs(ParamStr(2))
  else
    WriteLn('usage: LEGENDHOST show FILE');
end.
