// The picture of a code list against cells written out by hand
// (data/golden_cells.txt): a glyph set or a drawing that puts the wrong
// square under a syllable, or a square in the wrong place, fails here
// whatever the rest of the code believes.
#include "core/hangul/hangul_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/hangul/glyph_geometry.h"

namespace sorane {
namespace {

constexpr int kCell = glyphs::kCellPitch;

struct GoldenCell {
  std::string name;
  std::int32_t code;
  std::vector<std::string> rows;
};

std::vector<GoldenCell> ReadGoldenCells() {
  std::ifstream in(SORANE_TEST_DATA "/golden_cells.txt");
  std::vector<GoldenCell> cells;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] != '.' && line.find(" U+") != std::string::npos) {
      cells.push_back(
          {line.substr(0, line.find(' ')),
           static_cast<std::int32_t>(std::stoi(line.substr(line.find("U+") + 2), nullptr, 16)),
           {}});
    } else if (!cells.empty()) {
      cells.back().rows.push_back(line);
    }
  }
  return cells;
}

std::vector<std::string> CellRows(const Bitmap& picture, int cell) {
  std::vector<std::string> rows;
  for (int y = 0; y < kCell; ++y) {
    std::string row;
    for (int x = cell * kCell; x < (cell + 1) * kCell; ++x) {
      row += picture.Pixel(x, y) == kBlack ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(HangulPicture, DrawsTheGoldenCells) {
  const std::vector<GoldenCell> golden = ReadGoldenCells();
  ASSERT_EQ(golden.size(), 6u);  // 가 한 뷁 힣 ㄱ ㅏ
  CodeList codes;
  for (const GoldenCell& cell : golden) codes.push_back(cell.code);
  const Bitmap picture =
      DrawHangul(codes, BuiltInGlyphSet(), kResultImageWidth, kResultImageHeight);
  ASSERT_EQ(picture.Width(), kResultImageWidth);
  ASSERT_EQ(picture.Height(), kResultImageHeight);
  for (std::size_t i = 0; i < golden.size(); ++i) {
    EXPECT_EQ(CellRows(picture, static_cast<int>(i)), golden[i].rows) << golden[i].name;
  }
}

// Codes without a glyph leave their cell white, a cell past the right edge
// is cut off, and the double scale keeps the logical geometry.
TEST(HangulPicture, BlankCellsEdgesAndScale) {
  const Bitmap blank = DrawHangul({0, 32, 0x1113, 0xD7A4, -1}, BuiltInGlyphSet(), 120, 24);
  for (const Color pixel : blank.Pixels()) ASSERT_EQ(pixel, kWhite);

  const Bitmap cut = DrawHangul({0xD55C, 0xD55C}, BuiltInGlyphSet(), 30, 24);
  EXPECT_EQ(cut.Width(), 30);
  EXPECT_EQ(CellRows(DrawHangul({0xD55C}, BuiltInGlyphSet(), 24, 24), 0), CellRows(cut, 0));

  const Bitmap twice =
      DrawHangul({0xD55C}, BuiltInGlyphSet(glyphs::kDoubleScale), 24, 24, glyphs::kDoubleScale);
  EXPECT_EQ(twice.Width(), 48);
  EXPECT_EQ(twice.Height(), 48);
}

// The picture kept a bit per pixel is the colour picture packed, at both
// scales: every kind of cell, one cut by the right edge, blank cells.
TEST(HangulPicture, MonoDrawingIsTheColourDrawingPacked) {
  const CodeList lists[] = {
      {},
      {0xAC00, 0xD55C, 0xBDC1, 0xD7A3, 0x1100, 0x1161, 0x1112, 0x1175},
      {0, 32, 0x1113, 0xD7A4, 0xC57C},
      CodeList(14, 0xBDC1),  // the 14th cell starts 312 px in and is cut off at 329
  };
  for (const int scale : {1, glyphs::kDoubleScale}) {
    for (const CodeList& codes : lists) {
      const GlyphSet& set = BuiltInGlyphSet(scale);
      EXPECT_EQ(DrawHangulMono(codes, set, kResultImageWidth, kResultImageHeight, scale),
                MonoBitmap(DrawHangul(codes, set, kResultImageWidth, kResultImageHeight, scale)))
          << "scale " << scale << ", " << codes.size() << " codes";
    }
  }
}

// A fingerprint of every row of squares of every sheet, and of every jamo
// glyph, in both glyph sets, against data/glyph_fingerprints.txt. Moving or
// swapping a single square changes its row's fingerprint. After a deliberate
// change of the glyph set, SORANE_RENEW_FINGERPRINTS=1 rewrites the file.
std::uint64_t Fingerprint(const MonoBitmap& bitmap, const Rect& rect, std::uint64_t hash) {
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      hash = (hash ^ (bitmap.Pixel(x, y) == kBlack ? 1u : 0u)) * 1099511628211u;
    }
  }
  return hash;
}

std::string Fingerprints() {
  std::ostringstream out;
  for (const int scale : {1, glyphs::kDoubleScale}) {
    const GlyphSet& set = BuiltInGlyphSet(scale);
    for (int sheet = 0; sheet < glyphs::kSheetCount; ++sheet) {
      for (int row = 0; row < glyphs::kVowelCount; ++row) {
        std::uint64_t hash = 14695981039346656037u;
        for (int column = 0; column < glyphs::kFinalCount; ++column) {
          hash = Fingerprint(set.sheets[static_cast<std::size_t>(sheet)],
                             glyphs::Scaled(glyphs::SyllableSource(row, column), scale), hash);
        }
        out << "scale " << scale << " sheet " << sheet << " row " << row << " " << std::hex << hash
            << std::dec << "\n";
      }
    }
    for (int jamo = 0; jamo < glyphs::kJamoCount; ++jamo) {
      const std::uint64_t hash =
          Fingerprint(set.jamo[static_cast<std::size_t>(jamo)],
                      glyphs::Scaled(glyphs::kJamoSource, scale), 14695981039346656037u);
      out << "scale " << scale << " jamo " << jamo << " " << std::hex << hash << std::dec << "\n";
    }
  }
  return out.str();
}

TEST(GlyphFingerprints, EverySquareStaysWhereItWas) {
  const std::string path = SORANE_TEST_DATA "/glyph_fingerprints.txt";
  const std::string actual = Fingerprints();
  if (std::getenv("SORANE_RENEW_FINGERPRINTS")) std::ofstream(path) << actual;
  std::ifstream in(path);
  std::istringstream expected_lines(std::string(std::istreambuf_iterator<char>(in), {}));
  std::istringstream actual_lines(actual);
  std::string expected_line, actual_line;
  int lines = 0;
  while (std::getline(expected_lines, expected_line)) {
    ++lines;
    ASSERT_TRUE(std::getline(actual_lines, actual_line)) << path;
    EXPECT_EQ(actual_line, expected_line);
  }
  EXPECT_EQ(lines, 2 * (glyphs::kSheetCount * glyphs::kVowelCount + glyphs::kJamoCount));
}

}  // namespace
}  // namespace sorane
