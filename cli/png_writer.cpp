#include "cli/png_writer.h"

#include <QImage>
#include <QString>

namespace sorane::cli {

bool WritePng(const Bitmap& picture, const std::string& path) {
  // ARGB32 has the bitmap's pixel layout, so the image can view its pixels.
  const QImage image(reinterpret_cast<const uchar*>(picture.Pixels().data()), picture.Width(),
                     picture.Height(), picture.Width() * static_cast<int>(sizeof(Color)),
                     QImage::Format_ARGB32);
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace sorane::cli
