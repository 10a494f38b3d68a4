#include "core/text/integer_text.h"

#include <charconv>
#include <limits>

namespace sorane {

std::int32_t ReadInt32OrZero(std::string_view text) {
  std::size_t pos = text.find_first_not_of(' ');
  if (pos == std::string_view::npos) return 0;
  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
  int base = 10;
  const std::string_view rest = text.substr(pos);
  if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    base = 16;
    pos += 1;
  } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    pos += 2;
  }
  const std::string_view digits = text.substr(pos);
  // from_chars takes no sign of its own here: the sign was read above.
  if (digits.empty() || digits[0] == '-' || digits[0] == '+') return 0;

  std::uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  // Decimal values must fit the signed range; hexadecimal ones may use all
  // 32 bits, so "$FFFFFFFF" is -1 as the bit pattern says.
  const std::uint64_t limit = base == 16 ? std::numeric_limits<std::uint32_t>::max()
                              : negative ? std::uint64_t{1} << 31
                                         : std::numeric_limits<std::int32_t>::max();
  if (magnitude > limit) return 0;
  // Two's complement wrap in unsigned arithmetic: no signed overflow.
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return static_cast<std::int32_t>(bits);
}

}  // namespace sorane
