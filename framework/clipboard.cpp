#include "framework/clipboard.h"

#include <cstring>

#include "framework/little_endian.h"

namespace sorane {

ClipboardOpenError::ClipboardOpenError() : Error("クリップボードを開くことができません") {}

ClipboardMemoryError::ClipboardMemoryError() : Error("クリップボード用のメモリを確保できません") {}

std::u16string UnicodeBlockText(const ClipboardBlock& block) {
  std::u16string text;
  for (std::size_t at = 0; at + 1 < block.size(); at += 2) {
    const auto unit = static_cast<char16_t>(le::U16(block, at));
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

TClipboard::~TClipboard() {
  if (open_count_ > 0) backend_.Close();
}

void TClipboard::Open() {
  if (open_count_ == 0) {
    if (!backend_.Open()) throw ClipboardOpenError();
    emptied_ = false;
  }
  ++open_count_;
}

void TClipboard::Close() {
  if (open_count_ == 0) return;
  if (--open_count_ == 0) backend_.Close();
}

void TClipboard::SetTextBuf(const char* text) {
  // Copied before opening: a failed allocation then leaves the clipboard untouched.
  ClipboardBlock block(text, text + std::strlen(text) + 1);
  Place(CF_TEXT, std::move(block));
}

void TClipboard::SetAsHandle(unsigned format, ClipboardBlock block) {
  Place(format, std::move(block));
}

void TClipboard::Place(unsigned format, ClipboardBlock block) {
  const ClipboardOpening opening(*this);
  if (!emptied_) {
    backend_.Empty();
    emptied_ = true;
  }
  backend_.Place(format, std::move(block));
}

}  // namespace sorane
