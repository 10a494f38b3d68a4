#include "framework/memory_clipboard.h"

#include <stdexcept>

namespace sorane {
namespace {

// Room for every format a copy places; kept through Empty, so that placing
// never allocates once the old content is gone.
constexpr std::size_t kFormatRoom = 8;

}  // namespace

MemoryClipboard::MemoryClipboard() { formats_.reserve(kFormatRoom); }

bool MemoryClipboard::Open() {
  if (open_ || held_elsewhere_) return false;
  open_ = true;
  return true;
}

void MemoryClipboard::Empty() {
  if (!open_) throw std::logic_error("clipboard emptied while closed");
  formats_.clear();
}

void MemoryClipboard::Place(unsigned format, ClipboardBlock block) {
  if (!open_) throw std::logic_error("format placed while the clipboard is closed");
  formats_.push_back({format, std::move(block)});
}

void MemoryClipboard::Close() {
  if (!open_) throw std::logic_error("clipboard closed twice");
  open_ = false;
}

}  // namespace sorane
