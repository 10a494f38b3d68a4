#include "core/text/integer_text.h"

#include <gtest/gtest.h>

namespace sorane {
namespace {

TEST(ReadInt32OrZero, NumbersAndNonNumbers) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"44032", 44032},
      {"  +7", 7},
      {"-12", -12},
      {"$AC00", 0xAC00},
      {"x1f", 31},
      {"X1F", 31},
      {"0xac00", 0xAC00},
      {"0XAC00", 0xAC00},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$7FFFFFFF", 2147483647},
      // not a number as a whole, or beyond 32 bits: 0
      {"", 0},
      {"  ", 0},
      {"-", 0},
      {"$", 0},
      {"0x", 0},
      {"12a", 0},
      {"a12", 0},
      {"12 ", 0},
      {"1.5", 0},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"$100000000", 0},
      {"99999999999999999999", 0},
      {"\t5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInt32OrZero(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace sorane
