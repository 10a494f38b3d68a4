// Little-endian integers in a span of bytes: the one reader of every binary
// format the program reads (BMP files, euc2uni.dll, hansok.dat, names.dat)
// and the one writer of those it writes. Callers check the span's size
// first; an offset past the end is a fault of the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sorane::le {

inline std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(U16(bytes, at)) | static_cast<std::uint32_t>(U16(bytes, at + 2))
                                                          << 16;
}

inline std::int32_t I32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int32_t>(U32(bytes, at));
}

// The bytes of a text or string as the span the readers take.
inline std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline void PutU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Appends `value` to `out` (a string or a vector of bytes) as 2 or 4
// little-endian bytes.
template <typename Bytes>
void AppendU16(Bytes& out, std::uint16_t value) {
  for (int i = 0; i < 2; ++i)
    out.push_back(static_cast<typename Bytes::value_type>(value >> (8 * i)));
}

template <typename Bytes>
void AppendU32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<typename Bytes::value_type>(value >> (8 * i)));
}

}  // namespace sorane::le
