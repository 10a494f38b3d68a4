// Loading the largest sok.dll the program accepts: a timed harness that
// writes such a file, loads it as the program does, and prints the time
// and the memory the load added. Two shapes: rows like the shipped ones
// (few distinct keys), and rows of 571,787 different three-kana keys, each
// repeated a few times, the hard case for the look-up index.
//
//   build/bench/dictionary_load_bench
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/kana/kana_dictionary.h"

namespace {

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A hiragana character in code page 932: lead byte 0x82, trail 0x9F–0xF1.
std::string Kana(unsigned n) { return {'\x82', static_cast<char>(0x9F + n % 83)}; }

std::string Rows(bool distinct_keys) {
  std::string text;
  text.reserve(sorane::KanaDictionary::kMaxFileSize);
  for (unsigned i = 0;; ++i) {
    std::string key = distinct_keys ? Kana(i / 6889) + Kana(i / 83) + Kana(i) : Kana(i);
    if (!distinct_keys && i % 3 == 0) key += "\x82\xe1";  // a small ya
    const std::string row = key + "," + std::to_string(44032 + i % 11172) + "," +
                            std::to_string(44032 + i * 7 % 11172) + "\r\n";
    if (text.size() + row.size() > sorane::KanaDictionary::kMaxFileSize) return text;
    text += row;
  }
}

void Measure(const char* what, bool distinct_keys) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sok_bench." + std::to_string(::getpid()));
  {
    const std::string text = Rows(distinct_keys);
    std::ofstream(path, std::ios::binary) << text;
  }
  const long before = PeakKilobytes();
  const auto start = std::chrono::steady_clock::now();
  sorane::KanaDictionary dictionary;
  dictionary.LoadFile(path);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const double file_mb = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  std::filesystem::remove(path);
  std::printf("%-22s %9d rows  %5.1f MB file  %.2f s  +%.0f MB peak (%.1f x the file)\n", what,
              dictionary.Keys().Count(), file_mb, took.count(),
              static_cast<double>(PeakKilobytes() - before) / 1e3,
              static_cast<double>(PeakKilobytes() - before) / 1e3 / file_mb);
}

}  // namespace

int main() {
  // Each shape in a process of its own, so its peak is its own.
  for (const bool distinct_keys : {true, false}) {
    const pid_t child = ::fork();
    if (child == 0) {
      Measure(distinct_keys ? "many distinct keys" : "few distinct keys", distinct_keys);
      std::fflush(stdout);
      ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
  }
}
