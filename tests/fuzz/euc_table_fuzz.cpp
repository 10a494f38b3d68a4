// Feeds arbitrary bytes to the code table loader as euc2uni.dll's content, then
// checks the loaded table against a plain reading of the same bytes: only
// whole records up to the count, and in both directions the first pair in
// file order wins.
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/copy/euc_kr_table.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::uint32_t Read(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sorane::EucKrTable table;
  table.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size));

  const auto count = size < 4 ? 0 : static_cast<std::int32_t>(Read(data, 4));
  const std::size_t whole_records = size < 4 ? 0 : (size - 4) / 4;
  const std::size_t expected =
      count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), whole_records);
  Check(table.PairCount() == expected);
  Check(table.HasTable() == (expected > 0));

  std::bitset<0x10000> seen_uni;
  std::bitset<0x10000> seen_euc;
  for (std::size_t i = 0; i < expected; ++i) {
    const std::uint8_t* record = data + 4 + 4 * i;
    const auto euc = static_cast<std::uint16_t>(Read(record, 2));
    const auto uni = static_cast<std::uint16_t>(Read(record + 2, 2));
    if (!seen_uni[uni]) Check(table.UniToEuc(uni) == euc);
    if (!seen_euc[euc]) Check(table.EucToUni(euc) == uni);
    seen_uni[uni] = true;
    seen_euc[euc] = true;
  }
  return 0;
}
