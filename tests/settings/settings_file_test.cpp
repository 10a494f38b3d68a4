// The settings block in hansok.dat: its byte layout, files of other sizes,
// values kept as they were read, and saves that fail without harm.
#include "settings/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "framework/error.h"
#include "run_process.h"
#include "scratch_dir.h"
#include "settings/common_saver.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

// Six little-endian words: 0x11223344, CopyPattern 7, ClearOnCopy 2,
// PastePattern 1, ClearOnPaste 1, -2.
const std::string kStored(
    "\x44\x33\x22\x11"
    "\x07\x00\x00\x00"
    "\x02\x00\x00\x00"
    "\x01\x00\x00\x00"
    "\x01\x00\x00\x00"
    "\xFE\xFF\xFF\xFF",
    24);
// The same values as kStored, so each test can compare either bytes or fields.
const TSettingsBlock kStoredBlock{0x11223344, {7, 2, 1, 1}, -2};

class SettingsFileTest : public ::testing::Test {
 protected:
  // Each test gets its own scratch folder, so the settings file always starts absent.
  void SetUp() override { path_ = dir_ / SettingsFile::kFileName; }

  // The stream truncates, so each call replaces the whole file.
  void WriteFile(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string ReadFile() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Everything in the folder, so that a save that failed can be seen to
  // have left nothing behind.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  sorane::testing::ScratchDir scratch_;
  // Relies on scratch_ being declared first: members are built in declaration order, so the folder
  // exists before its path is taken.
  const std::filesystem::path dir_ = scratch_.path();
  fs::path path_;
};

TEST(SettingsBlock, IsLittleEndianWordsInFieldOrder) {
  const SettingsBytes bytes = ToFileBytes(kStoredBlock);
  // ToFileBytes and FromFileBytes must be exact inverses of each other.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kStored);
  EXPECT_EQ(FromFileBytes(bytes), kStoredBlock);
}

TEST_F(SettingsFileTest, LoadsFilesOfAnySize) {
  const struct {
    const char* what;
    std::string bytes;
    TSettingsBlock block;
  } cases[] = {
      {"24 bytes", kStored, kStoredBlock},
      {"10 bytes: the rest is zero", kStored.substr(0, 10), {0x11223344, {7, 2, 0, 0}, 0}},
      {"10 bytes reaching the low half of ClearOnCopy",
       std::string("\1\0\0\0\3\0\0\0\xFF\xFF", 10),
       {1, {3, 0xFFFF, 0, 0}, 0}},
      {"30 bytes: the first 24 count", kStored + "tail..", kStoredBlock},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    WriteFile(c.bytes);
    SettingsFile file(path_);
    // Starting from nines shows that Load overwrites every field, including those past a short
    // file's end.
    TSettingsBlock block{9, {9, 9, 9, 9}, 9};
    file.Load(block);
    EXPECT_EQ(block, c.block) << c.what;
  }
}

TEST_F(SettingsFileTest, WritesBackExactly24BytesWithEveryValueKept) {
  const struct {
    std::string stored;
    std::string saved;
  } cases[] = {
      {kStored, kStored},
      {kStored.substr(0, 10), kStored.substr(0, 10) + std::string(14, '\0')},
      {kStored + "tail..", kStored},
  };
  for (const auto& c : cases) {
    WriteFile(c.stored);
    SettingsFile file(path_);
    TSettingsBlock block;
    file.Load(block);
    EXPECT_TRUE(file.Save(block));
    EXPECT_EQ(ReadFile(), c.saved) << c.stored.size() << " bytes";
  }

  // The dialog changed the copy settings: the reserved words stay.
  WriteFile(kStored);
  SettingsFile file(path_);
  TSettingsBlock block;
  file.Load(block);
  block.Patterns.CopyPattern = tpHexRef;
  block.Patterns.ClearOnCopy = 1;
  file.Save(block);
  EXPECT_EQ(ReadFile(),
            kStored.substr(0, 4) + std::string("\3\0\0\0\1\0\0\0", 8) + kStored.substr(12));
}

TEST_F(SettingsFileTest, NoFileMeansZerosAndIsCreatedAtSave) {
  TSettingsBlock block{9, {9, 9, 9, 9}, 9};
  std::uint8_t raw[24];
  // TCommonSaver::Load reports a missing file as -1 instead of throwing, which SettingsFile turns
  // into an all-zero block.
  EXPECT_EQ(TCommonSaver::Load(path_, raw, sizeof raw), -1);
  SettingsFile file(path_);
  file.Load(block);
  EXPECT_EQ(block, TSettingsBlock{});
  EXPECT_TRUE(file.Save(block));
  EXPECT_EQ(ReadFile(), std::string(24, '\0'));
  // Only the settings file exists afterwards, so Save left no other file beside it.
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
}

TEST_F(SettingsFileTest, AFileThatCannotBeOpenedIsReportedAndNeverOverwritten) {
  // A socket sits at the path, so opening it as a file fails.
  sorane::testing::BindUnixSocket(path_);
  SettingsFile file(path_);
  TSettingsBlock block{9, {9, 9, 9, 9}, 9};
  try {
    file.Load(block);
    FAIL() << "no error";
  } catch (const FileOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "ファイル " + path_.string() + " は開けません");
  }
  // Even though Load threw, the block was already reset to zeros.
  EXPECT_EQ(block, TSettingsBlock{});
  // After a failed load, Save returns false without touching the path, and the socket is still
  // there.
  EXPECT_FALSE(file.Save(block));
  EXPECT_TRUE(fs::is_socket(path_));
}

