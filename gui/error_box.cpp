#include "gui/error_box.h"

#include <QMessageBox>
#include <new>

#include "core/io/error.h"
#include "gui/application_title.h"

namespace sorane::gui {

void ShowErrorBox(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok);
  box.setObjectName("ErrorBox");
  box.exec();
}

QString ErrorMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error& ours) {
    return QString::fromUtf8(ours.what());
  } catch (const std::bad_alloc&) {
    return QStringLiteral("メモリが不足しています");
  } catch (const std::exception& other) {
    // Not meant for the user, but better than a box that says nothing.
    return QString::fromUtf8(other.what());
  } catch (...) {
    return QString();
  }
}

void ReportError(const std::exception_ptr& error) noexcept {
  try {
    ShowErrorBox(ErrorMessage(error));
  } catch (...) {
    // Nothing is left to report with; the program goes on.
  }
}

}  // namespace sorane::gui
