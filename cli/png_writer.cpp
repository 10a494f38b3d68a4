#include "cli/png_writer.h"

#include <array>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "cli/png_deflate.h"
#include "core/io/error.h"
#include "core/io/files.h"

namespace sorane::cli {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr char kBitDepth = 1;
constexpr char kPaletteColourType = 3;
constexpr std::uint8_t kNoFilter = 0;

// PNG's CRC-32 (the polynomial 0xEDB88320), eight bytes a step: table k
// holds what a byte contributes when k more bytes follow it in the step,
// so the eight look-ups of a step do not wait on one another.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr CrcTables MakeCrcTables() {
  CrcTables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tables[0][n] = c;
  }
  for (std::size_t k = 1; k < tables.size(); ++k) {
    for (std::size_t n = 0; n < 256; ++n) {
      tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFF];
    }
  }
  return tables;
}

constexpr CrcTables kCrcTables = MakeCrcTables();

std::uint32_t Crc32(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::size_t left = text.size();
  std::uint32_t c = 0xFFFFFFFFu;
  const auto& t = kCrcTables;
  for (; left >= 8; left -= 8, bytes += 8) {
    const std::uint32_t low = c ^ (bytes[0] | std::uint32_t{bytes[1]} << 8 |
                                   std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24);
    c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^ t[4][low >> 24] ^
        t[3][bytes[4]] ^ t[2][bytes[5]] ^ t[1][bytes[6]] ^ t[0][bytes[7]];
  }
  for (; left > 0; --left, ++bytes) c = t[0][(c ^ *bytes) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<char>(value >> shift));
}

// A chunk is its data's length, its type, the data and a CRC of type and
// data. BeginChunk leaves the length to EndChunk, once the data is there.
std::size_t BeginChunk(std::string& out, std::string_view type) {
  AppendBigEndian(out, 0);
  const std::size_t type_at = out.size();
  out.append(type);
  return type_at;
}

void EndChunk(std::string& out, std::size_t type_at) {
  const std::size_t length = out.size() - type_at - 4;
  if (length > std::numeric_limits<std::int32_t>::max()) {
    throw std::length_error("a PNG chunk of more than 2 GB");
  }
  for (std::size_t i = 0; i < 4; ++i) {
    out[type_at - 4 + i] = static_cast<char>(length >> (24 - 8 * i));
  }
  AppendBigEndian(out, Crc32(std::string_view(out).substr(type_at)));
}

}  // namespace

std::string_view PngWriter::Encode(const MonoBitmap& picture) {
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    throw std::invalid_argument("a PNG needs at least one pixel");
  }
  const auto height = static_cast<std::size_t>(picture.Height());
  const std::size_t row_bytes = picture.RowBytes();
  // The first pixel's colour is palette entry 0: its bits become 0, the
  // other colour's 1, and the bits that pad a row 0.
  const bool white_first = (picture.Row(0)[0] & 0x80) != 0;
  const std::uint64_t flip = white_first ? ~std::uint64_t{0} : 0;
  const unsigned tail_bits = static_cast<unsigned>(picture.Width()) % 8;
  const unsigned last_mask = tail_bits == 0 ? 0xFFu : (0xFF00u >> tail_bits) & 0xFFu;
  rows_.resize(height * (row_bytes + 1));
  std::uint64_t second_colour = 0;
  std::uint8_t* out = rows_.data();
  for (std::size_t y = 0; y < height; ++y, out += row_bytes) {
    const std::uint8_t* packed = picture.Row(static_cast<int>(y));
    *out++ = kNoFilter;
    // Eight bytes at a time, then the rest; the last byte is masked.
    std::size_t i = 0;
    for (; i + 8 < row_bytes; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, packed + i, sizeof word);
      word ^= flip;
      std::memcpy(out + i, &word, sizeof word);
      second_colour |= word;
    }
    for (; i < row_bytes; ++i) {
      const unsigned mask = i + 1 == row_bytes ? last_mask : 0xFFu;
      out[i] = static_cast<std::uint8_t>((packed[i] ^ flip) & mask);
      second_colour |= out[i];
    }
  }
  const std::array<Color, 2> palette = {white_first ? colours_.white : colours_.black,
                                        white_first ? colours_.black : colours_.white};
  const std::size_t colours = second_colour != 0 ? 2 : 1;

  png_.clear();
  png_.append(kSignature);

  std::size_t chunk = BeginChunk(png_, "IHDR");
  AppendBigEndian(png_, static_cast<std::uint32_t>(picture.Width()));
  AppendBigEndian(png_, static_cast<std::uint32_t>(picture.Height()));
  // Bit depth, colour type, compression, filter method, no interlacing.
  png_.append({kBitDepth, kPaletteColourType, 0, 0, 0});
  EndChunk(png_, chunk);

  chunk = BeginChunk(png_, "PLTE");
  for (std::size_t i = 0; i < colours; ++i) {
    png_.append({static_cast<char>(palette[i] >> 16), static_cast<char>(palette[i] >> 8),
                 static_cast<char>(palette[i])});
  }
  EndChunk(png_, chunk);

  // The alpha of each palette entry.
  chunk = BeginChunk(png_, "tRNS");
  for (std::size_t i = 0; i < colours; ++i) png_.push_back(static_cast<char>(palette[i] >> 24));
  EndChunk(png_, chunk);

  chunk = BeginChunk(png_, "IDAT");
  AppendDeflated(rows_, row_bytes + 1, png_);
  EndChunk(png_, chunk);

  EndChunk(png_, BeginChunk(png_, "IEND"));
  return png_;
}

void PngWriter::Write(const MonoBitmap& picture, const std::string& path) {
  std::string_view png;
  try {
    png = Encode(picture);
  } catch (const std::exception&) {
    throw FileCreateError(path);
  }
  WriteNewFile(path, png);
}

}  // namespace sorane::cli
