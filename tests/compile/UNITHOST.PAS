{ A program that uses the units of two designs, login.txt and prefs.txt,
  written with --unit beside it.

  UNITHOST data
    builds each dialog without showing it and prints, for each, the size of
    its data record and what the dialog transfers, then the fields that come
    back through SetData and GetData into a record filled with other bytes.
  UNITHOST show FILE
    runs the login dialog twice on the desktop, each time with the user
    name "preset", then the prefs dialog with the tab size 8, and appends
    what each run returned and the fields to FILE after it. }
program UnitHost;

uses Objects, Drivers, Views, Dialogs, App, Login, Prefs;

function CommandName(Command: Word): String;
  begin
    case Command of
      cmOk: CommandName:= 'cmOk';
      cmCancel: CommandName:= 'cmCancel';
      cmHelp: CommandName:= 'cmHelp';
    else
      CommandName:= 'other';
    end;
  end;

procedure CheckData;
  var D: PDialog;
      L, L2: TLoginData;
      P, P2: TPrefsData;
  begin
    D:= NewLoginDialog;
    writeln('login size ', SizeOf(TLoginData), ' ', D^.DataSize);
    L.UserName:= 'alice';
    L.Password:= 's3cret';
    L.CBoxData1:= 1;
    FillChar(L2, SizeOf(L2), $5A);
    D^.SetData(L);
    D^.GetData(L2);
    writeln('login UserName=', L2.UserName);
    writeln('login Password=', L2.Password);
    writeln('login CBoxData1=', L2.CBoxData1);
    Dispose(D, Done);

    D:= NewPrefsDialog;
    writeln('prefs size ', SizeOf(TPrefsData), ' ', D^.DataSize);
    P.TabSize:= '8';
    P.RightMargin:= '78';
    P.Save:= 5;
    P.Cursor:= 1;
    P.DefaultDirectory:= '/home/alice/src';
    FillChar(P2, SizeOf(P2), $5A);
    D^.SetData(P);
    D^.GetData(P2);
    writeln('prefs TabSize=', P2.TabSize);
    writeln('prefs RightMargin=', P2.RightMargin);
    writeln('prefs Save=', P2.Save);
    writeln('prefs Cursor=', P2.Cursor);
    writeln('prefs DefaultDirectory=', P2.DefaultDirectory);
    writeln('prefs cmHelp=', cmHelp);
    Dispose(D, Done);
  end;

procedure Report(var F: Text; Command: Word; var L: TLoginData);
  begin
    writeln(F, 'command=', CommandName(Command));
    writeln(F, 'UserName=', L.UserName);
    writeln(F, 'Password=', L.Password);
    writeln(F, 'CBoxData1=', L.CBoxData1);
  end;

procedure ShowDialogs(const FileName: String);
  var Host: TApplication;
      L: TLoginData;
      P: TPrefsData;
      F: Text;
      Command: Word;
      Run: Integer;
  begin
    Assign(F, FileName);
    Rewrite(F);
    Close(F);
    Host.Init;
    for Run:= 1 to 2 do
      begin
        L.UserName:= 'preset';
        L.Password:= '';
        L.CBoxData1:= 0;
        Command:= ExecLoginDialog(L);
        Append(F);
        Report(F, Command, L);
        Close(F);
      end;
    FillChar(P, SizeOf(P), 0);
    P.TabSize:= '8';
    Command:= ExecPrefsDialog(P);
    Append(F);
    writeln(F, 'command=', CommandName(Command));
    writeln(F, 'TabSize=', P.TabSize);
    Close(F);
    Host.Done;
  end;

begin
  if ParamStr(1) = 'data' then
    CheckData
  else if ParamStr(1) = 'show' then
    ShowDialogs(ParamStr(2))
  else
    writeln('usage: UNITHOST data | show FILE');
end.
