// The clipboard object over the in-memory clipboard: nesting by count, one
// emptying per opening, text copied with its zero, and a clipboard held
// elsewhere.
#include "framework/clipboard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/memory_clipboard.h"

namespace sorane {
namespace {

using Format = MemoryClipboard::Format;
using ::testing::ElementsAre;

const Format kFormerContent{CF_TEXT, {'o', 'l', 'd', 0}};

class ClipboardTest : public ::testing::Test {
 protected:
  ClipboardTest() {
    // Content another program left there.
    system_.Open();
    system_.Place(kFormerContent.format, kFormerContent.bytes);
    system_.Close();
  }

  MemoryClipboard system_;
  TClipboard clipboard_{system_};
};

TEST_F(ClipboardTest, SetTextBufReplacesTheContentWithTheTextAndItsZero) {
  std::string text = "abc";
  clipboard_.SetTextBuf(text.c_str());
  text[0] = 'x';  // the clipboard holds its own copy
  EXPECT_THAT(system_.Formats(), ElementsAre(Format{CF_TEXT, {'a', 'b', 'c', 0}}));
  EXPECT_FALSE(system_.IsOpen());
  EXPECT_FALSE(clipboard_.IsOpen());

  clipboard_.SetTextBuf("");
  EXPECT_THAT(system_.Formats(), ElementsAre(Format{CF_TEXT, {0}}));
}

TEST_F(ClipboardTest, OpenAndCloseNestAndOneOpeningEmptiesOnce) {
  clipboard_.Open();
  clipboard_.Open();
  clipboard_.SetTextBuf("a");
  clipboard_.SetAsHandle(CF_UNICODETEXT, {'a', 0, 0, 0});
  clipboard_.Close();
  EXPECT_TRUE(system_.IsOpen()) << "an inner Close keeps the clipboard";
  clipboard_.SetAsHandle(7, {1});
  clipboard_.Close();
  EXPECT_FALSE(system_.IsOpen());
  EXPECT_THAT(system_.Formats(),
              ElementsAre(Format{CF_TEXT, {'a', 0}}, Format{CF_UNICODETEXT, {'a', 0, 0, 0}},
                          Format{7, {1}}));

  clipboard_.Close();  // not open: nothing happens
  clipboard_.SetAsHandle(CF_UNICODETEXT, {'b', 0, 0, 0});
  EXPECT_THAT(system_.Formats(), ElementsAre(Format{CF_UNICODETEXT, {'b', 0, 0, 0}}))
      << "a new opening empties again";
}

TEST_F(ClipboardTest, AClipboardHeldElsewhereRaisesAndKeepsItsContent) {
  system_.SetHeldElsewhere(true);
  try {
    clipboard_.Open();
    FAIL() << "no error";
  } catch (const ClipboardOpenError& error) {
    EXPECT_STREQ(error.what(), "クリップボードを開くことができません");
  }
  EXPECT_THROW(clipboard_.SetTextBuf("new"), ClipboardOpenError);
  EXPECT_FALSE(clipboard_.IsOpen());
  EXPECT_THAT(system_.Formats(), ElementsAre(kFormerContent));

  system_.SetHeldElsewhere(false);
  clipboard_.Open();  // the failed attempts left no count behind
  clipboard_.Close();
  EXPECT_FALSE(system_.IsOpen());
}

TEST_F(ClipboardTest, AnErrorInsideAnOpeningStillClosesTheClipboard) {
  try {
    const ClipboardOpening opening(clipboard_);
    clipboard_.SetTextBuf("a");
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(clipboard_.IsOpen());
  EXPECT_FALSE(system_.IsOpen());
}

}  // namespace
}  // namespace sorane
