// The one place generated lines go: each line is its text followed by its
// line end (CR LF, unless a text for people ends lines otherwise), collected
// for the platform layer to store, in one piece or a block at a time.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace boxsmith {

// Text being built, appended to as std::string is, each append checking
// its room and growing it when short. std::string's own append is a call
// of some 40 instructions, where most pieces are a few bytes: on the
// densest design's 2000 input lines (10 000 lines, 50 000 pieces) it cost
// 3.3 million instructions in all against 1.0 million with this one.
class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(const TextBuffer&) = delete;
  TextBuffer& operator=(const TextBuffer&) = delete;

  void append(std::string_view text) {
    if (text.empty()) {
      return;  // an empty text may point nowhere, which memcpy does not allow
    }
    if (text.size() > static_cast<std::size_t>(end_ - at_)) {
      Grow(text.size());
    }
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void append(std::size_t n, char c) {
    if (n == 0) {
      return;  // an empty buffer points nowhere, which memset does not allow
    }
    if (n > static_cast<std::size_t>(end_ - at_)) {
      Grow(n);
    }
    std::memset(at_, c, n);
    at_ += n;
  }
  void push_back(char c) {
    if (at_ == end_) {
      Grow(1);
    }
    *at_++ = c;
  }
  // n in decimal, "-" before a negative one, written in place: a copy
  // through a buffer of its own made each number a call of memcpy.
  void AppendNumber(int n) {
    constexpr std::size_t kMaxDigits = 11;  // "-2147483648"
    if (kMaxDigits > static_cast<std::size_t>(end_ - at_)) {
      Grow(kMaxDigits);
    }
    at_ = std::to_chars(at_, end_, n).ptr;
  }

  std::size_t size() const { return static_cast<std::size_t>(at_ - block_.get()); }
  std::string_view view() const { return {block_.get(), size()}; }
  // Room for n bytes in all, so that the text does not move before it holds them.
  void reserve(std::size_t n) {
    if (n > capacity_) {
      Grow(n - size());
    }
  }
  // Puts text before what stands at [at].
  void insert(std::size_t at, std::string_view text);
  // Keeps what follows the first n bytes.
  void erase_front(std::size_t n) {
    std::memmove(block_.get(), block_.get() + n, size() - n);
    at_ -= n;
  }

 private:
  // Room for n more bytes, in steps that double. Out of line, so that each
  // append is a few instructions where it stands: inlined, it made appends
  // too large to inline, a call each.
  void Grow(std::size_t n);

  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = 0;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The pieces a line is made of: texts, single characters and numbers
// (decimal, "-" before a negative one). A language's writers add pieces of
// their own, such as quoted texts, by overloading AppendPiece.
inline void AppendPiece(TextBuffer& out, std::string_view text) { out.append(text); }
inline void AppendPiece(TextBuffer& out, char c) { out.push_back(c); }
inline void AppendPiece(TextBuffer& out, int n) { out.AppendNumber(n); }

// A piece as a text of its own, such as a template's value.
template <typename Piece>
std::string PieceText(const Piece& piece) {
  TextBuffer text;
  AppendPiece(text, piece);
  return std::string(text.view());
}

// A number as a text of its own, such as a template's value: its decimal
// digits, kept for the statement that uses them.
class Decimal {
 public:
  explicit Decimal(int n)
      : size_(static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, n).ptr -
                                       digits_)) {}
  operator std::string_view() const { return {digits_, size_}; }  // NOLINT: reads like a text

 private:
  char digits_[12];
  std::size_t size_;
};

// What takes a long output a block at a time, as it is written: false
// when the bytes could not be stored.
using OutputSink = std::function<bool(std::string_view bytes)>;

class SourceWriter {
 public:
  // Keeps the whole output: Text() is everything written. Lines end with
  // CR LF, as the generated sources do, or with lineEnd.
  SourceWriter() = default;
  explicit SourceWriter(std::string_view lineEnd) : lineEnd_(lineEnd) {}
  // Hands the output on to sink in blocks of at most kBlock bytes of whole
  // lines as it is written, so that a long output never lies in memory whole
  // and the same few pages hold every block. Finish hands on the rest.
  explicit SourceWriter(OutputSink sink, std::string_view lineEnd = "\r\n")
      : lineEnd_(lineEnd), sink_(std::move(sink)) {
    // A block and the line that fills it.
    text_.reserve(kBlock + 4096);
  }

  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    (AppendPiece(text_, pieces), ...);
    EndLine();
  }

  // A line written in parts: Append each, then EndLine.
  void Append(std::string_view text) { text_.append(text); }
  void EndLine() {
    // The indentation goes in when the line ends: one test a line when
    // nothing is indented, as most lines are not.
    if (!indent_.empty()) [[unlikely]] {
      IndentLine();
    }
    // A character at a time: a line end is one or two, and a copy of a text
    // whose length is known only when the program runs is a call of memcpy.
    for (char c : lineEnd_) {
      text_.push_back(c);
    }
    if (sink_ && text_.size() > kBlock) {
      PassBefore(lineStart_);
    }
    lineStart_ = text_.size();
  }

  // Writes the lines that lines() writes indented by indent, after the
  // indentation the writer has already.
  template <typename Lines>
  void Indented(std::string_view indent, const Lines& lines) {
    struct Restore {
      SourceWriter& out;
      std::size_t outer;
      ~Restore() { out.Outdent(outer); }
    } restore{*this, Indent(indent)};
    lines();
  }
  // The same in steps: Indent gives what Outdent takes back to. The line
  // being written takes the indentation there is when it ends.
  std::size_t Indent(std::string_view indent) {
    const std::size_t outer = indent_.size();
    indent_.append(indent);
    return outer;
  }
  void Outdent(std::size_t outer) { indent_.resize(outer); }

  // Hands the sink what it has not had yet. False once the sink has failed:
  // nothing was handed to it after its first failure.
  bool Finish() {
    if (sink_) {
      PassBefore(text_.size());
      lineStart_ = 0;
    }
    return !failed_;
  }

  // What the writer holds: the whole output, or with a sink what it has not
  // handed on yet.
  std::string Text() const { return std::string(text_.view()); }

  static constexpr std::size_t kBlock = 1 << 16;

 private:
  // Puts the indentation before the line being written, unless it is empty.
  void IndentLine();

  // Hands on the lines before the one that starts at end. A single line
  // longer than a block goes on its own with the next line or at the end.
  void PassBefore(std::size_t end) {
    if (end == 0) {
      return;
    }
    if (!failed_) {
      failed_ = !sink_(text_.view().substr(0, end));
    }
    text_.erase_front(end);
  }

  TextBuffer text_;
  std::size_t lineStart_ = 0;  // where the line being written starts in text_
  std::string indent_;  // what starts each line that holds more
  std::string lineEnd_ = "\r\n";
  bool failed_ = false;
  OutputSink sink_;
};

}  // namespace boxsmith
