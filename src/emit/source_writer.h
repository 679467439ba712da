// The one place generated lines go: each line is its text followed by its
// line end (CR LF, unless a text for people ends lines otherwise), collected
// for the platform layer to store, in one piece or a block at a time. A line
// is built in place from its pieces, with no temporary string.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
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
// A string literal's length is in its type: it is copied as a block of a
// size known when compiled, with no count of its characters at run time.
template <std::size_t N>
constexpr std::size_t MaxPieceSize(const char (&)[N]) {
  return N - 1;
}
template <std::size_t N>
char* PutPiece(char* at, const char (&text)[N]) {
  // Only literals are given as arrays; a buffer holding a shorter text
  // would put its unused bytes into the line.
  assert(std::char_traits<char>::length(text) == N - 1);
  std::memcpy(at, text, N - 1);
  return at + N - 1;
}

// A fixed text made when compiled, such as an indent joined to the literal
// after it (kIndent + "Insert(B);"): one block to copy instead of two.
template <std::size_t N>
struct FixedPiece {
  char text[N];  // without a terminating zero

  template <std::size_t M>
  consteval FixedPiece<N + M - 1> operator+(const char (&more)[M]) const {
    FixedPiece<N + M - 1> joined{};
    std::copy(text, text + N, joined.text);
    std::copy(more, more + M - 1, joined.text + N);
    return joined;
  }
};

// The blanks that begin a line, as a piece that literals join.
template <std::size_t N>
consteval FixedPiece<N> Blanks() {
  FixedPiece<N> blanks{};
  std::fill(blanks.text, blanks.text + N, ' ');
  return blanks;
}

template <std::size_t N>
constexpr std::size_t MaxPieceSize(const FixedPiece<N>&) {
  return N;
}
template <std::size_t N>
char* PutPiece(char* at, const FixedPiece<N>& piece) {
  std::memcpy(at, piece.text, N);
  return at + N;
}
template <std::size_t N>
void AppendPiece(std::string& out, const FixedPiece<N>& piece) {
  out.append(piece.text, N);
}

inline std::size_t MaxPieceSize(char) { return 1; }
inline char* PutPiece(char* at, char c) {
  *at = c;
  return at + 1;
}

// The numbers 0..255 in decimal, a word of eight bytes each: the digits, a
// comma, blanks, and as the last byte the count of digits in its top two
// bits. A number is written as its whole word in one move, and what is
// written next covers the bytes past those it keeps.
inline constexpr std::array<std::uint64_t, 256> kSmallDecimals = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned n = 0; n < 256; ++n) {
    const unsigned digits = n < 10 ? 1 : n < 100 ? 2 : 3;
    std::array<unsigned char, 8> bytes{};
    bytes.fill(' ');
    for (unsigned rest = n, i = digits; i-- > 0; rest /= 10) {
      bytes[i] = static_cast<unsigned char>('0' + rest % 10);
    }
    bytes[digits] = ',';
    bytes[7] = static_cast<unsigned char>(digits << 6);
    table[n] = std::bit_cast<std::uint64_t>(bytes);
  }
  return table;
}();

// A number below 256 (a place in the design, a length) with no branch on
// its count of digits: eight bytes written, one to three kept, or with the
// comma after them two to four.
constexpr std::size_t kSmallNumberRoom = 8;
inline std::size_t SmallNumberDigits(std::uint64_t word) {
  // Taken with a shift, the count is plainly at most 3, so that the
  // compiler sees that what follows stays within the room.
  constexpr int kCountShift = std::endian::native == std::endian::little ? 62 : 6;
  return (word >> kCountShift) & 3u;
}
inline char* PutSmallNumber(char* at, unsigned n) {
  assert(n < 256);
  const std::uint64_t word = kSmallDecimals[n];
  std::memcpy(at, &word, kSmallNumberRoom);
  return at + SmallNumberDigits(word);
}
inline char* PutSmallNumberAndComma(char* at, unsigned n) {
  assert(n < 256);
  const std::uint64_t word = kSmallDecimals[n];
  std::memcpy(at, &word, kSmallNumberRoom);
  return at + SmallNumberDigits(word) + 1;
}

inline std::size_t MaxPieceSize(int) { return 11; }  // "-2147483648"
inline char* PutPiece(char* at, int n) {
  // Most numbers written are columns, lines and lengths, below 256.
  const unsigned u = static_cast<unsigned>(n);
  if (u < 256) {
    return PutSmallNumber(at, u);
  }
  return std::to_chars(at, at + 11, n).ptr;
}

