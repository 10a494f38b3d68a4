// Where Copy puts its text: the desktop's clipboard behind a small interface
// of our own, so the window can be tried with a clipboard that only records.
//
// Types other programs are offered, so that every paste gets what it would
// get on the desktop the texts are made for, and never garbled text:
//   the Unicode text   as text/plain;charset=utf-8 first, then as plain text
//                      (UTF8_STRING, text/plain …);
//   the 8-bit text     ASCII (the references) as plain text; any other bytes
//                      are the EUC-KR text, offered only under
//                      text/plain;charset=EUC-KR so no program reads them as
//                      another charset.
// Programs that fetch only the first offered type (a Wayland compositor's
// clipboard keeper, for one) thus get the text every ordinary program pastes.
#pragma once

#include <QMimeData>
#include <memory>

#include "core/copy/copy_encoders.h"

namespace sorane::gui {

inline constexpr char kEucKrMimeType[] = "text/plain;charset=EUC-KR";
inline constexpr char kUtf8MimeType[] = "text/plain;charset=utf-8";

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's content with `content`, all its types at once.
  virtual void Place(const CopyContent& content) = 0;
};

// The types and bytes the desktop is offered for `content`, in order.
std::unique_ptr<QMimeData> MimeDataFor(const CopyContent& content);

// The desktop's clipboard of the running application.
class DesktopClipboard : public Clipboard {
 public:
  void Place(const CopyContent& content) override;
};

}  // namespace sorane::gui
