#include "core/settings/settings_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "core/io/files.h"
#include "core/settings/settings_file.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

// Both with a trailing separator, so "/usr/lib/sorane" and "/usr/lib/sorane/"
// name the same folder.
bool SameFolder(const fs::path& a, const fs::path& b) {
  return (a / "").lexically_normal() == (b / "").lexically_normal();
}

bool Holds(const fs::path& folder, const char* name) {
  std::error_code error;
  return fs::exists(fs::symlink_status(folder / name, error));
}

bool IsWritableFolder(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }

fs::path UserConfigFolder(const char* xdg_config_home, const char* home) {
  if (xdg_config_home != nullptr && fs::path(xdg_config_home).is_absolute()) {
    return xdg_config_home;
  }
  if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".config";
  return {};
}

}  // namespace

fs::path ChooseSettingsPath(const SettingsPlaces& places) {
  fs::path beside = places.executable_folder / SettingsFile::kFileName;
  const bool installed = !places.installed_folder.empty() &&
                         SameFolder(places.executable_folder, places.installed_folder);
  if (!installed && (Holds(places.executable_folder, SettingsFile::kFileName) ||
                     IsWritableFolder(places.executable_folder))) {
    return beside;
  }
  const fs::path config = UserConfigFolder(places.xdg_config_home, places.home);
  if (config.empty()) return beside;
  return config / "sorane" / SettingsFile::kFileName;
}

fs::path SettingsPath() {
  SettingsPlaces places;
  places.executable_folder = ExecutableDirectory();
  places.installed_folder = SORANE_INSTALLED_FOLDER;
  places.xdg_config_home = std::getenv("XDG_CONFIG_HOME");
  places.home = std::getenv("HOME");
  if (places.home == nullptr) {
    // A session without HOME (a service, say) still has an account entry.
    if (const passwd* account = ::getpwuid(::getuid())) places.home = account->pw_dir;
  }
  return ChooseSettingsPath(places);
}

void CreateSettingsFolder(const fs::path& settings_path) {
  std::vector<fs::path> missing;
  std::error_code error;
  for (fs::path folder = settings_path.parent_path();
       !folder.empty() && !fs::exists(fs::symlink_status(folder, error));
       folder = folder.parent_path()) {
    missing.push_back(folder);
    if (folder == folder.root_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), 0700) != 0) return;
  }
}

}  // namespace sorane
