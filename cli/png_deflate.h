// The compressed data of a PNG picture: a zlib stream holding one deflate
// block with the fixed Huffman codes, whose only matches are runs of a byte
// and repeats of the row above. A name's picture comes out an eighth larger
// than zlib's default level makes it (a quarter at scale 2), for a small
// part of zlib's work, which is what writing thousands of pictures in a row
// needs (bench/README.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace sorane::cli {

// Appends the zlib stream of `data`, which is rows of `row_size` bytes
// each (the last one may be shorter), to `out`.
void AppendDeflated(std::span<const std::uint8_t> data, std::size_t row_size, std::string& out);

}  // namespace sorane::cli
