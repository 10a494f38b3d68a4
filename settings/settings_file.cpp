/*
 * Reads and writes the settings block at path_ through TCommonSaver, with loaded_ guarding saves.
 */
#include "settings/settings_file.h"

#include "settings/common_saver.h"

namespace sorane {

void SettingsFile::Load(TSettingsBlock& block) {
  SettingsBytes bytes{};
  block = TSettingsBlock{};
  loaded_ = false;
  // A missing file returns -1 with the bytes still zero, which decodes to the default block. A
  // throw here skips loaded_ = true.
  TCommonSaver::Load(path_, bytes.data(), bytes.size());
  block = FromFileBytes(bytes);
  loaded_ = true;
}

bool SettingsFile::Save(const TSettingsBlock& block) {
  // Refuses until a Load has finished, so a file that could not be read is never overwritten.
  if (!loaded_) return false;
  const SettingsBytes bytes = ToFileBytes(block);
  TCommonSaver::Save(path_, bytes.data(), bytes.size());
  return true;
}

}  // namespace sorane
