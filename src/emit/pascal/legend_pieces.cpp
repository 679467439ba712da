#include "emit/pascal/legend_pieces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "emit/pascal/pascal_text.h"
#include "emit/template.h"

namespace boxsmith {

namespace {

// The validators, each given to the input line just made as B. The input
// line frees its validator when it is freed.
constexpr Template kRange = R"(
PInputLine(B)^.SetValidator(New($rangePointer$, Init($min$,$max$)));
)";

// Free Vision's range message formats its bounds with FormatStr, which
// cannot show -2147483648 and ends the program with a runtime error: the
// bounds are written with Str.
constexpr Template kRangeType = R"(
type
   { A range validator whose message shows the lowest bound. }
   $rangePointer$ = ^$rangeType$;
   $rangeType$ = object(TRangeValidator)
      procedure Error; virtual;
   end;

procedure $rangeType$.Error;
   var MinText, MaxText: String[11];
   begin
     Str(Min, MinText);
     Str(Max, MaxText);
     MessageBox('Value not in the range ' + MinText + ' to ' + MaxText, nil, mfError or mfOKButton);
   end;
)";

constexpr Template kFilter = R"(
PInputLine(B)^.SetValidator(New(PFilterValidator, Init([$characters$])));
)";

constexpr Template kPicture = R"(
PInputLine(B)^.SetValidator(New($picturePointer$, Init($picture$,$fill$)));
)";

// The library's message, with the picture passed as FormatStr takes a
// string: a pointer to a PString.
constexpr Template kPictureType = R"(
type
   { A picture validator whose message shows the picture. }
   $picturePointer$ = ^$pictureType$;
   $pictureType$ = object(TPXPictureValidator)
      procedure Error; virtual;
   end;

procedure $pictureType$.Error;
   begin
     MessageBox('Input does not conform to picture:'#13' %s', @Pic, mfError or mfOKButton);
   end;
)";

// A string collection sorts its texts, which the lookup searches by halves.
// The validator frees the collection with itself: nothing else may.
constexpr Template kLookupHead = R"(
Texts:= New(PStringCollection, Init($count$,1));
)";

constexpr Template kLookupTail = R"(
PInputLine(B)^.SetValidator(New(PStringLookupValidator, Init(Texts)));
)";

constexpr Template kOnLeave = R"(
B^.Options:= B^.Options or ofValidate;
)";

constexpr Template kHelp = R"(
B^.HelpCtx:= $constant$;
)";

constexpr Template kHintDeclaration = R"(
{ The hint of a help context, for a status line's Hint to show while the
  control has the focus; '' for any other context. }
function $hintFunction$(Ctx: Word): String;

)";

constexpr Template kHintHead = R"(

function $hintFunction$(Ctx: Word): String;
   begin
     case Ctx of
)";

constexpr Template kHintTail = R"(
     else
       $hintFunction$:= '';
     end;
   end; {$hintFunction$}
)";

constexpr Template kStatusLineType = R"(
{ A status line that shows the hint of the control in focus. }
PHintStatusLine = ^THintStatusLine;
THintStatusLine = object(TStatusLine)
          function Hint(AHelpCtx: Word): String; virtual;
        end;

)";

constexpr Template kStatusLineMethod = R"(

function THintStatusLine.Hint(AHelpCtx: Word): String;
  begin
    Hint:= $hintFunction$(AHelpCtx);
  end;
)";

constexpr Template kInitStatusLineDeclaration = R"(
procedure InitStatusLine; virtual;
)";

// The keys the library's own status line has.
constexpr Template kInitStatusLine = R"(

procedure Ttest.InitStatusLine;
  var R:TRect;
  begin
    GetExtent(R);
    R.A.Y := R.B.Y - 1;
    StatusLine:= New(PHintStatusLine, Init(R,
      NewStatusDef(0, $$FFFF,
        NewStatusKey('~Alt-X~ Exit', kbAltX, cmQuit,
        StdStatusKeys(nil)), nil)));
  end;
)";

// A filter's characters as a set's elements: 'a'..'z','.'.
std::string SetElements(const Validator& validator) {
  TextBuffer text;
  for (const auto& [first, last] : validator.ranges) {
    if (text.size() != 0) {
      text.push_back(',');
    }
    AppendPiece(text, PascalChar{first});
    if (last != first) {
      text.append("..");
      AppendPiece(text, PascalChar{last});
    }
  }
  return std::string(text.view());
}

