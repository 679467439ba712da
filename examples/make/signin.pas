{ Shows the sign-in dialog, then the preferences, and once the screen is
  back writes what each returned. The units Login and Prefs are made from
  the drawings in dialogs/ by the Makefile. }
program SignIn;

uses Objects, Views, Dialogs, App, Login, Prefs;

var
  Application: TApplication;
  User: TLoginData;
  Settings: TPrefsData;
  SignedIn, Edited: Word;

function CommandName(Command: Word): string;
begin
  if Command = cmOk then
    CommandName := 'cmOk'
  else if Command = cmCancel then
    CommandName := 'cmCancel'
  else
    CommandName := 'another command';
end;

begin
  FillChar(User, SizeOf(User), 0);
  User.UserName := 'guest';
  FillChar(Settings, SizeOf(Settings), 0);
  Settings.TabSize := '8';
  Application.Init;
  SignedIn := ExecLoginDialog(User);
  Edited := ExecPrefsDialog(Settings);
  Application.Done;
  WriteLn('sign in: ', CommandName(SignedIn), ', user ', User.UserName);
  WriteLn('preferences: ', CommandName(Edited), ', tab size ', Settings.TabSize);
end.
