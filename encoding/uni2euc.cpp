#include "encoding/uni2euc.h"

#include <algorithm>
#include <array>

#include "framework/error.h"
#include "framework/files.h"
#include "framework/little_endian.h"

namespace sorane {

struct TUni2Euc::Index {
  std::array<std::int32_t, 0x10000> euc_of_uni;
  std::array<std::int32_t, 0x10000> uni_of_euc;
};

namespace {

constexpr std::size_t kRecordSize = 4;

}  // namespace

TUni2Euc::TUni2Euc() : index_(std::make_unique<Index>()) { Reset(); }

TUni2Euc::~TUni2Euc() = default;

std::filesystem::path TUni2Euc::DefaultPath() { return ExecutableDirectory() + kFileName; }

void TUni2Euc::LoadIfPresent(const std::filesystem::path& path) {
  if (IsExistingFile(path)) LoadTable(path);
}

void TUni2Euc::LoadTable(const std::filesystem::path& path) {
  // Emptied first, so that a failure below leaves an empty table.
  Reset();
  LoadBytes(ReadWholeFile(path, kMaxFileSize));
}

void TUni2Euc::LoadBytes(std::string_view bytes) {
  Reset();
  if (bytes.size() < kRecordSize) return;
  const auto data = le::Bytes(bytes);
  // The count only bounds the loop; records are taken as far as the bytes
  // hold whole ones, so a false count costs nothing.
  const std::int32_t count = le::I32(data, 0);
  const std::size_t whole_records = bytes.size() / kRecordSize - 1;
  const std::size_t records =
      count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), whole_records);
  for (std::size_t i = 1; i <= records; ++i) {
    const std::uint16_t euc = le::U16(data, i * kRecordSize);
    const std::uint16_t uni = le::U16(data, i * kRecordSize + 2);
    // The first pair in file order wins for a repeated key.
    if (index_->euc_of_uni[uni] == kNoPair) index_->euc_of_uni[uni] = euc;
    if (index_->uni_of_euc[euc] == kNoPair) index_->uni_of_euc[euc] = uni;
  }
  pair_count_ = records;
}

void TUni2Euc::Reset() {
  index_->euc_of_uni.fill(kNoPair);
  index_->uni_of_euc.fill(kNoPair);
  pair_count_ = 0;
}

std::int32_t TUni2Euc::UniToEuc(std::int32_t code) const {
  const std::int32_t euc = index_->euc_of_uni[static_cast<std::uint32_t>(code) & 0xFFFF];
  return euc == kNoPair ? code : euc;
}

std::uint16_t TUni2Euc::EucToUni(std::uint16_t euc) const {
  const std::int32_t uni = index_->uni_of_euc[euc];
  return uni == kNoPair ? std::uint16_t{32} : static_cast<std::uint16_t>(uni);
}

void TUni2Euc::UniListToEuc(const CodeList& source, CodeList& destination) const {
  destination.reserve(destination.size() + source.size());
  for (const std::int32_t code : source) {
    destination.push_back(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(UniToEuc(code)) & 0xFFFF));
  }
}

}  // namespace sorane
