// The window icon as built into the program by tools/icon_embed.cpp.
#pragma once

#include <cstdint>
#include <span>

namespace sorane::gui {

struct EmbeddedIcon {
  int size;  // width and height in pixels
  // size × size pixels, 32-bit ARGB (not premultiplied), top row first.
  const std::uint32_t* argb;
};

// The icon at each size drawn for it (resources/icon/), largest first.
std::span<const EmbeddedIcon> EmbeddedIcons();

}  // namespace sorane::gui
