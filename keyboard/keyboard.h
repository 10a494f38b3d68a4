// The Hangul text buffer: the codes the keyboard window currently shows and
// copies, plus the state of one syllable being composed. Only the keyboard
// window's own input surface would compose; everywhere else the composing
// state stays empty, so a snapshot always ends with a 0.
#pragma once

#include <array>
#include <cstdint>

#include "framework/code_list.h"

namespace sorane {

class TKeyboard {
 public:
  // An empty buffer with an empty composing state.
  TKeyboard() = default;

  // Empties the committed codes and the composing state.
  void Clear();

  // Makes `target` a snapshot of the buffer: whatever it held is dropped,
  // then come the committed codes in order and last ComposingCode, also
  // when it is 0. The buffer is not changed.
  void GetCodes(CodeList& target) const;

  // Keys typed for the syllable being composed.
  std::array<std::uint8_t, 5> PendingKeys{};
  // The syllable or jamo being composed; 0 means none.
  std::int32_t ComposingCode = 0;
  // Number of keys in PendingKeys.
  std::int32_t PendingCount = 0;
  // The committed text, stored unchanged whatever the values. The owner
  // replaces it wholesale by assigning another list: the buffer keeps a
  // copy, never a reference to the source.
  CodeList CommittedCodes;
};

}  // namespace sorane
