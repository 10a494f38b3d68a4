// Feeds arbitrary bytes to the BMP reader: it must either refuse them with
// BmpError or return a bitmap of the size the headers declare, never read
// outside the input (the sanitizers watch that). The packed reading must
// agree with the unpacked one.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/hangul/bmp_reader.h"
#include "core/io/little_endian.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::int32_t Field(const std::uint8_t* data, std::size_t at) {
  return sorane::le::I32(std::span(data + at, 4), 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const sorane::Bitmap bitmap = sorane::ReadBmp(std::span(data, size));
    Check(bitmap.Width() == Field(data, 18) && bitmap.Height() == Field(data, 22));
    Check(bitmap.Pixels().size() ==
          static_cast<std::size_t>(bitmap.Width()) * static_cast<std::size_t>(bitmap.Height()));
  } catch (const sorane::BmpError&) {
  }
  try {
    const sorane::MonoBitmap packed = sorane::ReadMonoBmp(std::span(data, size));
    Check(packed == sorane::MonoBitmap(sorane::ReadBmp(std::span(data, size))));
  } catch (const sorane::BmpError&) {
  }
  return 0;
}
