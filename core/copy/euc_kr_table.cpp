#include "core/copy/euc_kr_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/io/little_endian.h"

namespace sorane {

// For each 16-bit key, the value of the first pair that has it plus one, or
// 0 when no pair has it. Zero meaning "none" lets the index start as memory
// fresh from calloc: the pages no pair touches are never written.
struct EucKrTable::Index {
  std::array<std::uint32_t, 0x10000> euc_of_uni;
  std::array<std::uint32_t, 0x10000> uni_of_euc;
};

void EucKrTable::IndexFree::operator()(Index* index) const { std::free(index); }

// The loaded records, and their index once a lookup has needed it: the table
// is read at start-up, but only copying as EUC-KR or as references looks
// anything up.
struct EucKrTable::Table {
  std::string records;  // whole records of the file, in file order
  std::once_flag indexed;
  std::unique_ptr<Index, IndexFree> index;
};

namespace {

constexpr std::size_t kRecordSize = 4;

}  // namespace

EucKrTable::EucKrTable() = default;

EucKrTable::~EucKrTable() = default;

void EucKrTable::LoadIfPresent(const std::filesystem::path& path) {
  if (IsExistingFile(path)) LoadTable(path);
}

void EucKrTable::LoadTable(const std::filesystem::path& path) {
  // Emptied first, so that a failure below leaves an empty table.
  table_.reset();
  LoadBytes(ReadWholeFile(path, kMaxFileSize));
}

void EucKrTable::LoadBytes(std::string_view bytes) {
  table_.reset();
  if (bytes.size() < kRecordSize) return;
  const auto data = le::Bytes(bytes);
  // The count only bounds the loop; records are taken as far as the bytes
  // hold whole ones, so a false count costs nothing.
  const std::int32_t count = le::I32(data, 0);
  const std::size_t whole_records = bytes.size() / kRecordSize - 1;
  const std::size_t records =
      count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), whole_records);
  if (records == 0) return;
  table_ = std::make_unique<Table>();
  table_->records.assign(bytes.substr(kRecordSize, records * kRecordSize));
}

std::size_t EucKrTable::PairCount() const {
  return table_ ? table_->records.size() / kRecordSize : 0;
}

const EucKrTable::Index* EucKrTable::Indexed() const {
  if (!table_) return nullptr;
  std::call_once(table_->indexed, [table = table_.get()] {
    table->index.reset(static_cast<Index*>(std::calloc(1, sizeof(Index))));
    if (!table->index) throw std::bad_alloc();
    Index& index = *table->index;
    const auto data = le::Bytes(table->records);
    for (std::size_t at = 0; at < data.size(); at += kRecordSize) {
      const std::uint16_t euc = le::U16(data, at);
      const std::uint16_t uni = le::U16(data, at + 2);
      // The first pair in file order wins for a repeated key.
      if (index.euc_of_uni[uni] == 0) index.euc_of_uni[uni] = euc + 1u;
      if (index.uni_of_euc[euc] == 0) index.uni_of_euc[euc] = uni + 1u;
    }
  });
  return table_->index.get();
}

std::int32_t EucKrTable::UniToEuc(std::int32_t code) const {
  const Index* index = Indexed();
  const std::uint32_t euc =
      index ? index->euc_of_uni[static_cast<std::uint32_t>(code) & 0xFFFF] : 0;
  return euc == 0 ? code : static_cast<std::int32_t>(euc - 1);
}

std::uint16_t EucKrTable::EucToUni(std::uint16_t euc) const {
  const Index* index = Indexed();
  const std::uint32_t uni = index ? index->uni_of_euc[euc] : 0;
  return uni == 0 ? std::uint16_t{32} : static_cast<std::uint16_t>(uni - 1);
}

void EucKrTable::UniListToEuc(const CodeList& source, CodeList& destination) const {
  destination.reserve(destination.size() + source.size());
  for (const std::int32_t code : source) {
    destination.push_back(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(UniToEuc(code)) & 0xFFFF));
  }
}

}  // namespace sorane