TEST_F(SettingsFileTest, NothingIsSavedWhenNothingWasLoaded) {
  WriteFile(kStored);
  SettingsFile file(path_);
  // Save refuses unless Load ran first, so the stored bytes survive unchanged.
  EXPECT_FALSE(file.Save(TSettingsBlock{}));
  EXPECT_EQ(ReadFile(), kStored);
}

// A save that cannot replace the file raises the creation error once and
// leaves the folder as it was.
TEST_F(SettingsFileTest, AFailedSaveLeavesTheExistingFileAsItWas) {
  const auto expect_create_error = [](SettingsFile& file, const fs::path& path) {
    try {
      file.Save(TSettingsBlock{});
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileCreateError& error) {
      EXPECT_EQ(std::string(error.what()), "ファイル " + path.string() + " を作成できません");
    }
  };

  // A read-only file.
  WriteFile(kStored);
  // The file is made read-only, so it cannot be replaced.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SettingsFile read_only(path_);
  TSettingsBlock block;
  read_only.Load(block);
  expect_create_error(read_only, path_);
  EXPECT_EQ(ReadFile(), kStored);
  // A failed save must leave no extra entry in the folder.
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
  fs::remove(path_);

  // A directory where the file should be: no file to load, none can be made.
  fs::create_directory(path_);
  SettingsFile directory(path_);
  directory.Load(block);
  EXPECT_EQ(block, TSettingsBlock{});
  expect_create_error(directory, path_);
  // The directory stays empty, so the failed save wrote nothing inside it.
  EXPECT_TRUE(fs::is_empty(path_));
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
  fs::remove(path_);

  // A folder that is a file.
  WriteFile(kStored);
  // Its parent is a regular file, so no file can be created under it.
  const fs::path inside_file = path_ / SettingsFile::kFileName;
  SettingsFile no_folder(inside_file);
  no_folder.Load(block);
  expect_create_error(no_folder, inside_file);
  EXPECT_EQ(ReadFile(), kStored);
}

TEST_F(SettingsFileTest, AReadOnlyFolderKeepsItsFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  WriteFile(kStored);
  // Without write permission on the folder, no file can be created or renamed there. The
  // ScratchDir destructor gives the permission back so the folder can be removed.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  SettingsFile file(path_);
  TSettingsBlock block;
  file.Load(block);
  EXPECT_THROW(file.Save(block), FileCreateError);
  EXPECT_EQ(ReadFile(), kStored);
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
}

}  // namespace
}  // namespace sorane
