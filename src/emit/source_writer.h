// The one place generated lines go: each line is its text followed by CR LF,
// collected in one piece for the platform layer to store.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace boxsmith {

class SourceWriter {
 public:
  void Line(std::string_view text) {
    buffer_.append(text);
    buffer_.append("\r\n");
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
};

}  // namespace boxsmith
