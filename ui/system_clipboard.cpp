#include "ui/system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace sorane::ui {
namespace {

// The bytes of a CF_TEXT block up to its terminating zero.
QByteArray TextBytes(const ClipboardBlock& block) {
  const auto end = std::find(block.begin(), block.end(), std::uint8_t{0});
  return QByteArray(reinterpret_cast<const char*>(block.data()),
                    static_cast<qsizetype>(end - block.begin()));
}

bool IsAscii(const QByteArray& bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The same content with the Unicode text offered first, under its explicit
// UTF-8 type. Programs that fetch only the first offered type (a Wayland
// compositor's clipboard keeper, for one) must get the text every ordinary
// program pastes, not the EUC-KR bytes.
std::unique_ptr<QMimeData> UnicodeFirst(const QMimeData& content) {
  auto ordered = std::make_unique<QMimeData>();
  if (content.hasText()) {
    ordered->setData(kUtf8MimeType, content.text().toUtf8());
    ordered->setText(content.text());
  }
  for (const QString& format : content.formats())
    if (format != QLatin1String("text/plain")) ordered->setData(format, content.data(format));
  return ordered;
}

TClipboard* installed = nullptr;

}  // namespace

DesktopClipboard::DesktopClipboard() = default;
DesktopClipboard::~DesktopClipboard() = default;

bool DesktopClipboard::Open() {
  pending_.reset();
  return true;
}

void DesktopClipboard::Empty() { pending_ = std::make_unique<QMimeData>(); }

void DesktopClipboard::Place(unsigned format, ClipboardBlock block) {
  if (!pending_) pending_ = std::make_unique<QMimeData>();
  if (format == CF_UNICODETEXT) {
    pending_->setText(QString::fromStdU16String(UnicodeBlockText(block)));
  } else if (format == CF_TEXT) {
    const QByteArray bytes = TextBytes(block);
    if (!IsAscii(bytes)) {
      pending_->setData(kEucKrMimeType, bytes);
    } else if (!pending_->hasText()) {
      // ASCII reads the same in every charset; Unicode text placed beside
      // it, if any, says the same and wins.
      pending_->setText(QString::fromLatin1(bytes));
    }
  }
}

void DesktopClipboard::Close() {
  // After the application has gone (an error left the clipboard open until
  // exit) there is no desktop clipboard left to publish to.
  if (pending_ && qApp)
    QGuiApplication::clipboard()->setMimeData(UnicodeFirst(*pending_).release());
  pending_.reset();
}

TClipboard& Clipboard() {
  if (installed) return *installed;
  static DesktopClipboard desktop;
  static TClipboard clipboard(desktop);
  return clipboard;
}

TClipboard* SetClipboard(TClipboard* clipboard) {
  TClipboard* previous = installed;
  installed = clipboard;
  return previous;
}

}  // namespace sorane::ui
