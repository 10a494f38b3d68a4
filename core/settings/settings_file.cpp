#include "core/settings/settings_file.h"

#include "core/settings/block_file.h"

namespace sorane {

void SettingsFile::Load(SettingsBlock& block) {
  SettingsBytes bytes{};
  block = SettingsBlock{};
  loaded_ = false;
  ReadBlockFile(path_, bytes);
  block = FromFileBytes(bytes);
  loaded_ = true;
}

bool SettingsFile::Save(const SettingsBlock& block) {
  if (!loaded_) return false;
  const SettingsBytes bytes = ToFileBytes(block);
  WriteBlockFile(path_, bytes);
  return true;
}

}  // namespace sorane
