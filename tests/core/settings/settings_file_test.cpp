// The settings block in hansok.dat: its byte layout, files of other sizes,
// values kept as they were read, and saves that fail without harm.
#include "core/settings/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/io/error.h"
#include "core/settings/block_file.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

// Six little-endian words: 0x11223344, copy pattern 7, clear on copy 2,
// paste pattern 1, clear on paste 1, -2.
const std::string kStored(
    "\x44\x33\x22\x11"
    "\x07\x00\x00\x00"
    "\x02\x00\x00\x00"
    "\x01\x00\x00\x00"
    "\x01\x00\x00\x00"
    "\xFE\xFF\xFF\xFF",
    24);
const SettingsBlock kStoredBlock{0x11223344, {7, 2, 1, 1}, -2};

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = dir_ / SettingsFile::kFileName; }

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
  const std::filesystem::path dir_ = scratch_.path();
  fs::path path_;
};

TEST(SettingsBlock, IsLittleEndianWordsInFieldOrder) {
  const SettingsBytes bytes = ToFileBytes(kStoredBlock);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kStored);
  EXPECT_EQ(FromFileBytes(bytes), kStoredBlock);
}

TEST_F(SettingsFileTest, LoadsFilesOfAnySize) {
  const struct {
    const char* what;
    std::string bytes;
    SettingsBlock block;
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
    SettingsBlock block{9, {9, 9, 9, 9}, 9};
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
    SettingsBlock block;
    file.Load(block);
    EXPECT_TRUE(file.Save(block));
    EXPECT_EQ(ReadFile(), c.saved) << c.stored.size() << " bytes";
  }

  // The dialog changed the copy settings: the reserved words stay.
  WriteFile(kStored);
  SettingsFile file(path_);
  SettingsBlock block;
  file.Load(block);
  block.patterns.copy_pattern = kHexReferences;
  block.patterns.clear_on_copy = 1;
  file.Save(block);
  EXPECT_EQ(ReadFile(),
            kStored.substr(0, 4) + std::string("\3\0\0\0\1\0\0\0", 8) + kStored.substr(12));
}

TEST_F(SettingsFileTest, NoFileMeansZerosAndIsCreatedAtSave) {
  SettingsBlock block{9, {9, 9, 9, 9}, 9};
  std::uint8_t raw[24];
  EXPECT_FALSE(ReadBlockFile(path_, raw));
  SettingsFile file(path_);
  file.Load(block);
  EXPECT_EQ(block, SettingsBlock{});
  EXPECT_TRUE(file.Save(block));
  EXPECT_EQ(ReadFile(), std::string(24, '\0'));
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
}

TEST_F(SettingsFileTest, AFileThatCannotBeOpenedIsReportedAndNeverOverwritten) {
  sorane::testing::BindUnixSocket(path_);
  SettingsFile file(path_);
  SettingsBlock block{9, {9, 9, 9, 9}, 9};
  try {
    file.Load(block);
    FAIL() << "no error";
  } catch (const FileOpenError& error) {
    EXPECT_EQ(std::string(error.what()), "ファイル " + path_.string() + " は開けません");
  }
  EXPECT_EQ(block, SettingsBlock{});
  EXPECT_FALSE(file.Save(block));
  EXPECT_TRUE(fs::is_socket(path_));
}

TEST_F(SettingsFileTest, NothingIsSavedWhenNothingWasLoaded) {
  WriteFile(kStored);
  SettingsFile file(path_);
  EXPECT_FALSE(file.Save(SettingsBlock{}));
  EXPECT_EQ(ReadFile(), kStored);
}

// A save that cannot replace the file raises the creation error once and
// leaves the folder as it was.
TEST_F(SettingsFileTest, AFailedSaveLeavesTheExistingFileAsItWas) {
  const auto expect_create_error = [](SettingsFile& file, const fs::path& path) {
    try {
      file.Save(SettingsBlock{});
      ADD_FAILURE() << "no error for " << path;
    } catch (const FileCreateError& error) {
      EXPECT_EQ(std::string(error.what()), "ファイル " + path.string() + " を作成できません");
    }
  };

  // A read-only file.
  WriteFile(kStored);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SettingsFile read_only(path_);
  SettingsBlock block;
  read_only.Load(block);
  expect_create_error(read_only, path_);
  EXPECT_EQ(ReadFile(), kStored);
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
  fs::remove(path_);

  // A directory where the file should be: no file to load, none can be made.
  fs::create_directory(path_);
  SettingsFile directory(path_);
  directory.Load(block);
  EXPECT_EQ(block, SettingsBlock{});
  expect_create_error(directory, path_);
  EXPECT_TRUE(fs::is_empty(path_));
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
  fs::remove(path_);

  // A folder that is a file.
  WriteFile(kStored);
  const fs::path inside_file = path_ / SettingsFile::kFileName;
  SettingsFile no_folder(inside_file);
  no_folder.Load(block);
  expect_create_error(no_folder, inside_file);
  EXPECT_EQ(ReadFile(), kStored);
}

