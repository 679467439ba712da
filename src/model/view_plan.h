// The dialog's plan: one node per view the dialog inserts, in the order it
// inserts them (a box's scroll bar, the control, an input line's history
// button, the control's label), each holding everything decided about it.
// Every writer walks it; none decides the order or a view's parts again.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/control_extras.h"
#include "design/control_kinds.h"
#include "design/control_table.h"
#include "design/rect.h"
#include "model/control_bounds.h"
#include "model/control_properties.h"

namespace boxsmith {

// One field of the data record: a radio cluster's, check cluster's, input
// line's, list box's or memo's.
struct DataField {
  // The data record's own: RButtonData1, CBoxData1, InpLineData1.
  std::string name;
  int length = 0;  // an input line's maximum text length, a memo's buffer; 0 otherwise
  Transfer transfers = Transfer::Nothing;

  // The field's name in a program's own record: after its label (UserName)
  // or the data record's name.
  std::string_view MemberName() const { return memberName_ ? *memberName_ : name; }
  // Whether the member is named otherwise than the data record's field.
  bool HasOwnMemberName() const { return memberName_ != nullptr; }
  void SetMemberName(std::string member) {
    memberName_ = std::make_unique<std::string>(std::move(member));
  }

 private:
  // The name in a program's own record when it is not name: one named after
  // the label (UserName), or one that had to be told apart; none otherwise.
  // Out of line, as most fields have none: in place it took 32 bytes of each
  // of a crowded design's thousands of nodes.
  std::unique_ptr<std::string> memberName_;
};

// A button's or a label's part: its caption, and a button's command.
struct CaptionPart {
  std::string text;  // the title or the label, its hotkey marked
  // A button's command: "cm" and the title's identifier characters; and
  // as the C++ sources spell it (decided for a C++ run only).
  std::string command;
  std::string cppCommand;
  char hotkey = 0;         // the letter marked, 0 when none
  bool isDefault = false;  // a button titled exactly "Ok", or the legend's default
  // The number the legend gave the button's command; 0: the next free one.
  int commandNumber = 0;
  // Where the legend gave it, for an application's joining of commands.
  int numberLine = 0;
  int numberColumn = 0;
};

// A data-bearing control's part: its field, and the values it was drawn
// with, which only --extended reads (none otherwise: a crowded design's
// thousands of nodes stay small).
struct FieldPart {
  DataField field;
  std::unique_ptr<DrawnValues> drawn;
};

// A history button's part: its id, and the constant that names it in the
// unit and the C++ header ("hi" and the field's member name).
struct HistoryPart {
  int id = 0;
  std::string constant;
};

// A link between nodes: an index into the plan, which holds at most three
// nodes for each of at most 2000 records; -1 for none.
using NodeLink = std::int16_t;

inline NodeLink LinkTo(int index) {
  assert(index >= -1 && index <= INT16_MAX);
  return static_cast<NodeLink>(index);
}

// A crowded design has thousands of nodes: its densest, 2000 input lines,
// touched 78 pages for nodes of 160 bytes. A node now takes 104 (51
// pages): its caption, the member name and the legend's properties are
// kept out of line, and the links take two bytes each. With the records'
// narrowing (control_table.h) the densest -P went from 193 page faults to
// 142, and from 1.64 to 1.46 times the copy program.
struct ViewNode {
  ViewKind kind = ViewKind::StaticText;

  // Links between the nodes of one control; -1 when there is none. A
  // label's and a history button's control; a control's label, history
  // button and (a box's) scroll bar.
  NodeLink control = -1;
  NodeLink label = -1;
  NodeLink history = -1;
  NodeLink bar = -1;

  int record = 0;  // the table's record (1-based) the view was drawn as
  Rect bounds;     // as every program writes it

  // What the kind of view has beyond its place: a button's and a label's
  // caption (out of line: a few nodes have one, and its three texts were
  // most of every node), a data-bearing control's field, a history
  // button's id.
  std::variant<std::monostate, std::unique_ptr<CaptionPart>, FieldPart, HistoryPart> part;
  // What the legend gave a control beyond its look; none for most (a
  // crowded design's thousands of nodes stay small).
  std::unique_ptr<ControlProperties> properties;

