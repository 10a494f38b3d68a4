// The Hangul text buffer: snapshots end with the composing code, copies into
// the buffer are its own, and Clear empties everything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "keyboard/keyboard.h"

namespace sorane {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// GetCodes fills the given list, so each snapshot starts from an empty one.
CodeList Snapshot(const TKeyboard& buffer) {
  CodeList codes;
  buffer.GetCodes(codes);
  return codes;
}

// ComposingCode is never set here, so the snapshot ends with 0, the composing code of a new
// buffer.
TEST(KeyboardBuffer, SnapshotIsTheCommittedCodesUnchangedThenTheComposingCode) {
  const struct {
    const char* what;
    CodeList codes;
  } cases[] = {
      {"nothing", {}},
      {"한글", {0xD55C, 0xAE00}},
      {"다 나, a space between names", {0xB2E4, 32, 0xB098}},
      {"a 0 inside", {0xD55C, 0, 0xAE00}},
      {"values beyond 16 bits and negative", {0x1D55C, -1}},
  };
  // A fresh buffer for each case keeps one case's codes from leaking into the next.
  for (const auto& c : cases) {
    TKeyboard buffer;
    buffer.CommittedCodes = c.codes;
    CodeList expected = c.codes;
    expected.push_back(0);
    EXPECT_EQ(Snapshot(buffer), expected) << c.what;
    EXPECT_EQ(buffer.CommittedCodes, c.codes) << c.what << ": the snapshot took nothing away";
  }
}

TEST(KeyboardBuffer, SnapshotReplacesWhatTheTargetHeld) {
  TKeyboard buffer;
  buffer.CommittedCodes = {0xD55C};
  buffer.ComposingCode = 0x1100;  // as the input surface would leave it
  CodeList target = {1, 2, 3, 4};
  // The four values already in `target` are replaced, not appended to. The second call gives the
  // same two codes, so GetCodes is repeatable.
  buffer.GetCodes(target);
  EXPECT_THAT(target, ElementsAre(0xD55C, 0x1100));
  buffer.GetCodes(target);
  EXPECT_THAT(target, ElementsAre(0xD55C, 0x1100));
}

TEST(KeyboardBuffer, HoldsACopyOfTheListItWasGiven) {
  TKeyboard buffer;
  {
    CodeList source = {0xD55C, 0xAE00};
    // The assignment copies, so the edits to `source` below and its destruction leave the buffer's
    // codes as they were.
    buffer.CommittedCodes = source;
    source[0] = 0xAC00;
    source.push_back(32);
  }
  EXPECT_THAT(Snapshot(buffer), ElementsAre(0xD55C, 0xAE00, 0));
}

TEST(KeyboardBuffer, NewAndClearedBuffersAreEmptyWithNoComposition) {
  TKeyboard buffer;
  EXPECT_THAT(Snapshot(buffer), ElementsAre(0));
  EXPECT_THAT(buffer.PendingKeys, Each(0));
  EXPECT_EQ(buffer.PendingCount, 0);

  buffer.CommittedCodes = {0xD55C, 0xAE00};
  buffer.PendingKeys = {1, 2, 3, 4, 5};
  buffer.PendingCount = 5;
  buffer.ComposingCode = 0xD55C;
  // Clear must reset all four parts: committed codes, pending keys, pending count and the
  // composing code shown by the snapshot's trailing 0.
  buffer.Clear();
  EXPECT_THAT(Snapshot(buffer), ElementsAre(0));
  EXPECT_THAT(buffer.PendingKeys, Each(0));
  EXPECT_EQ(buffer.PendingCount, 0);
}

}  // namespace
}  // namespace sorane
