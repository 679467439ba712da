// Editors on Windows save UTF-8 with a byte order mark in front. It is no
// part of the drawing: read as text it would be three characters that push
// line 1 three columns right.
#pragma once

#include <cstddef>
#include <string_view>

#include "design/byte_source.h"

namespace boxsmith {

// The bytes of source without a UTF-8 byte order mark at its very start. A
// mark anywhere else, or only the first bytes of one, stay as they are.
class SkipByteOrderMark final : public ByteSource {
 public:
  explicit SkipByteOrderMark(ByteSource& source);
  std::string_view Window() override;
  void Consume(std::size_t n) override;
  bool Failed() const override { return source_.Failed(); }

 private:
  ByteSource& source_;
  // The first bytes, read to tell a mark, when they were not one: they are
  // handed out before the rest of the source.
  char held_[3] = {};
  std::size_t heldSize_ = 0;
  std::size_t heldPos_ = 0;
};

}  // namespace boxsmith