  // Gives the node an empty caption.
  CaptionPart& AddCaption() {
    return *part.emplace<std::unique_ptr<CaptionPart>>(std::make_unique<CaptionPart>());
  }
  bool HasCaption() const { return std::holds_alternative<std::unique_ptr<CaptionPart>>(part); }
  const CaptionPart& Caption() const { return *std::get<std::unique_ptr<CaptionPart>>(part); }
  CaptionPart& Caption() { return *std::get<std::unique_ptr<CaptionPart>>(part); }
  const DataField& Field() const { return std::get<FieldPart>(part).field; }
  DataField& Field() { return std::get<FieldPart>(part).field; }
  const HistoryPart& History() const { return std::get<HistoryPart>(part); }
  HistoryPart& History() { return std::get<HistoryPart>(part); }
  // The values a control was drawn with; the defaults when none were read.
  const DrawnValues& Drawn() const {
    static const DrawnValues kNone;
    const FieldPart* field = std::get_if<FieldPart>(&part);
    return field != nullptr && field->drawn ? *field->drawn : kNone;
  }

  // The legend's properties of a control; the defaults (no validator, no
  // help) when it gave none.
  const ControlProperties& Properties() const {
    static const ControlProperties kNone;
    return properties ? *properties : kNone;
  }
  bool HasHelp() const { return properties && properties->hasHelp; }

  bool IsDefault() const { return HasCaption() && Caption().isDefault; }
  bool HasField() const { return std::holds_alternative<FieldPart>(part); }
  bool IsHistory() const { return kind == ViewKind::History; }
  bool IsControl() const {
    return kind != ViewKind::Label && kind != ViewKind::ScrollBar && kind != ViewKind::History;
  }
};

// The nodes for which Keep holds, in the plan's order. (The standard
// library's filter view is out of reach of one of the compilers the fuzz
// targets are built with.)
template <bool (ViewNode::*Keep)() const>
class NodesWhere {
 public:
  class Iterator {
   public:
    Iterator(const ViewNode* at, const ViewNode* end) : at_(at), end_(end) { Skip(); }
    const ViewNode& operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && !(at_->*Keep)()) {
        ++at_;
      }
    }
    const ViewNode* at_;
    const ViewNode* end_;
  };

  explicit NodesWhere(const std::vector<ViewNode>& nodes)
      : first_(nodes.data()), end_(nodes.data() + nodes.size()) {}
  Iterator begin() const { return {first_, end_}; }
  Iterator end() const { return {end_, end_}; }
  const ViewNode& front() const { return *begin(); }

 private:
  const ViewNode* first_;
  const ViewNode* end_;
};

struct ViewPlan {
  std::vector<ViewNode> nodes;
  // Whether the drawing was read for the values the dialog opens with.
  bool valuesDrawn = false;
  // How many controls the legend gave a validator, and a help context.
  int validators = 0;
  int helpContexts = 0;

  const ViewNode& operator[](int i) const { return nodes[static_cast<std::size_t>(i)]; }
  ViewNode& operator[](int i) { return nodes[static_cast<std::size_t>(i)]; }

  // Appends a node of the kind and returns its index.
  int Add(ViewKind kind, int record, Rect bounds);

  // The controls, in table order.
  NodesWhere<&ViewNode::IsControl> Controls() const {
    return NodesWhere<&ViewNode::IsControl>(nodes);
  }
  // The data-bearing controls, in the data record's order.
  NodesWhere<&ViewNode::HasField> Fields() const { return NodesWhere<&ViewNode::HasField>(nodes); }
  // The history buttons, in table order.
  NodesWhere<&ViewNode::IsHistory> Histories() const {
    return NodesWhere<&ViewNode::IsHistory>(nodes);
  }
  int Count(ViewKind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
  bool Has(ViewKind kind) const { return Count(kind) > 0; }
  int FieldCount() const;
  // A list box or a memo, which takes a scroll bar.
  bool HasBoxes() const { return Has(ViewKind::ScrollBar); }

 private:
  std::array<int, kViewKindCount> counts_{};
};

// The plan of the table's controls, the one place that says in which order
// a dialog inserts its views: for each record in table order, a list box's
// or memo's scroll bar (its right column), the control, an input line's
// history button, the control's label. drawn holds what the drawing gave
// each record (moved into its control; shorter than the table, or empty,
// when the rest have none). History buttons take ids from historyBase up;
// both libraries keep them in a byte, so the first input line that would
// need id 256 gets none, nor does any after it: its record is put in
// cutHistory (0 when none was cut).
ViewPlan LayOutPlan(const ControlTable& table, std::vector<ControlExtras>& drawn, int historyBase,
                    int& cutHistory);

}  // namespace boxsmith
