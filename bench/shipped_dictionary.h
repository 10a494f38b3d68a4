// The kana dictionary the program ships (sok.dll in the built program's
// folder, SORANE_APP_DIR), loaded once per benchmark run.
#pragma once

#include "core/kana/kana_dictionary.h"

inline const sorane::KanaDictionary& ShippedDictionary() {
  static const sorane::KanaDictionary dictionary = [] {
    sorane::KanaDictionary loaded;
    loaded.LoadFile(SORANE_APP_DIR "/sok.dll");
    return loaded;
  }();
  return dictionary;
}
