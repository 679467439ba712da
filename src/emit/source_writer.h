// The one place generated lines go: each line is its text followed by its
// line end (CR LF, unless a text for people ends lines otherwise), collected
// for the platform layer to store, in one piece or a block at a time. A line
// is built in place from its pieces, with no temporary string.
#pragma once

#include <algorithm>
#include <cassert>
#include <charconv>
#include <concepts>
#include <cstring>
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
inline void AppendPiece(std::string& out, const char* text) { out.append(text); }
inline void AppendPiece(std::string& out, const std::string& text) { out.append(text); }
inline void AppendPiece(std::string& out, char c) { out.push_back(c); }
inline void AppendPiece(std::string& out, int n) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

// A piece that can also say how long it may be (MaxPieceSize) and write
// itself at a place (PutPiece, giving the end of what it wrote) goes
// straight into the line's room; a line made only of such pieces is written
// with one check for room.
inline std::size_t MaxPieceSize(std::string_view text) { return text.size(); }
inline char* PutPiece(char* at, std::string_view text) {
  // Most pieces are names and numbers of a few characters: two copies of a
  // fixed size that overlap, rather than a call. An empty text may point
  // nowhere, which memcpy does not allow.
  const char* from = text.data();
  const std::size_t n = text.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(at, from, 8);
    std::memcpy(at + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(at, from, 4);
    std::memcpy(at + n - 4, from + n - 4, 4);
  } else if (n > 0 && n < 4) {
    at[0] = from[0];
    at[n / 2] = from[n / 2];
    at[n - 1] = from[n - 1];
  } else if (n > 16) {
    std::memcpy(at, from, n);
  }
  return at + n;
}
// A string literal's length is plain from its type, once the call is inlined.
template <std::size_t N>
std::size_t MaxPieceSize(const char (&text)[N]) {
  return std::char_traits<char>::length(text);
}
template <std::size_t N>
char* PutPiece(char* at, const char (&text)[N]) {
  return PutPiece(at, std::string_view(text));
}
inline std::size_t MaxPieceSize(char) { return 1; }
inline char* PutPiece(char* at, char c) {
  *at = c;
  return at + 1;
}
inline std::size_t MaxPieceSize(int) { return 11; }  // "-2147483648"
inline char* PutPiece(char* at, int n) {
  // Most numbers written are columns and lines, of one or two digits.
  static constexpr char kTwoDigits[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  if (n >= 0 && n < 10) {
    *at = static_cast<char>('0' + n);
    return at + 1;
  }
  if (n >= 10 && n < 100) {
    std::memcpy(at, kTwoDigits + 2 * n, 2);
    return at + 2;
  }
  return std::to_chars(at, at + 11, n).ptr;
}

template <typename Piece>
concept SizedPiece = requires(const Piece& piece, char* at) {
  { MaxPieceSize(piece) } -> std::convertible_to<std::size_t>;
  { PutPiece(at, piece) } -> std::same_as<char*>;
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
  // Hands the output on to sink in blocks of about kBlock bytes as it is
  // written, so that a long output never lies in memory whole and the same
  // few pages hold every block. Finish hands on the rest.
  explicit SourceWriter(OutputSink sink, std::string_view lineEnd = "\r\n")
      : lineEnd_(lineEnd), sink_(std::move(sink)) {
    buffer_.reserve(kBlock + kBlock / 4);
  }

  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    if constexpr ((SizedPiece<Pieces> && ...)) {
      char* at = Room((lineEnd_.size() + ... + MaxPieceSize(pieces)));
      ((at = PutPiece(at, pieces)), ...);
      if (lineEnd_.size() == 2) {
        at[0] = lineEnd_[0];
        at[1] = lineEnd_[1];
        at += 2;
      } else {
        at = PutPiece(at, lineEnd_);
      }
      // A piece that wrote more than it said it might has run past the room.
      assert(at <= buffer_.data() + buffer_.size());
      used_ = static_cast<std::size_t>(at - buffer_.data());
    } else {
      // Pieces that only append themselves are put together on the side.
      scratch_.clear();
      (AppendPiece(scratch_, pieces), ...);
      scratch_.append(lineEnd_);
      used_ = static_cast<std::size_t>(PutPiece(Room(scratch_.size()), scratch_) - buffer_.data());
    }
    if (sink_ && used_ >= kBlock) {
      Pass();
    }
  }

  void Lines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) {
      Line(line);
    }
  }

  // Room for n more bytes, so that a long output is not copied as it grows;
  // a writer with a sink has its room already.
  void Reserve(std::size_t n) {
    if (!sink_) {
      buffer_.reserve(used_ + n);
    }
  }

  // Hands the sink what it has not had yet. False once the sink has failed:
  // nothing was handed to it after its first failure.
  bool Finish() {
    if (sink_) {
      Pass();
    }
    return !failed_;
  }

  // What the writer holds: the whole output, or with a sink what it has not
  // handed on yet.
  const std::string& Text() const {
    buffer_.resize(used_);
    return buffer_;
  }
  void Clear() { used_ = 0; }

  static constexpr std::size_t kBlock = 1 << 16;

 private:
  // Room for n bytes after the text, made a few pages at a time: a line is
  // written straight into it, and only the room is ever cleared, once.
  char* Room(std::size_t n) {
    if (buffer_.size() - used_ < n) {
      buffer_.resize(used_ + std::max<std::size_t>(n, 4096));
    }
    return buffer_.data() + used_;
  }

  void Pass() {
    if (!failed_ && used_ > 0) {
      failed_ = !sink_(std::string_view(buffer_.data(), used_));
    }
    used_ = 0;
  }

  // The text, bytes 0..used_, then the room for what comes next; Text()
  // drops the room.
  mutable std::string buffer_;
  std::size_t used_ = 0;
  std::string scratch_;
  std::string_view lineEnd_ = "\r\n";
  OutputSink sink_;
  bool failed_ = false;
};

}  // namespace boxsmith
