// The EUC-KR code table: pairs of an EUC-KR two-byte code (lead byte in the
// high 8 bits, so the bytes B0 A1 are 0xB0A1) and a UTF-16 code value, read
// from euc2uni.dll beside the executable. Used to write Hangul as EUC-KR text.
//
// File layout, all little-endian, no signature:
//   offset 0        record count, signed 32-bit
//   offset 4 + 4i   EUC-KR code of record i, unsigned 16-bit
//   offset 6 + 4i   UTF-16 value of record i, unsigned 16-bit
// Bytes after the last counted record are ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/hangul/code_list.h"

namespace sorane {

class EucKrTable {
 public:
  static constexpr const char* kFileName = "euc2uni.dll";
  // The count and one record for every possible 16-bit EUC-KR code: no sound
  // table is larger, and a larger file is refused unread.
  static constexpr std::size_t kMaxFileSize = 4 + 4 * 0x10000;

  // An empty table: no pairs, every lookup misses.
  EucKrTable();
  ~EucKrTable();
  EucKrTable(const EucKrTable&) = delete;
  EucKrTable& operator=(const EucKrTable&) = delete;

  // Loads the table from `path` when a file (not a directory) is there; no
  // file leaves the table as it is, silently. Errors as for LoadTable.
  void LoadIfPresent(const std::filesystem::path& path);

  // Replaces the table with the records of the file at `path`. The file is
  // not trusted: a count of zero or less reads nothing, and a file that ends
  // before its count keeps only the records read completely. Memory grows
  // with what is read, never with the count. A file that cannot be opened
  // raises FileOpenError, one that is not a regular file FileNotRegularError,
  // one over kMaxFileSize FileTooLargeError, one that fails while being read
  // FileReadError; in each case the table is left empty.
  void LoadTable(const std::filesystem::path& path);

  // Replaces the table with the records of a file's bytes already in memory,
  // by the same rules as LoadTable.
  void LoadBytes(std::string_view bytes);

  // The EUC-KR code paired with the low 16 bits of `code` (the first such
  // pair in file order), or `code` itself, all 32 bits, when there is none.
  std::int32_t UniToEuc(std::int32_t code) const;

  // The UTF-16 value paired with `euc` (first pair in file order), or 32 (a
  // space) when there is none.
  std::uint16_t EucToUni(std::uint16_t euc) const;

  // Appends UniToEuc of each code of `source`, cut to its low 16 bits, to
  // `destination`, which is not emptied first.
  void UniListToEuc(const CodeList& source, CodeList& destination) const;

  // True when at least one pair was loaded.
  bool HasTable() const { return table_ != nullptr; }

  // Number of pairs loaded, repeated keys included.
  std::size_t PairCount() const;

 private:
  // Both directions indexed directly by the 16-bit key, so a lookup is
  // constant-time while the first pair in file order still wins. Built on
  // the first lookup, once, even when lookups come from several threads.
  struct Index;
  struct IndexFree {
    void operator()(Index* index) const;
  };
  struct Table;

  const Index* Indexed() const;  // null while the table is empty

  std::unique_ptr<Table> table_;  // null while no pair is loaded
};

}  // namespace sorane
