// Writes random designs into a directory, for comparing two builds of the
// tool byte for byte (tools/same_bytes.sh):
//   write_random_designs DIRECTORY COUNT [FIRST_SEED]
// Even seeds give plain designs, odd ones designs for --extended (x*.txt).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "random_design.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_random_designs DIRECTORY COUNT [FIRST_SEED]\n");
    return 2;
  }
  const std::filesystem::path directory = argv[1];
  const long count = std::strtol(argv[2], nullptr, 10);
  const long first = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 1;
  std::filesystem::create_directories(directory);
  for (long i = 0; i < count; ++i) {
    const auto seed = static_cast<std::uint32_t>(first + i);
    const bool extended = seed % 2 == 1;
    std::string name = extended ? "x" : "d";
    name += std::to_string(seed);
    name += ".txt";
    std::ofstream out(directory / name, std::ios::binary);
    out << (extended ? boxsmith::testing::RandomExtendedDesign(seed)
                     : boxsmith::testing::RandomDesign(seed));
    if (!out) {
      std::perror(name.c_str());
      return 1;
    }
  }
  return 0;
}