template <typename Piece>
concept SizedPiece = requires(const Piece& piece, char* at) {
  { MaxPieceSize(piece) } -> std::convertible_to<std::size_t>;
  { PutPiece(at, piece) } -> std::same_as<char*>;
};

// The pieces of one line, to be written with the lines beside it under one
// check for room (SourceWriter::Lines). It refers to its pieces, so it is
// made and written in one statement.
template <typename... Pieces>
struct LinePieces {
  std::tuple<const Pieces&...> pieces;
};

template <typename... Pieces>
constexpr LinePieces<Pieces...> LineOf(const Pieces&... pieces) {
  return {{pieces...}};
}

template <typename T>
inline constexpr bool kIsLinePieces = false;
template <typename... Pieces>
inline constexpr bool kIsLinePieces<LinePieces<Pieces...>> = true;

template <typename... Pieces>
constexpr std::size_t MaxLineSize(const LinePieces<Pieces...>& line) {
  return std::apply(
      [](const auto&... piece) { return (std::size_t{0} + ... + MaxPieceSize(piece)); },
      line.pieces);
}

// Whether fewer than n bytes lie from at to end. Compared as addresses, so
// that at + n, which may lie past the room, is no pointer; one addition
// and one comparison.
inline bool RoomIsShort(const char* at, const char* end, std::size_t n) {
  return reinterpret_cast<std::uintptr_t>(at) + n > reinterpret_cast<std::uintptr_t>(end);
}

// What takes a long output a block at a time, as it is written: false
// when the bytes could not be stored.
using OutputSink = std::function<bool(std::string_view bytes)>;

class SourceWriter {
 public:
  // Keeps the whole output: Text() is everything written. Lines end with
  // CR LF, as the generated sources do, or with lineEnd (one or two bytes).
  SourceWriter() = default;
  explicit SourceWriter(std::string_view lineEnd) { SetLineEnd(lineEnd); }
  // Hands the output on to sink in blocks of at most kBlock bytes as it is
  // written, so that a long output never lies in memory whole and the same
  // few pages hold every block. Finish hands on the rest.
  explicit SourceWriter(OutputSink sink, std::string_view lineEnd = "\r\n")
      : sink_(std::move(sink)) {
    SetLineEnd(lineEnd);
    Grow(kBlock);
  }
  // It writes through pointers into its room: it stays where it was made.
  SourceWriter(const SourceWriter&) = delete;
  SourceWriter& operator=(const SourceWriter&) = delete;

  // Inlined where it is called, so that the sizes of literal pieces are
  // known there and each piece becomes a few moves.
  template <typename... Pieces>
  [[gnu::always_inline]] inline void Line(const Pieces&... pieces) {
    if constexpr ((SizedPiece<Pieces> && ...)) {
      LineCursor(*this).Line(pieces...);
    } else {
      // Pieces that only append themselves are put together on the side.
      scratch_.clear();
      (AppendPiece(scratch_, pieces), ...);
      EndLine(PutPiece(Room(kLineEndRoom + scratch_.size()), scratch_));
    }
  }

  // Lines of pieces that all say their size (LineOf), under one check for
  // room: the fixed statements of one control.
  template <typename... Rows>
    requires(kIsLinePieces<Rows> && ...)
  [[gnu::always_inline]] inline void Lines(const Rows&... lines) {
    LineCursor cursor(*this);
    cursor.Lines(lines...);
  }

  void Lines(std::span<const std::string_view> lines) { LineCursor(*this).Lines(lines); }

  // Where the next line goes, for a loop that writes many: the place, the
  // end of the room and the line end are held here, where the compiler keeps
  // them in registers. Held in the writer, they would be read again after
  // every byte written, which as far as the compiler knows may have changed
  // them. While a cursor lives every line goes through it; it gives the place
  // back to the writer when it goes.
  class LineCursor {
   public:
    explicit LineCursor(SourceWriter& out)
        : out_(out), at_(out.at_), end_(out.end_), lineEndSize_(out.lineEndSize_) {
      std::memcpy(&lineEnd_, out.lineEnd_, 2);
    }
    ~LineCursor() { out_.at_ = at_; }
    LineCursor(const LineCursor&) = delete;
    LineCursor& operator=(const LineCursor&) = delete;

    // A line of pieces that all say their size.
    template <typename... Pieces>
    [[gnu::always_inline]] inline void Line(const Pieces&... pieces) {
      static_assert((SizedPiece<Pieces> && ...), "a cursor writes pieces that say their size");
      Room((kLineEndRoom + ... + MaxPieceSize(pieces)));
      ((at_ = PutPiece(at_, pieces)), ...);
      EndLine();
    }

