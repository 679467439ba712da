// Where a design's bytes come from: a file through the platform layer, or a
// text in memory. Bytes are handed out a window at a time, so that a reader
// can scan a long line without a call per byte.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace boxsmith {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // The bytes at hand, read on when none are left; empty at the physical
  // end or after a failed read.
  virtual std::string_view Window() = 0;
  // Consumes the first n bytes of the window.
  virtual void Consume(std::size_t n) = 0;
  // True once a read has failed.
  virtual bool Failed() const = 0;

  // The next byte (0..255) without consuming it, or -1 when there is none.
  int Peek() {
    const std::string_view window = Window();
    return window.empty() ? -1 : static_cast<unsigned char>(window.front());
  }
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::string_view Window() override { return bytes_; }
  void Consume(std::size_t n) override { bytes_.remove_prefix(n); }
  bool Failed() const override { return false; }

 private:
  std::string_view bytes_;
};

// A source that reads a block at a time into a buffer of its own.
class BlockSource : public ByteSource {
 public:
  BlockSource();
  std::string_view Window() override;
  void Consume(std::size_t n) override { pos_ += n; }
  bool Failed() const override { return failed_; }

 protected:
  // Reads up to size bytes into buffer: the number read, 0 at the end, or
  // -1 when the read failed.
  virtual long ReadBlock(char* buffer, std::size_t size) = 0;

 private:
  static constexpr std::size_t kBlockSize = 1 << 16;
  // Not zero-filled: a small design touches only the page its one read fills.
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool failed_ = false;
  bool atEnd_ = false;
};

}  // namespace boxsmith
