// Reading data files: only regular files are read, runaway sizes are refused
// before they cost memory, and what is not there is told apart from what
// cannot be looked at.
#include "core/io/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/io/error.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) const {
    return scratch_.Write(name, bytes);
  }

  sorane::testing::ScratchDir scratch_;
  const fs::path dir_ = scratch_.path();
};

TEST_F(DataFileTest, ReadsRegularFilesAndLinksToThem) {
  const fs::path file = Write("data", "0123456789");
  fs::create_symlink(file, dir_ / "link");
  EXPECT_EQ(ReadWholeFile(file, 10), "0123456789");
  EXPECT_EQ(ReadWholeFile(dir_ / "link", 100), "0123456789");
  EXPECT_EQ(ReadFileStart(dir_ / "link", 4), "0123");
  EXPECT_EQ(ReadWholeFile(Write("empty", ""), 0), "");
}

// What stands where a data file should be, and how each is treated: nothing
// there is quiet; everything else that is not a regular file is refused with
// a message, never read (a device or FIFO could block, or never end).
TEST_F(DataFileTest, RefusesWhatIsNotARegularFile) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero");
  fs::create_symlink("/dev/urandom", dir_ / "urandom");
  fs::create_symlink(dir_ / "loop_b", dir_ / "loop_a");
  fs::create_symlink(dir_ / "loop_a", dir_ / "loop_b");
  fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  fs::create_directory(dir_ / "folder");

  for (const char* name : {"fifo", "zero", "urandom"}) {
    const fs::path path = dir_ / name;
    EXPECT_TRUE(IsExistingFile(path)) << name;
    try {
      ReadWholeFile(path, 1 << 20);
      ADD_FAILURE() << "read " << name;
    } catch (const FileNotRegularError& error) {
      EXPECT_EQ(std::string(error.what()),
                "ファイル " + path.string() + " は通常のファイルではありません");
    }
    EXPECT_THROW(ReadFileStart(path, 24), FileNotRegularError) << name;
  }
  // A link loop is looked at, not taken for a missing file, so it is reported.
  EXPECT_TRUE(IsExistingFile(dir_ / "loop_a"));
  EXPECT_THROW(ReadWholeFile(dir_ / "loop_a", 100), FileOpenError);
  EXPECT_FALSE(IsExistingFile(dir_ / "dangling"));
  EXPECT_FALSE(IsExistingFile(dir_ / "folder"));
  EXPECT_FALSE(IsExistingFile(dir_ / "missing"));
}

TEST_F(DataFileTest, RefusesAFileOverItsBoundUnread) {
  const fs::path path = Write("big", "");
  // Sparse: the size is there without the disk space.
  fs::resize_file(path, (std::size_t{1} << 40) + 1);
  try {
    ReadWholeFile(path, 1 << 20);
    FAIL() << "read a file over its bound";
  } catch (const FileTooLargeError& error) {
    EXPECT_EQ(std::string(error.what()),
              "ファイル " + path.string() + " は大きすぎます (1048576 バイトまで)");
  }
  EXPECT_EQ(ReadWholeFile(Write("exact", "12345"), 5), "12345");
  EXPECT_THROW(ReadWholeFile(Write("one_over", "123456"), 5), FileTooLargeError);
}

}  // namespace
}  // namespace sorane
