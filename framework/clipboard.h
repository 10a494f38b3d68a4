// Our stand-in for the desktop framework's clipboard object, and the system
// clipboard behind it. TClipboard adds what callers rely on: Open and Close
// nest by count, the first format placed while open empties the clipboard,
// and a failed open raises ClipboardOpenError.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/error.h"

namespace sorane {

// Clipboard format numbers, as the desktop defines them.
inline constexpr unsigned CF_TEXT = 1;          // bytes ended by a zero byte
inline constexpr unsigned CF_UNICODETEXT = 13;  // UTF-16LE units ended by a 0 unit

// A memory block placed on the clipboard, owned by whoever holds it.
using ClipboardBlock = std::vector<std::uint8_t>;

// The text of a CF_UNICODETEXT block: its UTF-16LE units up to the
// terminating 0 unit (or the block's end).
std::u16string UnicodeBlockText(const ClipboardBlock& block);

// "クリップボードを開くことができません": another application holds the clipboard.
class ClipboardOpenError : public Error {
 public:
  ClipboardOpenError();
};

// The system clipboard. Implementations: MemoryClipboard for tests and the
// command line, the desktop's clipboard in the window layer.
class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  // Takes the clipboard for this program; false when it cannot be taken.
  virtual bool Open() = 0;
  // Removes every format; only called while open.
  virtual void Empty() = 0;
  // Adds one format beside those already there; only called while open.
  virtual void Place(unsigned format, ClipboardBlock block) = 0;
  // Gives the clipboard back; only called while open.
  virtual void Close() = 0;
};

// "クリップボード用のメモリを確保できません": the text for the clipboard could not
// be built; nothing was placed.
class ClipboardMemoryError : public Error {
 public:
  ClipboardMemoryError();
};

class TClipboard {
 public:
  explicit TClipboard(ClipboardBackend& backend) : backend_(backend) {}
  // Gives the system clipboard back if an error left it open.
  ~TClipboard();
  TClipboard(const TClipboard&) = delete;
  TClipboard& operator=(const TClipboard&) = delete;

  // The first Open takes the system clipboard (raising ClipboardOpenError
  // when that fails); later ones only count.
  void Open();
  // The Close that balances the first Open gives the system clipboard back;
  // a Close while not open does nothing.
  void Close();
  bool IsOpen() const { return open_count_ > 0; }

  // Copies `text` with its terminating zero into a new block and places it
  // as CF_TEXT. The caller's text stays the caller's.
  void SetTextBuf(const char* text);
  // Places `block` as `format`; the clipboard owns it from then on.
  void SetAsHandle(unsigned format, ClipboardBlock block);

 private:
  // Opens around the placement, nesting within an outer Open, and empties
  // the clipboard before the first format of this opening.
  void Place(unsigned format, ClipboardBlock block);

  ClipboardBackend& backend_;
  int open_count_ = 0;
  bool emptied_ = false;
};

// Keeps the clipboard open for its lifetime: Open on construction, the
// balancing Close on destruction, also when an error leaves the scope.
class ClipboardOpening {
 public:
  explicit ClipboardOpening(TClipboard& clipboard) : clipboard_(clipboard) { clipboard_.Open(); }
  ~ClipboardOpening() { clipboard_.Close(); }
  ClipboardOpening(const ClipboardOpening&) = delete;
  ClipboardOpening& operator=(const ClipboardOpening&) = delete;

 private:
  TClipboard& clipboard_;
};

}  // namespace sorane