    // Several lines under one check for room.
    template <typename... Rows>
      requires(kIsLinePieces<Rows> && ...)
    [[gnu::always_inline]] inline void Lines(const Rows&... lines) {
      Room((std::size_t{0} + ... + (kLineEndRoom + MaxLineSize(lines))));
      (PutLine(lines), ...);
    }

    // A table of fixed lines.
    void Lines(std::span<const std::string_view> lines) {
      for (std::string_view line : lines) {
        Line(line);
      }
    }

   private:
    template <typename... Pieces>
    [[gnu::always_inline]] inline void PutLine(const LinePieces<Pieces...>& line) {
      std::apply([this](const auto&... piece) { ((at_ = PutPiece(at_, piece)), ...); },
                 line.pieces);
      EndLine();
    }

    void EndLine() {
      std::memcpy(at_, &lineEnd_, 2);
      at_ += lineEndSize_;
      // A piece that wrote more than it said it might has run past the room.
      assert(at_ <= end_);
    }

    void Room(std::size_t n) {
      if (RoomIsShort(at_, end_, n)) [[unlikely]] {
        out_.at_ = at_;
        out_.MakeRoom(n);
        at_ = out_.at_;
        end_ = out_.end_;
      }
    }

    SourceWriter& out_;
    char* at_;
    char* end_;
    std::uint16_t lineEnd_;  // the line end's two bytes, as the writer holds them
    std::size_t lineEndSize_;
  };

  // Room for n more bytes, so that a long output is not copied as it grows;
  // a writer with a sink has its room already.
  void Reserve(std::size_t n) {
    if (!sink_) {
      Grow(Used() + n);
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
    text_.assign(std::string_view(block_.get(), Used()));
    return text_;
  }

  static constexpr std::size_t kBlock = 1 << 16;

 private:
  // The line end is written as two bytes whatever its length, so every
  // line's room holds two for it.
  static constexpr std::size_t kLineEndRoom = 2;

  void SetLineEnd(std::string_view lineEnd) {
    assert(!lineEnd.empty() && lineEnd.size() <= 2);
    lineEnd_[0] = lineEnd[0];
    lineEnd_[1] = lineEnd.size() > 1 ? lineEnd[1] : '\0';
    lineEndSize_ = static_cast<unsigned char>(lineEnd.size());
  }

  void EndLine(char* at) {
    std::memcpy(at, lineEnd_, 2);
    at_ = at + lineEndSize_;
    // A piece that wrote more than it said it might has run past the room.
    assert(at_ <= end_);
  }

  std::size_t Used() const { return static_cast<std::size_t>(at_ - block_.get()); }

  // Room for n bytes after the text: a line is written straight into it.
  char* Room(std::size_t n) {
    if (RoomIsShort(at_, end_, n)) [[unlikely]] {
      MakeRoom(n);
    }
    return at_;
  }

  // With a sink, what is written is handed on first, so that a block holds
  // at most kBlock bytes unless a single line is longer; the room only grows
  // for such a line, or for a writer that keeps everything.
  [[gnu::noinline]] void MakeRoom(std::size_t n) {
    if (sink_) {
      Pass();
      Grow(n);
      end_ = block_.get() + std::max(n, kBlock);
    } else {
      Grow(Used() + n);
    }
  }

  // Room for n bytes in all, made in steps that double, without clearing.
  void Grow(std::size_t n) {
    if (n <= capacity_) {
      return;
    }
    const std::size_t used = Used();
    const std::size_t grown = std::max({n, 2 * capacity_, std::size_t{4096}});
    std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(grown);
    if (used > 0) {
      std::memcpy(block.get(), block_.get(), used);
    }
    block_ = std::move(block);
    capacity_ = grown;
    at_ = block_.get() + used;
    end_ = block_.get() + grown;
  }

  void Pass() {
    if (!failed_ && Used() > 0) {
      failed_ = !sink_(std::string_view(block_.get(), Used()));
    }
    at_ = block_.get();
  }

  // The text runs from the start of block_ to at_, its room from at_ to
  // end_; with a sink, end_ may stop short of the block's end.
  std::unique_ptr<char[]> block_;
  std::size_t capacity_ = 0;
  char* at_ = nullptr;
  char* end_ = nullptr;
  char lineEnd_[2] = {'\r', '\n'};
  unsigned char lineEndSize_ = 2;
  bool failed_ = false;
  std::string scratch_;
  mutable std::string text_;
  OutputSink sink_;
};

}  // namespace boxsmith
