#include "core/hangul/bitmap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace sorane {

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Bitmap::Bitmap(int width, int height, std::vector<Color> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width < 0 || height < 0 ||
      pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("pixel count does not match the size");
  }
}

void Bitmap::SetSize(int width, int height) {
  Bitmap resized(width, height);
  resized.Draw(0, 0, *this);
  *this = std::move(resized);
}

std::size_t Bitmap::Index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel outside the bitmap");
  }
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
         static_cast<std::size_t>(x);
}

Color Bitmap::Pixel(int x, int y) const { return pixels_[Index(x, y)]; }

void Bitmap::SetPixel(int x, int y, Color color) { pixels_[Index(x, y)] = color; }

void Bitmap::Fill(const Rect& rect, Color color) {
  const int left = std::max(rect.left, 0);
  const int right = std::min(rect.right, width_);
  const int top = std::max(rect.top, 0);
  const int bottom = std::min(rect.bottom, height_);
  if (left >= right) return;
  for (int y = top; y < bottom; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(Index(left, y));
    std::fill(row, row + (right - left), color);
  }
}

void Bitmap::CopyRect(const Rect& dest_rect, const Bitmap& source, const Rect& source_rect) {
  CopyRectFrom(dest_rect, source, source_rect);
}

void Bitmap::CopyRect(const Rect& dest_rect, const MonoBitmap& source, const Rect& source_rect) {
  CopyRectFrom(dest_rect, source, source_rect);
}

namespace {

// The part of a copy from `source_rect` of a `source_width` × `source_height`
// bitmap to `dest_rect` of a `dest_width` × `dest_height` one that lies
// inside both: source columns [left, right) of rows [top, bottom), each
// landing `dx`, `dy` further on. Empty when nothing of the copy is inside.
struct ClippedCopy {
  long long left, top, right, bottom, dx, dy;
  bool Empty() const { return left >= right || top >= bottom; }
};

ClippedCopy ClipCopy(const Rect& dest_rect, int dest_width, int dest_height,
                     const Rect& source_rect, int source_width, int source_height) {
  using Wide = long long;
  if (Wide{dest_rect.right} - dest_rect.left != Wide{source_rect.right} - source_rect.left ||
      Wide{dest_rect.bottom} - dest_rect.top != Wide{source_rect.bottom} - source_rect.top) {
    throw std::invalid_argument("CopyRect needs rectangles of equal size");
  }
  // Shrink the pair of rectangles together until both lie inside their
  // bitmaps; the offset between them stays the same. 64-bit arithmetic keeps
  // far-off rectangles from overflowing.
  const Wide dx = Wide{dest_rect.left} - source_rect.left;
  const Wide dy = Wide{dest_rect.top} - source_rect.top;
  return {std::max<Wide>({source_rect.left, 0, -dx}),
          std::max<Wide>({source_rect.top, 0, -dy}),
          std::min<Wide>({source_rect.right, source_width, dest_width - dx}),
          std::min<Wide>({source_rect.bottom, source_height, dest_height - dy}),
          dx,
          dy};
}

// The eight bytes from `at` on as one number, the first byte highest, as
// the bits of a packed row run; bytes at or past `end` count as 0.
std::uint64_t LoadBits(const std::uint8_t* at, const std::uint8_t* end) {
  std::uint64_t bits = 0;
  if (end - at >= 8) {
    std::memcpy(&bits, at, sizeof bits);
    if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
    return bits;
  }
  for (int i = 0; i < 8; ++i) bits = bits << 8 | (at + i < end ? at[i] : 0u);
  return bits;
}

// Stores `bits` as LoadBits reads them, leaving out the bytes at or past `end`.
void StoreBits(std::uint8_t* at, const std::uint8_t* end, std::uint64_t bits) {
  if (end - at >= 8) {
    if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
    std::memcpy(at, &bits, sizeof bits);
    return;
  }
  for (int i = 0; at + i < end; ++i) at[i] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
}

// A packed row and where its bitmap's bytes end: a copy may load and store
// eight bytes at once, past the end of the row but never of the bitmap.
struct PackedRow {
  const std::uint8_t* bytes;
  const std::uint8_t* end;
};

// Copies `count` bits from bit `from` of `source` to bit `to` of `dest`,
// bit 7 of a byte first, up to 56 at a time; every other bit keeps its
// value.
void CopyBits(PackedRow source, std::size_t from, std::uint8_t* dest, const std::uint8_t* dest_end,
              std::size_t to, std::size_t count) {
  constexpr std::size_t kStep = 56;
  while (count > 0) {
    const std::size_t n = std::min(count, kStep);
    const std::uint64_t bits = LoadBits(source.bytes + from / 8, source.end) << (from % 8);
    const std::uint64_t mask = (~std::uint64_t{0} << (64 - n)) >> (to % 8);
    std::uint8_t* at = dest + to / 8;
    StoreBits(at, dest_end, (LoadBits(at, dest_end) & ~mask) | ((bits >> (to % 8)) & mask));
    from += n;
    to += n;
    count -= n;
  }
}

}  // namespace

