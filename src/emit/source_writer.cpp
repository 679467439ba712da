/*
 * Moves a TextBuffer's text into a larger block, after which views taken earlier no longer hold.
 */
#include "emit/source_writer.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace boxsmith {

void TextBuffer::Grow(std::size_t n) {
  const std::size_t used = size();
  // The first block has at least 256 bytes; a full one of 256 grows to 512 for one more.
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

}  // namespace boxsmith
