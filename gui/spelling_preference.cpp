#include "gui/spelling_preference.h"

#include <QSettings>
#include <system_error>

#include "core/io/error.h"
#include "core/settings/settings_location.h"

namespace sorane::gui {
namespace {

constexpr char kOfficialKey[] = "spelling/official";

QString PreferencePath(const std::filesystem::path& settings_folder) {
  return QString::fromStdString((settings_folder / kPreferenceFileName).string());
}

// Where versions before the one settings folder kept the choice:
// $XDG_CONFIG_HOME/Sorane/sorane.ini, as QSettings placed it for that
// organisation and application.
QSettings EarlierPreference() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Sorane", "sorane");
}

}  // namespace

bool LoadOfficialSpelling(const std::filesystem::path& settings_folder) {
  std::error_code error;
  if (std::filesystem::exists(settings_folder / kPreferenceFileName, error)) {
    const QSettings settings(PreferencePath(settings_folder), QSettings::IniFormat);
    return settings.value(kOfficialKey, false).toBool();
  }
  return EarlierPreference().value(kOfficialKey, false).toBool();
}

void SaveOfficialSpelling(const std::filesystem::path& settings_folder, bool official) {
  CreateSettingsFolder(settings_folder / kPreferenceFileName);
  QSettings settings(PreferencePath(settings_folder), QSettings::IniFormat);
  settings.setValue(kOfficialKey, official);
  settings.sync();
  if (settings.status() != QSettings::NoError)
    throw Error("設定を保存できません: " + settings.fileName().toStdString());
}

}  // namespace sorane::gui