// Runs `save` as a user who cannot write into the folder `dir` but owns the
// file `path` in it: as such a user when already one, otherwise (as root,
// whom permissions do not stop) in a child that gives up root. True when the
// save succeeded.
bool SaveAsUserOfReadOnlyFolder(const fs::path& dir, const fs::path& path,
                                const std::function<void()>& save) {
  constexpr uid_t kNobody = 65534;
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const auto saved = [&save] {
    try {
      save();
      return true;
    } catch (const FileCreateError&) {
      return false;
    }
  };
  if (::geteuid() != 0) return saved();
  if (::chown(path.c_str(), kNobody, kNobody) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    const bool ok = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && saved();
    ::_exit(ok ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder that takes no new file still gets its writable settings file
// updated, in place: the whole 24 bytes, nothing left beside it.
TEST_F(SettingsFileTest, AReadOnlyFolderHasItsWritableFileOverwrittenInPlace) {
  WriteFile(kStored + "tail..");
  SettingsFile file(path_);
  SettingsBlock block;
  file.Load(block);
  block.patterns.copy_pattern = kEucKrText;
  EXPECT_TRUE(SaveAsUserOfReadOnlyFolder(dir_, path_, [&] { file.Save(block); }));
  EXPECT_EQ(ReadFile(), kStored.substr(0, 4) + std::string("\1\0\0\0", 4) + kStored.substr(8));
  EXPECT_THAT(FolderEntries(), ::testing::ElementsAre(SettingsFile::kFileName));
  fs::permissions(dir_, fs::perms::owner_all);
}

// Only a regular file is ever written. Whatever else stands at the path, or
// at the end of its links, raises the creation error and stays as it was.
TEST_F(SettingsFileTest, WritesOnlyToARegularFile) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  sorane::testing::BindUnixSocket(dir_ / "socket");
  // A device node of our own, so that a fault could only harm the scratch
  // folder; creating one needs a privilege not every machine grants.
  const bool have_device = ::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  std::ofstream(dir_ / "regular", std::ios::binary) << kStored;

  struct Case {
    const char* what;
    fs::path path;
    fs::path stays;  // what must be left untouched
  };
  std::vector<Case> cases = {
      {"a FIFO", dir_ / "fifo", dir_ / "fifo"},
      {"a socket", dir_ / "socket", dir_ / "socket"},
      {"a link to a FIFO", dir_ / "to_fifo", dir_ / "fifo"},
      {"a dangling link", dir_ / "dangling", dir_ / "dangling"},
      {"a link loop", dir_ / "loop_a", dir_ / "loop_b"},
  };
  fs::create_symlink(dir_ / "fifo", dir_ / "to_fifo");
  fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
  fs::create_symlink(dir_ / "loop_b", dir_ / "loop_a");
  fs::create_symlink(dir_ / "loop_a", dir_ / "loop_b");
  if (have_device) {
    fs::create_symlink(dir_ / "null", dir_ / "to_null");
    cases.push_back({"a device", dir_ / "null", dir_ / "null"});
    cases.push_back({"a link to a device", dir_ / "to_null", dir_ / "null"});
  }
  for (const Case& c : cases) {
    const auto before = fs::symlink_status(c.stays).type();
    const auto entries = FolderEntries().size();
    try {
      WriteBlockFile(c.path, Bytes(kStored));
      ADD_FAILURE() << "wrote to " << c.what;
    } catch (const FileCreateError& error) {
      EXPECT_EQ(std::string(error.what()), "ファイル " + c.path.string() + " を作成できません");
    }
    EXPECT_EQ(fs::symlink_status(c.stays).type(), before) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << c.what;
    EXPECT_EQ(FolderEntries().size(), entries) << c.what;
  }

  // A link to a regular file updates that file and stays a link.
  fs::create_symlink(dir_ / "regular", dir_ / "to_regular");
  WriteBlockFile(dir_ / "to_regular", Bytes(std::string(24, 'x')));
  EXPECT_TRUE(fs::is_symlink(dir_ / "to_regular"));
  std::ifstream in(dir_ / "regular", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(24, 'x'));
}

// A save that died before its rename left "<name>.new-<pid>"; the next save
// removes such files of processes that are gone, and nothing else.
TEST_F(SettingsFileTest, RemovesTheTemporaryFilesOfDeadSaves) {
  const pid_t dead = ::fork();
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string name = SettingsFile::kFileName;
  const std::string stale = name + ".new-" + std::to_string(dead);
  const std::vector<std::string> kept = {
      name + ".new-" + std::to_string(::getppid()),  // a live process: its save in progress
      name + ".new-" + std::to_string(dead) + "x",   // not our naming
      name + ".new-0" + std::to_string(dead),
      "other.dat.new-" + std::to_string(dead),
  };
  for (const std::string& file : kept) std::ofstream(dir_ / file) << "partial";
  std::ofstream(dir_ / stale) << "partial";

  WriteFile(kStored);
  SettingsFile file(path_);
  SettingsBlock block;
  file.Load(block);
  EXPECT_TRUE(file.Save(block));
  std::vector<std::string> expected = kept;
  expected.push_back(name);
  EXPECT_THAT(FolderEntries(), ::testing::UnorderedElementsAreArray(expected));
}

}  // namespace
}  // namespace sorane
