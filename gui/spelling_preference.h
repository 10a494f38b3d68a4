// Whether the user chose the official Korean spelling, remembered in
// sorane.ini in the folder that holds hansok.dat (never in hansok.dat, whose
// layout is fixed): one folder per user for everything the program
// remembers, or beside a portable copy of the program.
#pragma once

#include <filesystem>

namespace sorane::gui {

inline constexpr char kPreferenceFileName[] = "sorane.ini";

// The remembered choice in `settings_folder`. Where that folder has no
// sorane.ini yet, the choice earlier versions kept in the user's
// configuration folder (Sorane/sorane.ini there) is read instead, so an
// upgrade loses nothing; false when neither remembers one.
bool LoadOfficialSpelling(const std::filesystem::path& settings_folder);

// Remembers `official` in `settings_folder`, creating the folder and its
// missing parents with mode 0700 first. Raises Error when the file cannot
// be written.
void SaveOfficialSpelling(const std::filesystem::path& settings_folder, bool official);

}  // namespace sorane::gui
