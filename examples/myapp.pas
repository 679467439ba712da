{ A program of your own that uses two dialogs drawn for BOXSMITH. Each
  drawing becomes a unit that you never edit. Write the units beside the
  drawings, then compile this program there:

     boxsmith login.txt --unit      writes login.pas, the unit Login
     boxsmith prefs.txt --unit      writes prefs.pas, the unit Prefs
     fpc -Mtp myapp.pas

  F2 signs in, F3 edits the preferences, Alt-X ends the program. After a
  change to a drawing, run its command again: this program stays as it is. }
program MyApp;

uses Objects, Drivers, Views, Menus, Dialogs, App, MsgBox, Login, Prefs;

const
  cmSignIn = 1000;
  cmPreferences = 1001;

type
  TMyApp = object(TApplication)
    User: TLoginData;      { what the login dialog shows and gives back }
    Settings: TPrefsData;  { the same for the preferences }
    constructor Init;
    procedure InitMenuBar; virtual;
    procedure HandleEvent(var Event: TEvent); virtual;
    procedure SignIn;
    procedure EditPreferences;
  end;

constructor TMyApp.Init;
begin
  inherited Init;
  { What the dialogs show the first time. A check-box cluster holds one bit
    per box, the first box in bit 0; a radio-button cluster holds the number
    of the button chosen, from 0. }
  User.UserName := '';
  User.Password := '';
  User.CBoxData1 := 0;  { the check box has no label: it keeps this name }
  Settings.TabSize := '8';
  Settings.RightMargin := '78';
  Settings.Save := 1;   { Backup files }
  Settings.Cursor := 0; { Insert }
  Settings.DefaultDirectory := '';
end;

procedure TMyApp.InitMenuBar;
var
  R: TRect;
begin
  GetExtent(R);
  R.B.Y := R.A.Y + 1;
  MenuBar := New(PMenuBar, Init(R, NewMenu(
    NewSubMenu('~F~ile', hcNoContext, NewMenu(
      NewItem('~S~ign in...', 'F2', kbF2, cmSignIn, hcNoContext,
      NewItem('~P~references...', 'F3', kbF3, cmPreferences, hcNoContext,
      NewLine(
      NewItem('E~x~it', 'Alt-X', kbAltX, cmQuit, hcNoContext,
      nil))))),
    nil))));
end;

procedure TMyApp.SignIn;
begin
  { User goes in and, unless the user cancels, comes back as typed. }
  if ExecLoginDialog(User) <> cmCancel then
    MessageBox(#3'Signed in as ' + User.UserName + '.', nil, mfInformation + mfOkButton);
end;

procedure TMyApp.EditPreferences;
begin
  { The Help button sends cmHelp, a constant of the unit Prefs. It closes
    the dialog as Ok does, keeping what was typed: show the help, then the
    dialog again. }
  while ExecPrefsDialog(Settings) = cmHelp do
    MessageBox(#3'Tab size and right margin are in columns.', nil,
               mfInformation + mfOkButton);
end;

procedure TMyApp.HandleEvent(var Event: TEvent);
begin
  inherited HandleEvent(Event);
  if Event.What = evCommand then
  begin
    case Event.Command of
      cmSignIn: SignIn;
      cmPreferences: EditPreferences;
    else
      Exit;
    end;
    ClearEvent(Event);
  end;
end;

var
  MyProgram: TMyApp;

begin
  MyProgram.Init;
  MyProgram.Run;
  MyProgram.Done;
end.
