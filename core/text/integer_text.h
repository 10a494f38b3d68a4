// Reading a 32-bit integer from text the way code fields of data files are
// read: leading half-width spaces, an optional sign, then decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". Anything else — an
// empty text, trailing characters, a value beyond 32 bits — reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace sorane {

std::int32_t ReadInt32OrZero(std::string_view text);

}  // namespace sorane
