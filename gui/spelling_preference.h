// Whether the user chose the official Korean spelling, remembered per user
// in the user's configuration folder (never in hansok.dat, whose layout is
// fixed).
#pragma once

namespace sorane::gui {

// The remembered choice; false when nothing was remembered yet.
bool LoadOfficialSpelling();

// Remembers `official`. Raises Error when the configuration file cannot be
// written.
void SaveOfficialSpelling(bool official);

}  // namespace sorane::gui
