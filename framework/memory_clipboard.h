// A clipboard held in memory: records every format placed, in order, with
// its bytes. Serves the tests and the command line in place of the desktop's.
#pragma once

#include <vector>

#include "framework/clipboard.h"

namespace sorane {

class MemoryClipboard : public ClipboardBackend {
 public:
  struct Format {
    unsigned format;
    ClipboardBlock bytes;
    bool operator==(const Format&) const = default;
  };

  MemoryClipboard();

  bool Open() override;
  void Empty() override;
  void Place(unsigned format, ClipboardBlock block) override;
  void Close() override;

  // While true, Open fails, as when another application holds the clipboard.
  void SetHeldElsewhere(bool held) { held_elsewhere_ = held; }
  bool IsOpen() const { return open_; }

  // The content, in the order placed.
  const std::vector<Format>& Formats() const { return formats_; }

 private:
  std::vector<Format> formats_;
  bool open_ = false;
  bool held_elsewhere_ = false;
};

}  // namespace sorane
