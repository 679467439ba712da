// An output a run stores a block at a time against the same output written
// whole.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace boxsmith::fuzz {

// What a writer handed its sink, block by block, for the output text:
// the blocks joined are the text, each ends a line (lineEnd), and each is
// of at most limit bytes unless it is a single line.
void CheckBlocks(std::span<const std::string> blocks, std::size_t limit, std::string_view lineEnd,
                 std::string_view text);

}  // namespace boxsmith::fuzz
