// Where hansok.dat lives: beside a portable copy of the program, per user for
// an installed one, and the XDG rules for the per-user folder.
#include "core/settings/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_dir.h"

namespace sorane {
namespace {

namespace fs = std::filesystem;

class SettingsLocationTest : public ::testing::Test {
 protected:
  SettingsLocationTest() {
    fs::create_directory(program_);
    fs::create_directory(home_);
  }

  SettingsPlaces Places() const {
    SettingsPlaces places;
    places.executable_folder = program_.string() + "/";
    places.installed_folder = "/usr/lib/sorane";
    places.xdg_config_home = nullptr;
    places.home = home_.c_str();
    return places;
  }
  fs::path Beside() const { return program_ / "hansok.dat"; }
  fs::path PerUser() const { return home_ / ".config/sorane/hansok.dat"; }

  sorane::testing::ScratchDir scratch_;
  const fs::path program_ = scratch_ / "program";
  const fs::path home_ = scratch_ / "home";
};

TEST_F(SettingsLocationTest, APortableCopyKeepsItsSettingsBesideItself) {
  // A writable folder, with or without a file yet.
  EXPECT_EQ(ChooseSettingsPath(Places()), Beside());
  std::ofstream(Beside()) << "settings";
  EXPECT_EQ(ChooseSettingsPath(Places()), Beside());

  // A file that is already there stays in use even when the folder is
  // read-only: whether it can be written is for the save to tell.
  fs::permissions(program_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ChooseSettingsPath(Places()), Beside());
}

TEST_F(SettingsLocationTest, AFolderThatCannotTakeTheFileSendsItToTheUser) {
  SettingsPlaces places = Places();
  places.executable_folder = program_ / "missing";
  EXPECT_EQ(ChooseSettingsPath(places), PerUser());

  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  fs::permissions(program_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(ChooseSettingsPath(Places()), PerUser());
}

TEST_F(SettingsLocationTest, TheInstalledFolderIsNeverUsedEvenWhenWritable) {
  std::ofstream(Beside()) << "settings";
  for (const std::string& installed :
       {program_.string(), program_.string() + "/", program_.string() + "/./"}) {
    SettingsPlaces places = Places();
    places.installed_folder = installed;
    EXPECT_EQ(ChooseSettingsPath(places), PerUser()) << installed;
  }
}

TEST_F(SettingsLocationTest, PerUserFolderFollowsXdgConfigHome) {
  const std::string config = (scratch_ / "config").string();
  const struct {
    const char* what;
    const char* xdg_config_home;
    const char* home;
    fs::path expected;
  } cases[] = {
      {"absolute XDG_CONFIG_HOME", config.c_str(), home_.c_str(),
       fs::path(config) / "sorane/hansok.dat"},
      {"unset", nullptr, home_.c_str(), PerUser()},
      {"empty", "", home_.c_str(), PerUser()},
      {"relative: ignored", "config", home_.c_str(), PerUser()},
      {"no home either: beside the executable", nullptr, nullptr, program_ / "missing/hansok.dat"},
      {"relative home", nullptr, "home", program_ / "missing/hansok.dat"},
  };
  for (const auto& c : cases) {
    SettingsPlaces places = Places();
    places.executable_folder = program_ / "missing";
    places.xdg_config_home = c.xdg_config_home;
    places.home = c.home;
    EXPECT_EQ(ChooseSettingsPath(places), c.expected) << c.what;
  }
}

TEST_F(SettingsLocationTest, CreatesTheMissingFoldersPrivateToTheUser) {
  const fs::path settings = home_ / ".config/sorane/hansok.dat";
  CreateSettingsFolder(settings);
  for (const fs::path& folder : {home_ / ".config", home_ / ".config/sorane"}) {
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0) << folder;
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
  }
  EXPECT_FALSE(fs::exists(settings));

  // Existing folders are left as they are; a file in the way is the save's
  // to report.
  fs::permissions(home_ / ".config", fs::perms::owner_all | fs::perms::group_read);
  CreateSettingsFolder(settings);
  EXPECT_EQ(fs::status(home_ / ".config").permissions(),
            fs::perms::owner_all | fs::perms::group_read);
  std::ofstream(scratch_ / "file") << "x";
  CreateSettingsFolder(scratch_ / "file/sorane/hansok.dat");
  EXPECT_TRUE(fs::is_regular_file(scratch_ / "file"));
}

}  // namespace
}  // namespace sorane
