#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "core/io/error.h"
#include "gui/error_box.h"

namespace sorane::gui {
namespace {

template <typename Exception>
QString MessageOf(Exception error) {
  return ErrorMessage(std::make_exception_ptr(error));
}

TEST(ErrorMessage, SaysWhatWentWrongWheneverItCan) {
  EXPECT_EQ(MessageOf(FileMissingError("/x/sok.dll")), "ファイル /x/sok.dll が見つかりません");
  EXPECT_EQ(MessageOf(std::bad_alloc()), "メモリが不足しています");
  EXPECT_EQ(MessageOf(std::runtime_error("ICU has no converter")), "ICU has no converter");
  EXPECT_EQ(MessageOf(42), "");
}

}  // namespace
}  // namespace sorane::gui
