{ The application drawn in desk.txt. Its menu bar, status line, commands
  and dialogs come from the unit Desk, which the Makefile writes from
  desk.txt and the dialogs it shows; this program answers what the drawing
  leaves to it. }
program MyApp;

uses Objects, Drivers, Views, App, MsgBox, Desk;

type
  TMyApp = object(TApplication)
    procedure InitMenuBar; virtual;
    procedure InitStatusLine; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
  end;

procedure TMyApp.InitMenuBar;
var
  R: TRect;
begin
  GetExtent(R);
  MenuBar := NewDeskMenuBar(R);
end;

procedure TMyApp.InitStatusLine;
var
  R: TRect;
begin
  GetExtent(R);
  StatusLine := NewDeskStatusLine(R);
end;

procedure TMyApp.HandleEvent(var Event: TEvent);
begin
  inherited HandleEvent(Event);
  if Event.What <> evCommand then
    Exit;
  { DeskDispatch shows the dialog an item opens; its record, LoginData or
    PrefsData, keeps what the user typed, unless the dialog was cancelled. }
  if DeskDispatch(Event.Command) then
  begin
    if (Event.Command = cmSignin) and (LoginData.UserName <> '') then
      MessageBox(#3'Signed in as ' + LoginData.UserName + '.', nil, mfInformation + mfOkButton);
  end
  else if Event.Command = cmHelp then
  begin
    { The preferences' Help button: the dispatch handed it on, and kept
      what was typed. Show the help, then the dialog again. }
    MessageBox(#3'Both sizes are in columns.', nil, mfInformation + mfOkButton);
    DeskDispatch(cmPreferences);
  end
  else if Event.Command = cmAbout then
    MessageBox(#3'Desk: a menu bar, a status line and two dialogs, all drawn.', nil,
               mfInformation + mfOkButton)
  else
    Exit;
  ClearEvent(Event);
end;

var
  MyProgram: TMyApp;

begin
  InitDeskData;
  MyProgram.Init;
  MyProgram.Run;
  MyProgram.Done;
  DoneDeskData;
end.
