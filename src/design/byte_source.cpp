/*
 * Refills the buffer only once pos_ reaches size_, and remembers an end or a failure so that
 * ReadBlock is not called again.
 */
#include "design/byte_source.h"

namespace boxsmith {

BlockSource::BlockSource() : buffer_(new char[kBlockSize]) {}

std::string_view BlockSource::Window() {
  if (pos_ == size_ && !failed_ && !atEnd_) {
    const long got = ReadBlock(buffer_.get(), kBlockSize);
    pos_ = 0;
    size_ = got > 0 ? static_cast<std::size_t>(got) : 0;
    failed_ = got < 0;
    atEnd_ = got <= 0;
  }
  return {buffer_.get() + pos_, size_ - pos_};
}

}  // namespace boxsmith
