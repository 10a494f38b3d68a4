// The code list that travels between conversion, text buffer, renderer and
// clipboard export: UTF-16 code values held as signed 32-bit integers, in
// order. 0 stands for no character, 32 for a space, 0x1100–0x1112 and
// 0x1161–0x1175 for jamo, 0xAC00–0xD7A3 for syllables; nothing checks ranges.
#pragma once

#include <cstdint>
#include <vector>

namespace sorane {

using CodeList = std::vector<std::int32_t>;

}  // namespace sorane