void EmitValidator(SourceWriter& out, const Validator& validator,
                   const ValidatorTypes& types) {
  switch (validator.kind) {
    case ValidatorKind::None:
      return;
    case ValidatorKind::Range:
      kRange.Write(out, {{"rangePointer", validator.min == kLowestRange ? types.lowestRange
                                                                       : "PRangeValidator"},
                         {"min", Decimal(validator.min)},
                         {"max", Decimal(validator.max)}});
      break;
    case ValidatorKind::Filter:
      kFilter.Write(out, {{"characters", SetElements(validator)}});
      break;
    case ValidatorKind::Picture:
      kPicture.Write(out, {{"picturePointer", types.picture},
                           {"picture", Quoted(PascalQuoted{validator.picture})},
                           {"fill", validator.fill ? "True" : "False"}});
      break;
    case ValidatorKind::Lookup: {
      kLookupHead.Write(out, {{"count", Decimal(static_cast<int>(validator.texts.size()))}});
      // A sorted collection keeps no text twice: one written twice would
      // be dropped by Insert and never freed. NewStr gives no string for an
      // empty text, and the collection cannot compare a missing one: it is
      // left out, and the field must hold one of the others.
      std::vector<std::string_view> inserted;
      for (const std::string& text : validator.texts) {
        if (text.empty() || std::find(inserted.begin(), inserted.end(), text) != inserted.end()) {
          continue;
        }
        inserted.emplace_back(text);
        out.Line("Texts^.Insert(NewStr(", PascalQuoted{text}, "));");
      }
      kLookupTail.Write(out);
      break;
    }
  }
}

}  // namespace

void EmitPropertyStatements(SourceWriter& out, const ViewNode& node,
                            const ValidatorTypes& types) {
  if (!node.properties) {
    return;
  }
  const ControlProperties& properties = *node.properties;
  EmitValidator(out, properties.validator, types);
  if (properties.validator.onLeave) {
    kOnLeave.Write(out);
  }
  if (properties.hasHelp) {
    kHelp.Write(out, {{"constant", properties.help.constant}});
  }
}

void EmitPictureType(SourceWriter& out, const DialogModel& model) {
  kPictureType.Write(out, {{"picturePointer", model.names.unit.picturePointer},
                           {"pictureType", model.names.unit.pictureType}});
}

void EmitRangeType(SourceWriter& out, const DialogModel& model) {
  kRangeType.Write(out, {{"rangePointer", model.names.unit.rangePointer},
                         {"rangeType", model.names.unit.rangeType}});
}

void EmitLookupVariable(SourceWriter& out, const DialogModel& model) {
  if (model.uses.pascal.lookups) {
    out.Line("       Texts: PStringCollection;");
  }
}

void EmitHelpConstants(SourceWriter& out, const DialogModel& model, std::string_view indent) {
  if (!model.uses.pascal.hints) {
    return;
  }
  for (const ViewNode& node : model.plan.nodes) {
    if (node.HasHelp()) {
      out.Line(indent, node.properties->help.constant, " = ", node.properties->help.value, ';');
    }
  }
}

void EmitHintDeclaration(SourceWriter& out, const DialogModel& model) {
  kHintDeclaration.Write(out, {{"hintFunction", model.names.unit.hintFunction}});
}

void EmitHintFunction(SourceWriter& out, const DialogModel& model) {
  const std::string_view name = model.names.unit.hintFunction;
  kHintHead.Write(out, {{"hintFunction", name}});
  for (const ViewNode& node : model.plan.nodes) {
    if (node.HasHelp()) {
      const HelpContext& help = node.properties->help;
      out.Line("       ", help.constant, ": ", name, ":= ", PascalQuoted{help.hint}, ';');
    }
  }
  kHintTail.Write(out, {{"hintFunction", name}});
}

void EmitHintStatusLineType(SourceWriter& out) { kStatusLineType.Write(out); }

void EmitHintStatusLineMethod(SourceWriter& out, const DialogModel& model) {
  kStatusLineMethod.Write(out, {{"hintFunction", model.names.unit.hintFunction}});
}

void EmitInitStatusLineDeclaration(SourceWriter& out) { kInitStatusLineDeclaration.Write(out); }

void EmitInitStatusLine(SourceWriter& out) { kInitStatusLine.Write(out); }

}  // namespace boxsmith
