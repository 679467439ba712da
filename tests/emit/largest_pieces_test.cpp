// Every kind of piece at its largest: all 256 byte values, the longest
// texts and the largest numbers, alone and through every writer. Run under
// the sanitizers, a piece that wrote past its text would stop the test.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "emit/cpp/cpp_output.h"
#include "emit/cpp/cpp_text.h"
#include "emit/explain/explanation.h"
#include "emit/pascal/dialog_unit.h"
#include "emit/pascal/pascal_output.h"
#include "emit/pascal/pascal_text.h"
#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ClusterRecord;
using model_test::InputLineRecord;
using model_test::ModelOf;
using model_test::StaticTextRecord;

// Runs from byte 0 to byte 255, so the text starts with a zero byte and has to be handled by its
// length, not as a C string. The counter is an int because an unsigned char would wrap from 255 to
// 0 and the loop would not end.
std::string AllBytes() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

// Each byte as the Pascal quoting rule gives it, one byte at a time.
std::string PascalExpected(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == '\x1a') {
      // Closes the quoted part, writes the byte as a number and opens a new quoted part, so a lone
      // carriage return becomes ''#13''. One byte grows to five characters, the longest expansion
      // in this rule.
      quoted += "'#" + std::to_string(static_cast<int>(c)) + "'";
    } else {
      quoted += c == '\'' ? std::string("''") : std::string(1, c);
    }
  }
  return quoted + "'";
}

std::string CppExpected(std::string_view text) {
  static const char kOctal[] = "01234567";
  std::string quoted = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because a plain char may be signed: 0xE9 would then be negative and index before
    // the start of kOctal.
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\\' || b == '"' || (b == '?' && i > 0 && text[i - 1] == '?')) {
      quoted += '\\';
      quoted += static_cast<char>(b);
    } else if (b >= 32 && b < 127) {
      quoted += static_cast<char>(b);
    } else {
      // Three octal digits in every case, so a digit that follows in the text cannot join the
      // escape: 255 gives 3, 7 and 7.
      quoted += {'\\', kOctal[b / 64], kOctal[b / 8 % 8], kOctal[b % 8]};
    }
  }
  return quoted + "\"";
}

TEST(LargestPieces, QuotedAndCommentedTextsOfEveryByteAndTheirLongestExpansion) {
  const std::string bytes = AllBytes();
  for (const std::string& text :
       {bytes, bytes + bytes, std::string(1000, '\r'), std::string(1000, '\''),
        std::string(1000, '\x1a'), std::string(1000, '?'), std::string(1000, '\xff')}) {
    EXPECT_EQ(PieceText(PascalQuoted{text}), PascalExpected(text));
    EXPECT_EQ(PieceText(CppQuoted{text}), CppExpected(text));
  }
  std::string comment;
  std::string cppComment;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Braces become parentheses because a closing brace would end the Pascal comment early. Bytes
    // from 128 up stay as they are here, while the C++ comment below turns them into question
    // marks.
    comment += c == '{' ? '(' : c == '}' ? ')' : (b < 32 || b == 127) ? '?' : c;
    cppComment += b >= 32 && b < 127 ? c : '?';
  }
  EXPECT_EQ(PieceText(PascalCommentText{bytes}), comment);
  EXPECT_EQ(PieceText(CppCommentText{bytes}), cppComment);
  EXPECT_EQ(PieceText(INT_MIN) + PieceText(INT_MAX), "-21474836482147483647");
}

// Every place at 255, the longest label, title, item and caption, made of
// apostrophes (each written twice) and bytes the C++ literal writes as
// four: every output of every language holds them whole.
TEST(LargestPieces, EveryWriterTakesTheLargestModel) {
  const std::string title80(80, '\'');
  const std::string item40 = std::string(20, '\'') + std::string(20, '\xe9');
  const std::vector<std::string> items(25, item40);
  const model_test::LabelPlace place{255, 255, 255, 255};
  ModelOptions options;
  options.title = std::string(80, '\x1a');
  options.designFile = AllBytes();
  options.regenerate = AllBytes();
  const std::vector<ControlRecord> records = {
      InputLineRecord(255, 255, 255, 255, title80, place),
      ClusterRecord(ControlKind::RadioButtons, 255, 255, 255, 255, items, title80, place),
      ClusterRecord(ControlKind::CheckBoxes, 255, 255, 255, 255, items, title80, place),
      StaticTextRecord(255, 255, 255, 255, title80), ButtonRecord(255, 255, 255, 255, title80)};
  const DialogModel model = ModelOf(records, {255, 255, 255, 255}, "", nullptr, options);
  // Switched after the Pascal model is built, so one set of options serves both models.
  options.language = Language::Cpp;
  const DialogModel cppModel = ModelOf(records, {255, 255, 255, 255}, "", nullptr, options);
  const std::string quotedItem = PascalExpected(item40);
  const std::string rectangle = "R.Assign(255,255,255,255);";
  for (RunMode mode : {RunMode::Fragment, RunMode::TestApp, RunMode::ResourceBuilder}) {
    SourceWriter pascal;
    WritePascal(mode, model, pascal);
    EXPECT_NE(pascal.Text().find(rectangle), std::string::npos);
    // The line end is part of the search, so an item cut short or followed by anything else would
    // not match.
    EXPECT_NE(pascal.Text().find("NewSItem(" + quotedItem + ",\r\n"), std::string::npos);
    SourceWriter cpp(kCppLineEnd);
    WriteCpp(mode, cppModel, cpp);
    EXPECT_NE(cpp.Text().find("TRect(255, 255, 255, 255)"), std::string::npos);
  }
  SourceWriter unit;
  WritePascalUnit(model, unit);
  EXPECT_NE(unit.Text().find(rectangle), std::string::npos);
  EXPECT_NE(unit.Text().find("Init(R," + PascalExpected(options.title) + "))"), std::string::npos);
  SourceWriter explanation("\n");
  WriteExplanation(explanation, model, AllBytes());
  // The right and bottom edges lie just outside the box, so the last column is 255 - 1 = 254, even
  // for this empty box where it falls before the first.
  EXPECT_NE(explanation.Text().find("columns 255-254, lines 255-254"), std::string::npos);
}

}  // namespace
}  // namespace boxsmith
