/*
 * Holds the out-of-line parts of the text buffer and the writer: growing the block, and the
 * insertion that puts a line's indentation in place.
 */
#include "emit/source_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace boxsmith {

void TextBuffer::Grow(std::size_t n) {
  const std::size_t used = size();
  // With 250 of 256 bytes used and 10 more wanted, this gives 512.
  const std::size_t grown = std::max({used + n, 2 * capacity_, std::size_t{256}});
  std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(grown);
  if (used > 0) {
    std::memcpy(block.get(), block_.get(), used);
  }
  block_ = std::move(block);
  capacity_ = grown;
  at_ = block_.get() + used;
  end_ = block_.get() + grown;
}

void TextBuffer::insert(std::size_t at, std::string_view text) {
  if (text.size() > static_cast<std::size_t>(end_ - at_)) {
    Grow(text.size());
  }
  // Taken only after Grow, which moves the text to a new block.
  char* place = block_.get() + at;
  std::memmove(place + text.size(), place, size() - at);
  std::memcpy(place, text.data(), text.size());
  at_ += text.size();
}

void SourceWriter::IndentLine() {
  if (text_.size() > lineStart_) {
    text_.insert(lineStart_, indent_);
  }
}

}  // namespace boxsmith
