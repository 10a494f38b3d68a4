// glyph-generate: draws the glyph set (resources/glyphs/) from a Korean font.
//
//   glyph-generate --font FILE [--scale N] [--size PX] [--jamo-size PX] [--mode MODE]
//                  OUTPUT_DIR
//
// Inputs: an outline font with all 11,172 precomposed syllables and the
// compatibility letters U+3131 … U+3163, rendered by FreeType as 1-bit
// glyphs. MODE is "hinted" (the font's own bytecode, the default),
// "autohint" (FreeType's auto-hinter) or "unhinted". Sizes are pixels per em;
// when a size lets some glyph overflow its square the next smaller size is
// tried, so every glyph lies whole inside its square. N is 1 (the default)
// or 2: at 2 every length below is doubled and the sizes default to twice
// theirs (36 and 32 px per em), which gives the set for high-density screens
// (resources/glyphs/2x/).
//
// Outputs, one BMP per image, named after it (imG.bmp … imH.bmp, bbG.bmp …),
// lengths given at scale 1:
// - 19 syllable sheets: BMP, 40-byte info header, uncompressed, bottom-up,
//   1 bit per pixel, palette entry 0 black and entry 1 white, 774 × 498 px
//   (imPH 775 × 498, its last column white), 100 bytes per row. Square
//   (r, c) is the 18 × 18 px area at (c × 28, r × 24) and shows the syllable
//   U+AC00 + 588 × s + 28 × r + c; everything outside the squares is white.
// - 40 jamo glyphs: BMP, 40-byte info header, uncompressed, bottom-up,
//   24 bits per pixel, black on white; consonants 16 × 16 px, vowels
//   18 × 18 px, the letter inside the top-left 16 × 16 px.
// All glyphs of one kind share one baseline and one left edge, and that
// common box is centred in the square, so a drawn name lines up.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <getopt.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hangul/bitmap.h"
#include "core/hangul/glyph_geometry.h"
#include "core/hangul/glyph_set.h"
#include "core/io/little_endian.h"

namespace {

namespace glyphs = sorane::glyphs;
using sorane::Bitmap;
using sorane::kBlack;
using sorane::kWhite;

// The compatibility letters that show each jamo as a whole letter, in the
// order of the jamo glyphs (the conjoining jamo U+1100 … have no shape of
// their own in most fonts).
constexpr std::uint32_t kCompatibilityLetters[glyphs::kJamoCount] = {
    0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
    0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E, 0x314F,
    0x3150, 0x3151, 0x3152, 0x3153, 0x3154, 0x3155, 0x3156, 0x3157, 0x3158, 0x3159,
    0x315A, 0x315B, 0x315C, 0x315D, 0x315E, 0x315F, 0x3160, 0x3161, 0x3162, 0x3163};

struct Options {
  std::string font;
  int scale = 1;
  int syllable_size = 0;  // 0: 18 px per em times the scale
  int jamo_size = 0;      // 0: 16 px per em times the scale
  FT_Int32 load_flags = FT_LOAD_TARGET_MONO;
  std::filesystem::path output;
};

// Ink of one glyph relative to its pen origin (y grows downwards).
struct Ink {
  int left = 0;
  int top = 0;
  Bitmap pixels;  // black on white
};

// The box (relative to the pen origin) that holds the ink of every glyph.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  void Add(const Ink& ink) {
    left = std::min(left, ink.left);
    top = std::min(top, ink.top);
    right = std::max(right, ink.left + ink.pixels.Width());
    bottom = std::max(bottom, ink.top + ink.pixels.Height());
  }
};

class Font {
 public:
  explicit Font(const Options& options) : flags_(options.load_flags) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(library_, options.font.c_str(), 0, &face_) != 0) {
      throw std::runtime_error("cannot open font " + options.font);
    }
  }
  ~Font() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  void SetSize(int pixels) {
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixels)) != 0) {
      throw std::runtime_error("font has no size " + std::to_string(pixels));
    }
  }

  Ink Render(std::uint32_t character) {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0) throw std::runtime_error("font lacks U+" + Hex(character));
    if (FT_Load_Glyph(face_, index, flags_) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) != 0) {
      throw std::runtime_error("cannot render U+" + Hex(character));
    }
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bits = slot->bitmap;
    Ink ink{slot->bitmap_left, -slot->bitmap_top,
            Bitmap(static_cast<int>(bits.width), static_cast<int>(bits.rows))};
    for (unsigned y = 0; y < bits.rows; ++y) {
      const unsigned char* row = bits.buffer + static_cast<std::ptrdiff_t>(y) * bits.pitch;
      for (unsigned x = 0; x < bits.width; ++x) {
        if (row[x / 8] & (0x80 >> (x % 8))) ink.pixels.SetPixel(int(x), int(y), kBlack);
      }
    }
    return ink;
  }

  static std::string Hex(std::uint32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", character);
    return text;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Int32 flags_;
};

