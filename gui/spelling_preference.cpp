#include "gui/spelling_preference.h"

#include <QSettings>

#include "core/io/error.h"

namespace sorane::gui {
namespace {

constexpr char kOrganization[] = "Sorane";
constexpr char kApplication[] = "sorane";
constexpr char kOfficialKey[] = "spelling/official";

}  // namespace

bool LoadOfficialSpelling() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
  return settings.value(kOfficialKey, false).toBool();
}

void SaveOfficialSpelling(bool official) {
  QSettings settings(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
  settings.setValue(kOfficialKey, official);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    throw Error("設定を保存できません: " + settings.fileName().toStdString());
}

}  // namespace sorane::gui