template <typename Source>
void Bitmap::CopyRectFrom(const Rect& dest_rect, const Source& source, const Rect& source_rect) {
  const ClippedCopy copy =
      ClipCopy(dest_rect, width_, height_, source_rect, source.Width(), source.Height());
  if (copy.Empty()) return;
  const auto count = static_cast<int>(copy.right - copy.left);
  for (long long y = copy.top; y < copy.bottom; ++y) {
    Color* to = pixels_.data() +
                Index(static_cast<int>(copy.left + copy.dx), static_cast<int>(y + copy.dy));
    source.ReadRow(static_cast<int>(copy.left), static_cast<int>(y), count, to);
  }
}

void Bitmap::ReadRow(int x, int y, int count, Color* out) const {
  const Color* from = pixels_.data() + Index(x, y);
  std::copy(from, from + count, out);
}

void Bitmap::Draw(int x, int y, const Bitmap& source) {
  CopyRect({x, y, x + source.width_, y + source.height_}, source,
           {0, 0, source.width_, source.height_});
}

MonoBitmap::MonoBitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      row_bytes_((static_cast<std::size_t>(width_) + 7) / 8),
      bits_(row_bytes_ * static_cast<std::size_t>(height_), fill == kWhite ? 0xFF : 0x00) {}

MonoBitmap::MonoBitmap(const Bitmap& picture) : MonoBitmap(picture.Width(), picture.Height()) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color color = picture.Pixel(x, y);
      if (color == kWhite) continue;
      if (color != kBlack) throw std::invalid_argument("pixel neither black nor white");
      bits_[static_cast<std::size_t>(y) * row_bytes_ + static_cast<std::size_t>(x) / 8] &=
          static_cast<std::uint8_t>(~(0x80u >> (x % 8)));
    }
  }
}

MonoBitmap::MonoBitmap(int width, int height, std::vector<std::uint8_t> rows)
    : width_(width),
      height_(height),
      row_bytes_((static_cast<std::size_t>(std::max(width, 0)) + 7) / 8),
      bits_(std::move(rows)) {
  if (width < 0 || height < 0 || bits_.size() != row_bytes_ * static_cast<std::size_t>(height)) {
    throw std::invalid_argument("packed rows do not match the size");
  }
}

MonoBitmap MonoBitmap::Over(int width, int height, const std::uint8_t* top_row,
                            std::ptrdiff_t stride) {
  MonoBitmap bitmap;
  bitmap.width_ = std::max(width, 0);
  bitmap.height_ = std::max(height, 0);
  bitmap.row_bytes_ = (static_cast<std::size_t>(bitmap.width_) + 7) / 8;
  bitmap.outside_top_row_ = top_row;
  bitmap.outside_stride_ = stride;
  return bitmap;
}

const std::uint8_t* MonoBitmap::Row(int y) const {
  return outside_top_row_ ? outside_top_row_ + y * outside_stride_
                          : bits_.data() + static_cast<std::size_t>(y) * row_bytes_;
}

const std::uint8_t* MonoBitmap::ReadableEnd() const {
  if (!outside_top_row_) return bits_.data() + bits_.size();
  // The row highest in memory: the top one when rows are stored bottom first.
  const int highest = outside_stride_ < 0 ? 0 : std::max(height_ - 1, 0);
  return Row(highest) + (outside_stride_ < 0 ? -outside_stride_ : outside_stride_);
}

bool MonoBitmap::IsWhite(int x, int y) const {
  const std::uint8_t byte = Row(y)[x / 8];
  return (byte >> (7 - x % 8)) & 1;
}

Color MonoBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel outside the bitmap");
  }
  return IsWhite(x, y) ? kWhite : kBlack;
}

bool operator==(const MonoBitmap& a, const MonoBitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y) {
    for (int x = 0; x < a.width_; ++x) {
      if (a.IsWhite(x, y) != b.IsWhite(x, y)) return false;
    }
  }
  return true;
}

void MonoBitmap::CopyRect(const Rect& dest_rect, const MonoBitmap& source,
                          const Rect& source_rect) {
  if (outside_top_row_) throw std::logic_error("a bitmap over rows held elsewhere is read-only");
  const ClippedCopy copy =
      ClipCopy(dest_rect, width_, height_, source_rect, source.width_, source.height_);
  if (copy.Empty()) return;
  const auto count = static_cast<std::size_t>(copy.right - copy.left);
  const std::uint8_t* source_end = source.ReadableEnd();
  const std::uint8_t* dest_end = bits_.data() + bits_.size();
  for (long long y = copy.top; y < copy.bottom; ++y) {
    CopyBits({source.Row(static_cast<int>(y)), source_end}, static_cast<std::size_t>(copy.left),
             bits_.data() + static_cast<std::size_t>(y + copy.dy) * row_bytes_, dest_end,
             static_cast<std::size_t>(copy.left + copy.dx), count);
  }
}

void MonoBitmap::ReadRow(int x, int y, int count, Color* out) const {
  const std::uint8_t* row = Row(y);
  for (int px = x; px < x + count; ++px) {
    *out++ = (row[px >> 3] & (0x80u >> (px & 7))) != 0 ? kWhite : kBlack;
  }
}

}  // namespace sorane
