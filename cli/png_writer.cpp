#include "cli/png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <stdexcept>
#include <vector>

#include "framework/error.h"
#include "framework/files.h"

namespace sorane::cli {
namespace {

constexpr std::size_t kMaxPaletteSize = 256;

// The distinct colours of `picture` in the order they first appear, and
// each pixel's index among them. Throws when there are more than 256.
struct Indexed {
  std::vector<Color> palette;
  std::vector<std::uint8_t> indices;
};

Indexed IndexColours(const Bitmap& picture) {
  Indexed indexed;
  indexed.indices.resize(picture.Pixels().size());
  // Neighbouring pixels mostly share a colour: the last one found is tried
  // before the palette is searched.
  Color last = 0;
  std::uint8_t last_index = 0;
  std::size_t at = 0;
  for (const Color pixel : picture.Pixels()) {
    if (pixel != last || indexed.palette.empty()) {
      auto found = std::find(indexed.palette.begin(), indexed.palette.end(), pixel);
      if (found == indexed.palette.end()) {
        if (indexed.palette.size() == kMaxPaletteSize) {
          throw std::runtime_error("more than 256 colours for a palette PNG");
        }
        found = indexed.palette.insert(indexed.palette.end(), pixel);
      }
      last = pixel;
      last_index = static_cast<std::uint8_t>(found - indexed.palette.begin());
    }
    indexed.indices[at++] = last_index;
  }
  if (indexed.palette.empty()) indexed.palette.push_back(0);  // an empty picture
  return indexed;
}

int BitDepthFor(std::size_t colours) {
  return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// Pixel indices packed `depth` bits each, rows starting on a byte, leftmost
// pixel in the highest bits, as PNG stores them.
std::vector<png_byte> PackRows(const Indexed& indexed, std::size_t width, std::size_t height,
                               std::size_t depth) {
  const std::size_t row_bytes = (width * depth + 7) / 8;
  std::vector<png_byte> rows(row_bytes * height, 0);
  const std::uint8_t* index = indexed.indices.data();
  for (std::size_t y = 0; y < height; ++y) {
    png_byte* out = rows.data() + y * row_bytes;
    std::size_t shift = 8;
    for (std::size_t x = 0; x < width; ++x) {
      shift -= depth;
      *out |= static_cast<png_byte>(*index++ << shift);
      if (shift == 0) {
        ++out;
        shift = 8;
      }
    }
  }
  return rows;
}

void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  try {
    out->append(reinterpret_cast<const char*>(data), length);
  } catch (...) {
    png_error(png, "out of memory");  // leaves through libpng's own jump
  }
}

void NoFlush(png_structp) {}

// libpng reports errors by a long jump back here; nothing with a destructor
// is created between the jump point and the calls that may jump.
bool WriteWithLibpng(png_structp png, png_infop info, std::string& out, int width, int height,
                     int depth, const png_color* palette, int colours, const png_byte* alpha,
                     const std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  png_set_tRNS(png, info, alpha, colours, nullptr);
  // Palette rows gain nothing from filtering; trying every filter was most
  // of the cost of writing a picture.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const Bitmap& picture) {
  const Indexed indexed = IndexColours(picture);
  const int colours = static_cast<int>(indexed.palette.size());
  const int depth = BitDepthFor(indexed.palette.size());
  std::vector<png_color> palette;
  std::vector<png_byte> alpha;
  for (const Color colour : indexed.palette) {
    palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                       static_cast<png_byte>(colour)});
    alpha.push_back(static_cast<png_byte>(colour >> 24));
  }
  const auto width = static_cast<std::size_t>(picture.Width());
  const auto height = static_cast<std::size_t>(picture.Height());
  std::vector<png_byte> packed = PackRows(indexed, width, height, static_cast<std::size_t>(depth));
  const std::size_t row_bytes = (width * static_cast<std::size_t>(depth) + 7) / 8;
  std::vector<png_bytep> rows;
  for (std::size_t y = 0; y < height; ++y) rows.push_back(packed.data() + y * row_bytes);

  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool written = info && WriteWithLibpng(png, info, out, picture.Width(), picture.Height(),
                                               depth, palette.data(), colours, alpha.data(), rows);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!written) throw std::runtime_error("libpng could not encode the picture");
  return out;
}

void WritePng(const Bitmap& picture, const std::string& path) {
  std::string png;
  try {
    png = EncodePng(picture);
  } catch (const std::exception&) {
    throw FileCreateError(path);
  }
  WriteNewFile(path, png);
}

}  // namespace sorane::cli
