// Writing black-and-white pictures as PNG files: a palette of the two
// colours, a bit per pixel, rows unfiltered and compressed by
// png_deflate.h. One writer serves a whole batch of pictures, its buffers
// keeping their memory from one picture to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/hangul/bitmap.h"

namespace sorane::cli {

// The colours white and black pixels of a picture take in its PNG, with
// their transparency.
struct PngColours {
  Color white;
  Color black;
};

class PngWriter {
 public:
  explicit PngWriter(PngColours colours) : colours_(colours) {}

  // The PNG of `picture`, valid until the next call: a palette of the
  // colours that appear, in the order they first appear (only one for a
  // picture all of one colour), with their transparency, rows unfiltered.
  // Raises std::invalid_argument for a picture without pixels, which PNG
  // cannot hold.
  std::string_view Encode(const MonoBitmap& picture);

  // Writes Encode(picture) to `path`. Raises FileCreateError when it cannot
  // be encoded or written whole; no partial file is left then.
  void Write(const MonoBitmap& picture, const std::string& path);

 private:
  PngColours colours_;
  // The rows as PNG compresses them, each behind its filter byte.
  std::vector<std::uint8_t> rows_;
  std::string png_;
};

}  // namespace sorane::cli
