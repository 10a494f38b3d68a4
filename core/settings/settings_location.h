// Where hansok.dat lives. A portable copy of the program keeps it beside the
// executable, as it keeps its data files; an installed program, whose folder
// its users cannot write, keeps one per user in the XDG configuration folder.
#pragma once

#include <filesystem>

namespace sorane {

// What the choice depends on, gathered so the rule can be tried on any folders.
struct SettingsPlaces {
  std::filesystem::path executable_folder;
  // The folder a package installs the program into; empty when there is none.
  std::filesystem::path installed_folder;
  // The environment's XDG_CONFIG_HOME and home folder; null when unset.
  const char* xdg_config_home = nullptr;
  const char* home = nullptr;
};

// hansok.dat beside the executable when its folder already holds one (of any
// kind: what is there is the user's) or is writable, unless it is the
// installed folder, whose one file would be shared by every user; otherwise
// sorane/hansok.dat in $XDG_CONFIG_HOME, or in ~/.config when that variable
// is unset, empty or relative. Without a home folder either, the executable's
// folder is all there is, and a failed save reports it.
std::filesystem::path ChooseSettingsPath(const SettingsPlaces& places);

// ChooseSettingsPath for the running program and its environment.
std::filesystem::path SettingsPath();

// Creates the folder of `settings_path` and its missing parents, each with
// mode 0700 as the XDG rules ask. A folder that cannot be made is left to the
// save, which reports the file it could not create.
void CreateSettingsFolder(const std::filesystem::path& settings_path);

}  // namespace sorane
