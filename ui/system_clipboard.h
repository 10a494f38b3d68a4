// The desktop's clipboard behind our clipboard object, and the one clipboard
// object the program uses, as the framework's Clipboard() gives it.
//
// Formats other programs see, so that every paste gets what it would get on
// the desktop the texts are made for, and never garbled text:
//   CF_UNICODETEXT  as Unicode text (UTF8_STRING, text/plain;charset=utf-8 …)
//   CF_TEXT         ASCII bytes as plain text; any other bytes are the EUC-KR
//                   text of the copy patterns, offered only under
//                   text/plain;charset=EUC-KR so no program reads them as
//                   another charset.
// The Unicode text is offered first, before the EUC-KR bytes.
// Everything placed in one opening reaches the desktop at the balancing
// Close, in one piece: the formats of one copy always arrive together.
#pragma once

#include <QMimeData>
#include <memory>

#include "framework/clipboard.h"

namespace sorane::ui {

inline constexpr char kEucKrMimeType[] = "text/plain;charset=EUC-KR";
inline constexpr char kUtf8MimeType[] = "text/plain;charset=utf-8";

class DesktopClipboard : public ClipboardBackend {
 public:
  DesktopClipboard();
  ~DesktopClipboard() override;

  bool Open() override;
  void Empty() override;
  void Place(unsigned format, ClipboardBlock block) override;
  void Close() override;

 private:
  std::unique_ptr<QMimeData> pending_;  // the content since Empty, not yet published
};

// The program's clipboard object, over the desktop's clipboard unless
// another was set.
TClipboard& Clipboard();

// Makes `clipboard` the one Clipboard() returns (null: the desktop's again)
// and returns the previous one, or null when that was the desktop's.
TClipboard* SetClipboard(TClipboard* clipboard);

}  // namespace sorane::ui
