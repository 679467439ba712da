/*
 * Walks the blocks along the text with a running offset, so each must match the piece where the
 * one before it ended, and the last must reach the text's end.
 */
#include "block_checks.h"

#include "check.h"

namespace boxsmith::fuzz {

void CheckBlocks(std::span<const std::string> blocks, std::size_t limit, std::string_view lineEnd,
                 std::string_view text) {
  std::size_t at = 0;
  for (const std::string& block : blocks) {
    Check(Same(block, text.substr(at, block.size())), "the blocks are not the whole text", block);
    at += block.size();
    Check(!block.empty() && Ends(block, lineEnd), "a block that does not end a line", block);
    // The first line end being also the last marks a single line.
    Check(block.size() <= limit || Find(block, lineEnd) == block.size() - lineEnd.size(),
          "a block over its size and of more than a line");
  }
  Check(at == text.size(), "the blocks are not the whole text");
}

}  // namespace boxsmith::fuzz
