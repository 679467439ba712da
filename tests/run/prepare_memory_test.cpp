// The POSIX platform makes memory present ahead of the allocations that
// follow: their pages are in memory before anything is written to them.
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "run/posix_platform.h"

namespace boxsmith {
namespace {

std::size_t PageSize() { return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)); }

// Does this kernel make memory present on request (Linux 5.14 and later)?
bool KernelPopulates() {
#ifdef MADV_POPULATE_WRITE
  void* page =
      ::mmap(nullptr, PageSize(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (page == MAP_FAILED) {
    return false;
  }
  const bool populates = ::madvise(page, PageSize(), MADV_POPULATE_WRITE) == 0;
  ::munmap(page, PageSize());
  return populates;
#else
  return false;
#endif
}

struct Pages {
  std::size_t whole = 0;    // the whole pages within a block
  std::size_t present = 0;  // how many of them are in memory
};

Pages PagesOf(const char* block, std::size_t size) {
  const std::uintptr_t page = PageSize();
  const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
  Pages pages;
  pages.whole = (end - start) / page;
  std::vector<unsigned char> present(pages.whole);
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(start), end - start, present.data()), 0);
  for (const unsigned char p : present) {
    pages.present += p & 1;
  }
  return pages;
}

TEST(PosixPlatform, PreparedMemoryIsPresentForTheAllocationsThatFollow) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator keeps a heap of its own";
#endif
  if (!KernelPopulates()) {
    GTEST_SKIP() << "this kernel cannot make memory present on request (Linux 5.14 can)";
  }
  PosixPlatform platform;
  // Blocks as a crowded design's model allocates them, one of them larger
  // than the allocator would otherwise map on its own.
  const std::size_t sizes[] = {64000, 48000, 160000};
  std::size_t total = 0;
  for (const std::size_t size : sizes) {
    total += size + 64;
  }
  platform.PrepareMemory(total);
  std::vector<std::unique_ptr<char[]>> blocks;
  for (const std::size_t size : sizes) {
    blocks.emplace_back(new char[size]);  // not written to: new char[] leaves it as it is
    const Pages pages = PagesOf(blocks.back().get(), size);
    EXPECT_GT(pages.whole, 0u);
    EXPECT_EQ(pages.present, pages.whole) << size;
  }
}

}  // namespace
}  // namespace boxsmith