// Renders `characters` at the largest size ≤ `size` whose common box fits a
// side × side square, and returns each glyph drawn in such a square.
std::vector<Bitmap> RenderFitted(Font& font, const std::vector<std::uint32_t>& characters, int size,
                                 int side) {
  for (; size > 0; --size) {
    font.SetSize(size);
    std::vector<Ink> inks;
    Box box;
    for (const std::uint32_t character : characters) {
      inks.push_back(font.Render(character));
      const auto& pixels = inks.back().pixels.Pixels();
      if (std::find(pixels.begin(), pixels.end(), kBlack) == pixels.end()) {
        throw std::runtime_error("the font draws nothing for U+" + Font::Hex(character));
      }
      box.Add(inks.back());
    }
    if (box.right - box.left > side || box.bottom - box.top > side) continue;
    const int origin_x = (side - (box.right - box.left)) / 2 - box.left;
    const int origin_y = (side - (box.bottom - box.top)) / 2 - box.top;
    std::vector<Bitmap> squares;
    for (const Ink& ink : inks) {
      Bitmap square(side, side);
      square.Draw(origin_x + ink.left, origin_y + ink.top, ink.pixels);
      squares.push_back(std::move(square));
    }
    std::fprintf(stderr, "glyph-generate: %zu glyphs at %d px per em in %d × %d\n",
                 characters.size(), size, side, side);
    return squares;
  }
  throw std::runtime_error("glyphs do not fit their squares at any size");
}

// File header and 40-byte info header of an uncompressed bottom-up BMP.
std::vector<std::uint8_t> BmpHeaders(const Bitmap& bitmap, int bits, int palette_entries,
                                     std::uint32_t image_size) {
  const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette_entries);
  std::vector<std::uint8_t> out = {'B', 'M'};
  sorane::le::AppendU32(out, offset + image_size);
  sorane::le::AppendU32(out, 0);  // reserved
  sorane::le::AppendU32(out, offset);
  sorane::le::AppendU32(out, 40);
  sorane::le::AppendU32(out, static_cast<std::uint32_t>(bitmap.Width()));
  sorane::le::AppendU32(out, static_cast<std::uint32_t>(bitmap.Height()));
  sorane::le::AppendU16(out, 1);  // planes
  sorane::le::AppendU16(out, static_cast<std::uint16_t>(bits));
  sorane::le::AppendU32(out, 0);  // BI_RGB: uncompressed
  sorane::le::AppendU32(out, image_size);
  sorane::le::AppendU32(out, 0);  // no resolution
  sorane::le::AppendU32(out, 0);
  sorane::le::AppendU32(out, static_cast<std::uint32_t>(palette_entries));
  sorane::le::AppendU32(out, 0);  // all colours important
  return out;
}

std::uint32_t RowBytes(int width, int bits) {
  return static_cast<std::uint32_t>((width * bits + 31) / 32 * 4);
}

