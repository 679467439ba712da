{ Reads a dialog back from a resource file written by a generated resource
  builder and lists what it holds, one fact a line:
    resources <count>          the number of resources in the file
    resource <name>            one line per resource, in index order
    title <title>              the dialog's title
    bounds <ax> <ay> <bx> <by> the dialog's rectangle
    view <kind> [<text>]       one line per subview, in the order inserted;
                               an input line with its text, a cluster with
                               its value, a list box with its items, a memo
                               with its text's length, when not empty
    validator <kind> <what>    after an input line with a validator: Range
                               min max, Filter chars (in code order),
                               Picture picture [fill], Lookup texts
    validates on leaving       after a view with ofValidate
    help <context>             after a view with a help context
  Usage: LOADRES <resource file> <resource name>. Exit status 1 when the
  file or the resource cannot be read. }
program LoadResource;

uses Objects, Drivers, Views, Dialogs, Editors, FVConsts, Validate;

const
  MaxViews = 400;

type
  PCheckedDialog = ^TCheckedDialog;
  TCheckedDialog = object(TDialog)
    ViewCount: Integer;
    Views: array[1..MaxViews] of PView;
    constructor Load(var S: TStream);
  end;

{ The library's TGroup.Store writes a subview count of 1 whatever the group
  holds, so its own loader stops after the first subview. The subviews are
  stored front first and the frame, inserted first of all, comes last: read
  views until the frame. Peer links (a label's control) are not resolved. }
constructor TCheckedDialog.Load(var S: TStream);
var
  Count: Word;
  Index: Sw_Word;
  Value: Integer;
  V: PView;
begin
  TView.Load(S);
  S.Read(Count, SizeOf(Count));
  ViewCount := 0;
  repeat
    V := PView(S.Get);
    if V <> nil then
    begin
      if ViewCount < MaxViews then Inc(ViewCount);
      Views[ViewCount] := V;
    end;
  until (V = nil) or (TypeOf(V^) = TypeOf(TFrame)) or (S.Status <> stOk);
  { The current view's and the frame's indexes are Sw_Word, as the library
    writes them. }
  S.Read(Index, SizeOf(Index));
  S.Read(Flags, SizeOf(Flags));
  S.Read(Value, SizeOf(Value)); Number := Value;
  S.Read(Value, SizeOf(Value)); Palette := Value;
  S.Read(Value, SizeOf(Value)); ZoomRect.A.X := Value;
  S.Read(Value, SizeOf(Value)); ZoomRect.A.Y := Value;
  S.Read(Value, SizeOf(Value)); ZoomRect.B.X := Value;
  S.Read(Value, SizeOf(Value)); ZoomRect.B.Y := Value;
  S.Read(Index, SizeOf(Index));
  Title := S.ReadStr;
end;

const
  RCheckedDialog: TStreamRec = (
    ObjType: idDialog;
    VmtLink: TypeOf(TCheckedDialog);
    Load: @TCheckedDialog.Load;
    Store: @TDialog.Store;
    Next: nil
  );

function Text(P: PString): String;
begin
  if P = nil then Text := '' else Text := P^;
end;

procedure ListValidator(P: PValidator);
var Line: String;
    C: Char;
    I: Integer;
begin
  if TypeOf(P^) = TypeOf(TRangeValidator) then
    WriteLn('validator Range ', PRangeValidator(P)^.Min, ' ', PRangeValidator(P)^.Max)
  else if TypeOf(P^) = TypeOf(TFilterValidator) then
  begin
    Line := '';
    for C := #0 to #255 do
      if C in PFilterValidator(P)^.ValidChars then Line := Line + C;
    WriteLn('validator Filter ', Line);
  end
  else if TypeOf(P^) = TypeOf(TPXPictureValidator) then
  begin
    Line := 'validator Picture ' + Text(PPXPictureValidator(P)^.Pic);
    if P^.Options and voFill <> 0 then Line := Line + ' fill';
    WriteLn(Line);
  end
  else if TypeOf(P^) = TypeOf(TStringLookupValidator) then
  begin
    Line := 'validator Lookup';
    for I := 0 to PStringLookupValidator(P)^.Strings^.Count - 1 do
      Line := Line + ' ' + Text(PStringLookupValidator(P)^.Strings^.At(I));
    WriteLn(Line);
  end
  else
    WriteLn('validator Unknown');
end;

procedure ListView(V: PView);
var Line, Items: String;
    I: Integer;
begin
  if TypeOf(V^) = TypeOf(TFrame) then Line := 'Frame'
  else if TypeOf(V^) = TypeOf(TButton) then Line := 'Button ' + Text(PButton(V)^.Title)
  else if TypeOf(V^) = TypeOf(TLabel) then Line := 'Label ' + Text(PLabel(V)^.Text)
  else if TypeOf(V^) = TypeOf(TStaticText) then Line := 'StaticText ' + Text(PStaticText(V)^.Text)
  else if TypeOf(V^) = TypeOf(TInputLine) then Line := 'InputLine'
  else if TypeOf(V^) = TypeOf(TRadioButtons) then Line := 'RadioButtons'
  else if TypeOf(V^) = TypeOf(TCheckBoxes) then Line := 'CheckBoxes'
  else if TypeOf(V^) = TypeOf(TScrollBar) then Line := 'ScrollBar'
  else if TypeOf(V^) = TypeOf(THistory) then
  begin
    Str(PHistory(V)^.HistoryId, Items);
    Line := 'History ' + Items;
  end
  else if TypeOf(V^) = TypeOf(TListBox) then Line := 'ListBox'
  else if TypeOf(V^) = TypeOf(TMemo) then Line := 'Memo'
  else Line := 'Unknown';
  if (TypeOf(V^) = TypeOf(TRadioButtons)) or (TypeOf(V^) = TypeOf(TCheckBoxes)) then
  begin
    Str(PCluster(V)^.Strings.Count, Items);
    Line := Line + ' ' + Items;
    if PCluster(V)^.Value <> 0 then
    begin
      Str(PCluster(V)^.Value, Items);
      Line := Line + ' value ' + Items;
    end;
  end;
  if (TypeOf(V^) = TypeOf(TInputLine)) and (PInputLine(V)^.Data^ <> '') then
    Line := Line + ' ' + PInputLine(V)^.Data^;
  if (TypeOf(V^) = TypeOf(TListBox)) and (PListBox(V)^.List <> nil) then
    for I := 0 to PListBox(V)^.List^.Count - 1 do
      Line := Line + ' ' + Text(PListBox(V)^.List^.At(I));
  if (TypeOf(V^) = TypeOf(TMemo)) and (PMemo(V)^.BufLen <> 0) then
  begin
    Str(PMemo(V)^.BufLen, Items);
    Line := Line + ' ' + Items;
  end;
  WriteLn('view ', Line);
  if (TypeOf(V^) = TypeOf(TInputLine)) and (PInputLine(V)^.Validator <> nil) then
    ListValidator(PInputLine(V)^.Validator);
  if V^.Options and ofValidate <> 0 then WriteLn('validates on leaving');
  if V^.HelpCtx <> hcNoContext then WriteLn('help ', V^.HelpCtx);
end;

var
  Resources: TResourceFile;
  Dialog: PCheckedDialog;
  I: Integer;
begin
  RegisterType(RFrame);
  RegisterType(RInputLine);
  RegisterType(RButton);
  RegisterType(RCluster);
  RegisterType(RRadioButtons);
  RegisterType(RCheckBoxes);
  RegisterType(RStaticText);
  RegisterType(RLabel);
  RegisterType(RCheckedDialog);
  RegisterType(RScrollBar);
  RegisterType(RListBox);
  RegisterType(RHistory);
  RegisterType(RMemo);
  RegisterType(RStringCollection);
  RegisterValidate;
  Resources.Init(New(PBufStream, Init(ParamStr(1), stOpenRead, 1024)));
  if Resources.Stream^.Status <> stOk then
  begin
    WriteLn('cannot open ', ParamStr(1));
    Halt(1);
  end;
  WriteLn('resources ', Resources.Count);
  for I := 0 to Resources.Count - 1 do
    WriteLn('resource ', Resources.KeyAt(I));
  Dialog := PCheckedDialog(Resources.Get(ParamStr(2)));
  if (Dialog = nil) or (TypeOf(Dialog^) <> TypeOf(TCheckedDialog)) then
  begin
    WriteLn('no dialog named ', ParamStr(2));
    Halt(1);
  end;
  WriteLn('title ', Text(Dialog^.Title));
  WriteLn('bounds ', Dialog^.Origin.X, ' ', Dialog^.Origin.Y, ' ',
    Dialog^.Origin.X + Dialog^.Size.X, ' ', Dialog^.Origin.Y + Dialog^.Size.Y);
  for I := Dialog^.ViewCount downto 1 do
    ListView(Dialog^.Views[I]);
end.
