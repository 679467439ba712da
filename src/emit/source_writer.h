// The one place generated lines go: each line is its text followed by its
// line end (CR LF, unless a text for people ends lines otherwise), collected
// for the platform layer to store, in one piece or a block at a time.
#pragma once

#include <charconv>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace boxsmith {

// The pieces a line is made of: texts, single characters and numbers
// (decimal, "-" before a negative one). A language's writers add pieces of
// their own, such as quoted texts, by overloading AppendPiece.
inline void AppendPiece(std::string& out, std::string_view text) { out.append(text); }
inline void AppendPiece(std::string& out, char c) { out.push_back(c); }
inline void AppendPiece(std::string& out, int n) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, result.ptr);
}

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
    text_.append(lineEnd_);
    if (sink_ && text_.size() > kBlock) {
      PassBefore(lineStart_);
    }
    lineStart_ = text_.size();
  }

  // A table of fixed lines.
  void Lines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) {
      Line(line);
    }
  }

  // Room for n more bytes, so that a long output is not copied as it grows;
  // a writer with a sink has its room already.
  void Reserve(std::size_t n) {
    if (!sink_) {
      text_.reserve(text_.size() + n);
    }
  }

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
  const std::string& Text() const { return text_; }

  static constexpr std::size_t kBlock = 1 << 16;

 private:
  // Hands on the lines before the one that starts at end. A single line
  // longer than a block goes on its own with the next line or at the end.
  void PassBefore(std::size_t end) {
    if (end == 0) {
      return;
    }
    if (!failed_) {
      failed_ = !sink_(std::string_view(text_).substr(0, end));
    }
    text_.erase(0, end);
  }

  std::string text_;
  std::size_t lineStart_ = 0;  // where the line being written starts in text_
  std::string lineEnd_ = "\r\n";
  bool failed_ = false;
  OutputSink sink_;
};

}  // namespace boxsmith