std::vector<std::uint8_t> MonochromeBmp(const Bitmap& bitmap) {
  const std::uint32_t row_bytes = RowBytes(bitmap.Width(), 1);
  std::vector<std::uint8_t> out =
      BmpHeaders(bitmap, 1, 2, row_bytes * static_cast<std::uint32_t>(bitmap.Height()));
  sorane::le::AppendU32(out, 0x000000);  // entry 0: black
  sorane::le::AppendU32(out, 0xFFFFFF);  // entry 1: white
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Pixel(x, y) == kWhite) {
        row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<std::uint8_t> TrueColorBmp(const Bitmap& bitmap) {
  const std::uint32_t row_bytes = RowBytes(bitmap.Width(), 24);
  std::vector<std::uint8_t> out =
      BmpHeaders(bitmap, 24, 0, row_bytes * static_cast<std::uint32_t>(bitmap.Height()));
  for (int y = bitmap.Height() - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(row_bytes, 0);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const sorane::Color color = bitmap.Pixel(x, y);
      const auto at = static_cast<std::size_t>(x) * 3;
      row[at] = static_cast<std::uint8_t>(color);  // blue, green, red
      row[at + 1] = static_cast<std::uint8_t>(color >> 8);
      row[at + 2] = static_cast<std::uint8_t>(color >> 16);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

void WriteSheets(Font& font, const Options& options) {
  std::vector<std::uint32_t> syllables;
  for (std::int32_t code = glyphs::kFirstSyllable; code <= glyphs::kLastSyllable; ++code) {
    syllables.push_back(static_cast<std::uint32_t>(code));
  }
  const int scale = options.scale;
  const int side = glyphs::kSquareSide * scale;
  const std::vector<Bitmap> squares = RenderFitted(font, syllables, options.syllable_size, side);
  const sorane::Rect whole{0, 0, side, side};
  for (int sheet = 0; sheet < glyphs::kSheetCount; ++sheet) {
    Bitmap picture(glyphs::SheetWidth(sheet) * scale, glyphs::kSheetHeight * scale);
    for (int row = 0; row < glyphs::kVowelCount; ++row) {
      for (int column = 0; column < glyphs::kFinalCount; ++column) {
        const auto code = glyphs::SyllableAt(sheet, row, column);
        picture.CopyRect(glyphs::Scaled(glyphs::SyllableSource(row, column), scale),
                         squares[static_cast<std::size_t>(code - glyphs::kFirstSyllable)], whole);
      }
    }
    WriteFile(options.output /
                  (std::string(sorane::kSheetNames[static_cast<std::size_t>(sheet)]) + ".bmp"),
              MonochromeBmp(picture));
  }
}

void WriteJamo(Font& font, const Options& options) {
  const int scale = options.scale;
  const std::vector<Bitmap> squares =
      RenderFitted(font, {std::begin(kCompatibilityLetters), std::end(kCompatibilityLetters)},
                   options.jamo_size, glyphs::kJamoSide * scale);
  for (int jamo = 0; jamo < glyphs::kJamoCount; ++jamo) {
    const int side = glyphs::JamoGlyphSide(jamo) * scale;
    Bitmap picture(side, side);
    picture.Draw(0, 0, squares[static_cast<std::size_t>(jamo)]);
    WriteFile(options.output /
                  (std::string(sorane::kJamoGlyphNames[static_cast<std::size_t>(jamo)]) + ".bmp"),
              TrueColorBmp(picture));
  }
}

Options ParseArguments(int argc, char** argv) {
  enum Option { kFont = 0x100, kScale, kSize, kJamoSize, kMode };
  static const option kOptions[] = {
      {"font", required_argument, nullptr, kFont},
      {"scale", required_argument, nullptr, kScale},
      {"size", required_argument, nullptr, kSize},
      {"jamo-size", required_argument, nullptr, kJamoSize},
      {"mode", required_argument, nullptr, kMode},
      {nullptr, 0, nullptr, 0},
  };
  Options options;
  opterr = 0;
  for (int found; (found = getopt_long(argc, argv, ":", kOptions, nullptr)) != -1;) {
    switch (found) {
      case kFont:
        options.font = optarg;
        break;
      case kScale:
        options.scale = std::stoi(optarg);
        if (options.scale != 1 && options.scale != glyphs::kDoubleScale) {
          throw std::runtime_error("--scale must be 1 or 2");
        }
        break;
      case kSize:
        options.syllable_size = std::stoi(optarg);
        break;
      case kJamoSize:
        options.jamo_size = std::stoi(optarg);
        break;
      case kMode:
        if (std::string_view(optarg) == "hinted") {
          options.load_flags = FT_LOAD_TARGET_MONO;
        } else if (std::string_view(optarg) == "autohint") {
          options.load_flags = FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT;
        } else if (std::string_view(optarg) == "unhinted") {
          options.load_flags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING;
        } else {
          throw std::runtime_error(std::string("unknown mode ") + optarg);
        }
        break;
      case ':':
        throw std::runtime_error(std::string(argv[optind - 1]) + " needs a value");
      default:
        throw std::runtime_error(std::string("unexpected argument ") + argv[optind - 1]);
    }
  }
  if (optind + 1 == argc) options.output = argv[optind];
  if (options.font.empty() || options.output.empty()) {
    throw std::runtime_error(
        "usage: glyph-generate --font FILE [--scale 1|2] [--size PX] [--jamo-size PX] "
        "[--mode hinted|autohint|unhinted] OUTPUT_DIR");
  }
  if (options.syllable_size == 0) options.syllable_size = glyphs::kSquareSide * options.scale;
  if (options.jamo_size == 0) options.jamo_size = glyphs::kJamoSide * options.scale;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseArguments(argc, argv);
    std::filesystem::create_directories(options.output);
    Font font(options);
    WriteSheets(font, options);
    WriteJamo(font, options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glyph-generate: %s\n", error.what());
    return 1;
  }
}
