// A plain in-memory bitmap and the canvas operations the drawing needs: fill,
// rectangle copy and drawing one bitmap onto another. Pixels are 32-bit ARGB
// (0xAARRGGBB), which is also the layout Qt's ARGB32 images use, so a window
// can show a bitmap without converting it pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace sorane {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0xFF000000;
inline constexpr Color kWhite = 0xFFFFFFFF;

// A rectangle as left, top, right, bottom; right and bottom are excluded.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

class MonoBitmap;

class Bitmap {
 public:
  Bitmap() = default;
  // A width × height bitmap filled with `fill`; negative sizes count as 0.
  Bitmap(int width, int height, Color fill = kWhite);
  // A bitmap of the given row-major pixels, top row first; raises
  // std::invalid_argument unless there are exactly width × height of them.
  Bitmap(int width, int height, std::vector<Color> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Changes the size; pixels inside both the old and the new size keep their
  // colour, new pixels are white.
  void SetSize(int width, int height);

  // Reading or writing a pixel outside the bitmap raises std::out_of_range.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);

  // Fills `rect`; the part outside the bitmap is ignored.
  void Fill(const Rect& rect, Color color);

  // Copies `source_rect` of `source` to `dest_rect` of this bitmap. Both
  // rectangles must have the same size (std::invalid_argument otherwise):
  // nothing is scaled. Pixels whose source or destination lies outside its
  // bitmap are skipped, so what falls outside this bitmap is lost.
  void CopyRect(const Rect& dest_rect, const Bitmap& source, const Rect& source_rect);
  void CopyRect(const Rect& dest_rect, const MonoBitmap& source, const Rect& source_rect);

  // Draws the whole of `source` with its top-left corner at (x, y), clipped.
  void Draw(int x, int y, const Bitmap& source);

  // Row-major pixels, Width() per row, top row first.
  const std::vector<Color>& Pixels() const { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  friend class MonoBitmap;
  template <typename Source>
  void CopyRectFrom(const Rect& dest_rect, const Source& source, const Rect& source_rect);
  // Writes `count` pixels of row y from x on into `out`; the range is inside.
  void ReadRow(int x, int y, int count, Color* out) const;
  std::size_t Index(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

// A black-and-white bitmap packed eight pixels to a byte. The glyph set is
// kept this way: its 19 sheets take under 1 MB instead of 29 MB as ARGB.
class MonoBitmap {
 public:
  MonoBitmap() = default;
  // A width × height bitmap, all white or all black (`fill` other than white).
  MonoBitmap(int width, int height, Color fill = kWhite);
  // The same picture; raises std::invalid_argument if a pixel is neither
  // black nor white, since packing it would change it.
  explicit MonoBitmap(const Bitmap& picture);
  // Takes `rows` as they are: height rows of (width + 7) / 8 bytes, top row
  // first, bit 7 of a byte its leftmost pixel, 1 white. Raises
  // std::invalid_argument when their number of bytes does not fit the size.
  MonoBitmap(int width, int height, std::vector<std::uint8_t> rows);
  // A bitmap over rows packed as above that stay where they are: row y
  // starts at top_row + y × stride (a negative stride for rows stored
  // bottom first), and the |stride| ≥ (width + 7) / 8 bytes from each row's
  // start on are readable. The rows are not copied, so they must outlive the
  // bitmap and its copies: data built into the program. Such a bitmap is
  // only read: CopyRect onto it raises std::logic_error.
  static MonoBitmap Over(int width, int height, const std::uint8_t* top_row, std::ptrdiff_t stride);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // kBlack or kWhite; raises std::out_of_range outside the bitmap.
  Color Pixel(int x, int y) const;

  // Copies as Bitmap::CopyRect does, a bit at a time, with the same checks
  // and clipping; no pixel is ever expanded to a colour.
  void CopyRect(const Rect& dest_rect, const MonoBitmap& source, const Rect& source_rect);

  // Packed row y (0 ≤ y < Height()) as the constructor takes rows:
  // RowBytes() bytes, bit 7 of a byte its leftmost pixel, 1 white. The bits
  // that pad a row past Width() may hold anything.
  std::size_t RowBytes() const { return row_bytes_; }
  const std::uint8_t* Row(int y) const;

  // Same size and pixels (the unused bits that pad a row do not count).
  friend bool operator==(const MonoBitmap& a, const MonoBitmap& b);

 private:
  friend class Bitmap;
  void ReadRow(int x, int y, int count, Color* out) const;
  bool IsWhite(int x, int y) const;
  // Where the bytes that may be read from any row's start on end: a copy
  // loads eight bytes at a time, past a row's last byte but not past these.
  const std::uint8_t* ReadableEnd() const;

  int width_ = 0;
  int height_ = 0;
  std::size_t row_bytes_ = 0;
  std::vector<std::uint8_t>
      bits_;  // rows top first; bit 7 of a byte is its leftmost pixel; 1 white
  // Rows held elsewhere (Over), or null when they are bits_.
  const std::uint8_t* outside_top_row_ = nullptr;
  std::ptrdiff_t outside_stride_ = 0;
};

}  // namespace sorane
