/*
 * Takes a UTF-8 mark off another source at construction; the bytes of a partial match are already
 * consumed there, so Window and Consume serve them from held_ first.
 */
#include "design/byte_order_mark.h"

namespace boxsmith {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

}  // namespace

SkipByteOrderMark::SkipByteOrderMark(ByteSource& source) : source_(source) {
  // A source may hand its first bytes out one window at a time.
  while (heldSize_ < kMark.size()) {
    const int c = source_.Peek();
    if (c < 0 || static_cast<char>(c) != kMark[heldSize_]) {
      break;
    }
    held_[heldSize_++] = static_cast<char>(c);
    source_.Consume(1);
  }
  if (heldSize_ == kMark.size()) {
    heldSize_ = 0;
  }
}

std::string_view SkipByteOrderMark::Window() {
  if (heldPos_ < heldSize_) {
    return std::string_view(held_ + heldPos_, heldSize_ - heldPos_);
  }
  return source_.Window();
}

void SkipByteOrderMark::Consume(std::size_t n) {
  if (heldPos_ < heldSize_) {
    // Here n counts within the held bytes only; any excess is not passed on to source_.
    heldPos_ += n;
    return;
  }
  source_.Consume(n);
}

}  // namespace boxsmith
