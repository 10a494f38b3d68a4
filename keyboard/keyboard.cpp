/*
 * Empties the Hangul buffer and copies it out. A snapshot is the committed codes with the
 * composing code as its last entry.
 */
#include "keyboard/keyboard.h"

namespace sorane {

void TKeyboard::Clear() {
  CommittedCodes.clear();
  PendingCount = 0;
  ComposingCode = 0;
  PendingKeys.fill(0);
}

void TKeyboard::GetCodes(CodeList& target) const {
  target.clear();
  target.reserve(CommittedCodes.size() + 1);
  target.insert(target.end(), CommittedCodes.begin(), CommittedCodes.end());
  target.push_back(ComposingCode);
}

}  // namespace sorane
