// Where a design's bytes come from: a file through the platform layer, or a
// text in memory.
#pragma once

#include <string_view>

namespace boxsmith {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The next byte (0..255) without consuming it, or -1 at the physical end
  // or after a failed read.
  virtual int Peek() = 0;
  // Consumes the byte Peek returned.
  virtual void Advance() = 0;
  // True once a read has failed.
  virtual bool Failed() const = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  int Peek() override {
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : -1;
  }
  void Advance() override { ++pos_; }
  bool Failed() const override { return false; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace boxsmith
