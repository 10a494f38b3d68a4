#include "gui/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace sorane::gui {
namespace {

bool IsAscii(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::unique_ptr<QMimeData> MimeDataFor(const CopyContent& content) {
  auto data = std::make_unique<QMimeData>();
  const QByteArray bytes(content.text.data(), static_cast<qsizetype>(content.text.size()));
  // ASCII reads the same in every charset; Unicode text beside it, if any,
  // says the same and wins.
  const QString text = content.unicode         ? QString::fromStdU16String(*content.unicode)
                       : IsAscii(content.text) ? QString::fromLatin1(bytes)
                                               : QString();
  if (content.unicode || IsAscii(content.text)) {
    data->setData(kUtf8MimeType, text.toUtf8());
    data->setText(text);
  }
  if (!IsAscii(content.text)) data->setData(kEucKrMimeType, bytes);
  return data;
}

void DesktopClipboard::Place(const CopyContent& content) {
  QGuiApplication::clipboard()->setMimeData(MimeDataFor(content).release());
}

}  // namespace sorane::gui
