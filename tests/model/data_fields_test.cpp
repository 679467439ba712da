#include "model/data_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/model_fixtures.h"

namespace boxsmith {
namespace {

using model_test::ButtonRecord;
using model_test::ClusterRecord;
using model_test::InputLineRecord;
using model_test::ModelOf;
using model_test::StaticTextRecord;

// A column of input lines, one per label, gives each field the member
// name beside its label, in order.
using LabelAndMember = std::pair<const char*, const char*>;
void ExpectMemberNames(const std::vector<LabelAndMember>& cases) {
  std::vector<ControlRecord> records;
  int y = 1;
  for (const auto& [label, member] : cases) {
    records.push_back(InputLineRecord(20, y, 30, y + 1, label, {2, y, 10, y + 1}));
    ++y;
  }
  const DialogModel model = ModelOf(records);
  const std::vector<const ViewNode*> fields = model_test::FieldNodes(model);
  ASSERT_EQ(fields.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(fields[i]->Field().MemberName(), cases[i].second)
        << i << ": \"" << cases[i].first << '"';
  }
}

TEST(DecideFields, OneFieldPerDataControlNumberedPerKindInTableOrder) {
  const DialogModel model = ModelOf({
      InputLineRecord(12, 2, 33, 3, "Name:", {5, 2, 11, 3}),
      ClusterRecord(ControlKind::RadioButtons, 3, 5, 15, 7, {"One", "Two"}),
      ButtonRecord(20, 5, 26, 7, "Ok"),
      InputLineRecord(12, 8, 14, 9),
      ClusterRecord(ControlKind::CheckBoxes, 3, 10, 15, 11, {"Three"}),
      StaticTextRecord(2, 1, 9, 2, "Hello"),
  });
  const std::vector<const ViewNode*> fields = model_test::FieldNodes(model);
  ASSERT_EQ(fields.size(), 4u);
  const char* names[] = {"InpLineData1", "RButtonData1", "InpLineData2", "CBoxData1"};
  const int records[] = {1, 2, 4, 5};
  const int lengths[] = {19, 0, 1, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(fields[i]->Field().name, names[i]);
    EXPECT_EQ(fields[i]->record, records[i]);
    EXPECT_EQ(fields[i]->Field().length, lengths[i]);
  }
  EXPECT_FALSE(model_test::ControlNode(model, 3).HasField());
  EXPECT_FALSE(model_test::ControlNode(model, 6).HasField());
}

// A program's own record names a field after its label, made an identifier
// that neither Pascal nor C++ reserves; without a usable label the field
// keeps the data record's name; clashes, letter case ignored, are numbered.
TEST(DecideFields, MemberNamesFromLabels) {
  ExpectMemberNames({
      {"User name:", "UserName"}, {"user name:", "UserName2"},
      {"Size (cm):", "SizeCm"},   {"E-mail:", "EMail"},
      {"Type:", "TypeField"},     {"begin:", "BeginField"},
      {"Class:", "ClassField"},   {"2nd line:", "InpLineData8"},
      {":", "InpLineData9"},      {"InpLineData11:", "InpLineData11"},
      {"", "InpLineData112"},
  });
}

// A label after fields without one may name a member as one of them is
// named: the earlier field keeps its name and the label's member is numbered.
TEST(DecideFields, ALabelAfterUnlabelledFieldsIsToldApartFromThem) {
  ExpectMemberNames({
      {"", "InpLineData1"},
      {"", "InpLineData2"},
      {"InpLineData1:", "InpLineData12"},
      {"", "InpLineData4"},
  });
}

// Many controls with one label are numbered in turn, past a name that
// another label took.
TEST(DecideFields, OneLabelManyTimesIsNumberedInTurn) {
  ExpectMemberNames({
      {"Name:", "Name"},   {"Name:", "Name2"}, {"Name3:", "Name3"},
      {"name:", "Name4"},  {"Name:", "Name5"},
  });
}

// Nor may a member take a name in capitals, which a C or C++ library may
// use for a macro, nor its C++ struct's (DialogData for the dialog Dialog).
TEST(DecideFields, MemberNamesNeverMacroLikeNorTheStructsName) {
  ExpectMemberNames({
      {"EOF:", "EOFField"}, {"NULL:", "NULLField"},          {"ID:", "IDField"}, {"Id:", "Id"},
      {"X:", "X"},          {"Dialog data:", "DialogData2"},
  });
}

// Ids are bytes in both libraries: the histories count up from the base,
// and an input line that would pass 255 gets none.
TEST(DecideHistories, IdsFromTheBaseUpTo255) {
  const ControlTable table = model_test::TableOf({
      InputLineRecord(12, 1, 20, 2, "Name:", {5, 1, 11, 2}),
      InputLineRecord(12, 2, 20, 3),
      InputLineRecord(12, 3, 20, 4, "Find:", {5, 3, 11, 4}),
  });
  int errors = 0;
  // Each history button follows its input line, linked to it.
  const auto ids = [&](int base) {
    DialogModel model;
    model.design.table = table;
    model.design.extras.resize(3);
    for (ControlExtras& extra : model.design.extras) {
      extra.history = true;
    }
    ModelOptions options;
    options.historyBase = base;
    HotkeySet hotkeys;
    Decide(model, options, hotkeys);
    errors = static_cast<int>(model.diagnostics().errors().size());
    std::string all;
    for (const ViewNode& h : model.plan.Histories()) {
      const ViewNode& line = model.plan[h.control];
      EXPECT_EQ(&model.plan[line.history], &h);
      EXPECT_EQ(&h - &line, 1);
      all += std::to_string(h.record) + ":" + std::to_string(h.History().id) + ":" +
             h.History().constant + " ";
    }
    return all;
  };
  EXPECT_EQ(ids(1), "1:1:hiName 2:2:hiInpLineData2 3:3:hiFind ");
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(ids(254), "1:254:hiName 2:255:hiInpLineData2 ");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ids(255), "1:255:hiName ");
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace boxsmith
