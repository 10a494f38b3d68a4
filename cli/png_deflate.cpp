#include "cli/png_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace sorane::cli {
namespace {

// zlib's header: deflate with a 32 KB window, the "fastest" level, and
// the check bits that make the two bytes a multiple of 31.
constexpr std::array<char, 2> kZlibHeader = {0x78, 0x01};

constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr std::size_t kMaxDistance = 32768;
constexpr unsigned kEndOfBlock = 256;

// A code as it goes out: `count` bits, the first of them lowest.
struct Code {
  std::uint32_t bits = 0;
  int count = 0;
};

constexpr std::uint32_t Reversed(std::uint32_t code, int count) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < count; ++i) reversed |= ((code >> i) & 1u) << (count - 1 - i);
  return reversed;
}

// The fixed Huffman code of literal/length symbol `symbol`. Huffman codes
// are sent from their highest bit on, hence reversed.
constexpr Code FixedLiteralCode(unsigned symbol) {
  if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
  if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
  if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
  return {Reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtraBits = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};

struct Tables {
  std::array<Code, 256> literal;           // each byte
  std::array<Code, kMaxMatch + 1> length;  // symbol and extra bits
};

constexpr Tables MakeTables() {
  Tables tables{};
  for (unsigned byte = 0; byte < 256; ++byte) tables.literal[byte] = FixedLiteralCode(byte);
  for (std::size_t length = kMinMatch; length <= kMaxMatch; ++length) {
    // The last code whose base is not above the length; 258 has its own.
    std::size_t i = kLengthBase.size() - 1;
    while (kLengthBase[i] > length) --i;
    const Code symbol = FixedLiteralCode(257 + static_cast<unsigned>(i));
    tables.length[length] = {symbol.bits | static_cast<std::uint32_t>(length - kLengthBase[i])
                                               << symbol.count,
                             symbol.count + kLengthExtraBits[i]};
  }
  return tables;
}

constexpr Tables kTables = MakeTables();

// Distance codes are five bits, then their extra bits.
Code DistanceCode(std::size_t distance) {
  std::size_t i = kDistanceBase.size() - 1;
  while (kDistanceBase[i] > distance) --i;
  const int extra = i < 4 ? 0 : static_cast<int>(i / 2 - 1);
  return {Reversed(static_cast<std::uint32_t>(i), 5) |
              static_cast<std::uint32_t>(distance - kDistanceBase[i]) << 5,
          5 + extra};
}

// Bits packed into bytes from the lowest bit on, as deflate wants them,
// stored four bytes at a time into room made beforehand.
class BitWriter {
 public:
  explicit BitWriter(char* next) : next_(next) {}
  void Put(Code code) {
    pending_ |= std::uint64_t{code.bits} << pending_count_;
    pending_count_ += code.count;
    if (pending_count_ >= 32) {
      Store(4);
      pending_ >>= 32;
      pending_count_ -= 32;
    }
  }
  // Stores what is pending, the last byte filled up with zero bits, and
  // tells where the bytes end.
  char* Finish() {
    Store((pending_count_ + 7) / 8);
    return next_;
  }

 private:
  void Store(int bytes) {
    for (int i = 0; i < bytes; ++i) *next_++ = static_cast<char>(pending_ >> (8 * i));
  }

  char* next_;
  std::uint64_t pending_ = 0;
  int pending_count_ = 0;
};

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
  // The largest number of bytes whose sums cannot overflow 32 bits.
  constexpr std::size_t kRun = 5552;
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::size_t from = 0; from < data.size(); from += kRun) {
    const std::size_t to = std::min(data.size(), from + kRun);
    std::size_t i = from;
    // Four bytes a step: b gains a four times and each byte once more for
    // every byte after it in the step.
    for (; i + 4 <= to; i += 4) {
      const std::uint32_t x0 = data[i], x1 = data[i + 1], x2 = data[i + 2], x3 = data[i + 3];
      b += 4 * a + 4 * x0 + 3 * x1 + 2 * x2 + x3;
      a += x0 + x1 + x2 + x3;
    }
    for (; i < to; ++i) {
      a += data[i];
      b += a;
    }
    a %= kModulus;
    b %= kModulus;
  }
  return b << 16 | a;
}

// How many bytes from `at` on, at most `most`, repeat those `distance`
// before them.
std::size_t MatchLength(const std::uint8_t* at, std::size_t distance, std::size_t most) {
  std::size_t length = 0;
  // Eight bytes at a time; in the first word that differs, the lowest
  // differing byte of a little-endian load is the first to differ.
  for (; length + 8 <= most; length += 8) {
    std::uint64_t here;
    std::uint64_t there;
    std::memcpy(&here, at + length, sizeof here);
    std::memcpy(&there, at + length - distance, sizeof there);
    if (here != there) {
      if constexpr (std::endian::native == std::endian::little) {
        return length + static_cast<std::size_t>(std::countr_zero(here ^ there)) / 8;
      }
      break;
    }
  }
  while (length < most && at[length] == at[length - distance]) ++length;
  return length;
}

}  // namespace

void AppendDeflated(std::span<const std::uint8_t> data, std::size_t row_size, std::string& out) {
  const std::size_t size = data.size();
  // A literal takes at most 9 bits, a match at most 31 for 3 or more bytes:
  // never more than 11 bits a byte, and the block's first and last codes.
  const std::size_t start = out.size();
  out.resize(start + kZlibHeader.size() + size / 8 * 11 + 16 + 4);
  std::copy(kZlibHeader.begin(), kZlibHeader.end(),
            out.begin() + static_cast<std::ptrdiff_t>(start));
  BitWriter bits(out.data() + start + kZlibHeader.size());
  bits.Put({0b011, 3});  // the final block, fixed Huffman codes
  const Code run = DistanceCode(1);
  const bool rows_reach = row_size > 1 && row_size <= kMaxDistance;
  const Code row_above = rows_reach ? DistanceCode(row_size) : Code{};
  for (std::size_t i = 0; i < size;) {
    // The longer of a run and a repeat of the row above, greedily.
    const std::size_t most = std::min(kMaxMatch, size - i);
    std::size_t length = i >= 1 && data[i] == data[i - 1] ? MatchLength(&data[i], 1, most) : 0;
    Code distance = run;
    if (rows_reach && i >= row_size && data[i] == data[i - row_size]) {
      const std::size_t above = MatchLength(&data[i], row_size, most);
      if (above > length) {
        length = above;
        distance = row_above;
      }
    }
    if (length >= kMinMatch) {
      bits.Put(kTables.length[length]);
      bits.Put(distance);
      i += length;
    } else {
      bits.Put(kTables.literal[data[i]]);
      ++i;
    }
  }
  bits.Put(FixedLiteralCode(kEndOfBlock));
  char* end = bits.Finish();
  const std::uint32_t check = Adler32(data);
  for (const int shift : {24, 16, 8, 0}) *end++ = static_cast<char>(check >> shift);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace sorane::cli
