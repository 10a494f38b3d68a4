#include "cli/png_output.h"

#include <string_view>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"

namespace sorane::cli {

namespace {

constexpr std::string_view kNumberField = "{n}";

}  // namespace

MonoBitmap ResultPicture(const CodeList& codes, int scale) {
  return DrawHangulMono(codes, BuiltInGlyphSet(scale), kResultImageWidth, kResultImageHeight,
                        scale);
}

bool IsPngPattern(const std::string& target) {
  return target.find(kNumberField) != std::string::npos;
}

std::string PngPath(const std::string& target, long long number) {
  std::string path;
  std::size_t from = 0;
  for (std::size_t at; (at = target.find(kNumberField, from)) != std::string::npos;
       from = at + kNumberField.size()) {
    path.append(target, from, at - from).append(std::to_string(number));
  }
  return path.append(target, from);
}

}  // namespace sorane::cli
