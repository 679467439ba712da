// The one place generated lines go: each line is its text followed by its
// line end (CR LF, unless a language's sources end lines otherwise),
// collected in one piece for the platform layer to store. A line is built in
// place from its pieces, with no temporary string.
#pragma once

#include <charconv>
#include <span>
#include <string>
#include <string_view>

namespace boxsmith {

// The pieces a line is made of: texts, single characters and numbers
// (decimal, "-" before a negative one). A language's writers add pieces of
// their own, such as quoted texts, by overloading AppendPiece.
inline void AppendPiece(std::string& out, std::string_view text) { out.append(text); }
inline void AppendPiece(std::string& out, const char* text) { out.append(text); }
inline void AppendPiece(std::string& out, const std::string& text) { out.append(text); }
inline void AppendPiece(std::string& out, char c) { out.push_back(c); }
inline void AppendPiece(std::string& out, int n) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

class SourceWriter {
 public:
  SourceWriter() = default;
  explicit SourceWriter(std::string_view lineEnd) : lineEnd_(lineEnd) {}

  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    (AppendPiece(buffer_, pieces), ...);
    buffer_.append(lineEnd_);
  }

  void Lines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) {
      Line(line);
    }
  }

  // Room for n more bytes, so that a long output is not copied as it grows.
  void Reserve(std::size_t n) { buffer_.reserve(buffer_.size() + n); }

  const std::string& Text() const { return buffer_; }
  void Clear() { buffer_.clear(); }

 private:
  std::string buffer_;
  std::string_view lineEnd_ = "\r\n";
};

}  // namespace boxsmith
