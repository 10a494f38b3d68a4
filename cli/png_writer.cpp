#include "cli/png_writer.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string_view>

#include "framework/error.h"
#include "framework/files.h"

namespace sorane::cli {

void WritePng(const Bitmap& picture, const std::string& path) {
  // ARGB32 has the bitmap's pixel layout, so the image can view its pixels.
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                     picture.Height(), picture.Width() * static_cast<int>(sizeof(Color)),
                     QImage::Format_ARGB32);
  // Encoded in memory first: Qt's writer does not report a failed write to
  // a file, our own writer checks each one.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw FileCreateError(path);
  WriteNewFile(path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

}  // namespace sorane::cli
