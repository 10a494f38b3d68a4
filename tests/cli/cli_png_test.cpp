// sorane-cli --png: the real binary writes the main window's picture of each
// name; the pictures are read back with Qt's PNG reader and compared pixel
// for pixel with a drawing of the codes the same run printed.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"
#include "run_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;
using sorane::testing::RunProcess;

namespace {

const std::string kCli = SORANE_CLI;

class CliPng : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  sorane::testing::ScratchDir scratch_;
  const std::filesystem::path dir_ = scratch_.path();
};

sorane::CodeList ParseCodes(const std::string& line) {
  sorane::CodeList codes;
  std::istringstream in(line);
  for (std::int32_t code; in >> code;) codes.push_back(code);
  return codes;
}

// The main window's drawing of `codes` as ARGB pixels, white transparent, on
// a screen of device pixel ratio `scale`.
std::vector<QRgb> Expected(const sorane::CodeList& codes, int scale = 1) {
  const sorane::Bitmap picture =
      sorane::DrawHangul(codes, sorane::BuiltInGlyphSet(scale), sorane::kResultImageWidth,
                         sorane::kResultImageHeight, scale);
  std::vector<QRgb> pixels;
  for (const sorane::Color color : picture.Pixels()) {
    pixels.push_back(color == sorane::kWhite ? qRgba(255, 255, 255, 0) : color);
  }
  return pixels;
}

std::vector<QRgb> PixelsOf(const std::string& path, int scale = 1) {
  const QImage image = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(image.width(), sorane::kResultImageWidth * scale) << path;
  EXPECT_EQ(image.height(), 24 * scale) << path;
  std::vector<QRgb> pixels;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
  }
  return pixels;
}

int InkedPixels(const std::vector<QRgb>& pixels) {
  return static_cast<int>(
      std::count_if(pixels.begin(), pixels.end(), [](QRgb p) { return p == qRgba(0, 0, 0, 255); }));
}

TEST_F(CliPng, OneNameGivesTheWindowsPictureWithWhiteTransparent) {
  const auto result =
      RunProcess(kCli, {"--format", "codes", "--png", Path("name.png"), "やまだ たろう"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  const auto pixels = PixelsOf(Path("name.png"));
  EXPECT_EQ(pixels, Expected(ParseCodes(result.out)));
  EXPECT_GT(InkedPixels(pixels), 100);
  EXPECT_EQ(qAlpha(pixels[std::size_t{23} * sorane::kResultImageWidth]),
            0);  // bottom-left: transparent
}

// --scale 2: the picture a screen of device pixel ratio 2 shows, drawn from
// the glyph set of twice the size, for every name of a pattern.
TEST_F(CliPng, ScaleTwoDrawsFromTheDoubleSet) {
  for (const std::vector<std::string>& scale :
       {std::vector<std::string>{"--scale", "2"}, std::vector<std::string>{"--scale=2"}}) {
    std::vector<std::string> args = {"--format", "codes", "--png", Path("big{n}.png")};
    args.insert(args.begin(), scale.begin(), scale.end());
    args.insert(args.end(), {"やまだ たろう", "すずき"});
    const auto result = RunProcess(kCli, args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    std::istringstream lines(result.out);
    for (const char* file : {"big1.png", "big2.png"}) {
      std::string line;
      std::getline(lines, line);
      const auto pixels = PixelsOf(Path(file), 2);
      EXPECT_EQ(pixels, Expected(ParseCodes(line), 2)) << file;
      EXPECT_GT(InkedPixels(pixels), 200) << file;
    }
  }
  // --scale 1 is the default picture.
  const auto one =
      RunProcess(kCli, {"--format", "codes", "--scale", "1", "--png", Path("one.png"), "やまだ"});
  ASSERT_EQ(one.exit_code, 0) << one.err;
  EXPECT_EQ(PixelsOf(Path("one.png")), Expected(ParseCodes(one.out)));
}

TEST_F(CliPng, APatternNumbersTheNamesInOrder) {
  const std::string pattern = Path("n{n}-{n}.png");
  const auto args = RunProcess(kCli, {"--format=codes", "--png=" + pattern, "さとう", "すずき"});
  ASSERT_EQ(args.exit_code, 0) << args.err;
  std::istringstream lines(args.out);
  for (const char* file : {"n1-1.png", "n2-2.png"}) {
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(PixelsOf(Path(file)), Expected(ParseCodes(line))) << file;
  }

  // From standard input the number is the line number; a failing name gets
  // no picture and the others still do.
  const auto input = RunProcess(kCli, {"--png", Path("in{n}.png")}, "たなか\nゅう\n\n");
  EXPECT_EQ(input.exit_code, 1);
  EXPECT_TRUE(fs::exists(Path("in1.png")));
  EXPECT_FALSE(fs::exists(Path("in2.png")));
  EXPECT_EQ(PixelsOf(Path("in3.png")), Expected({}));  // an empty line: a blank picture
}

TEST_F(CliPng, SeveralNamesNeedAPattern) {
  const auto args = RunProcess(kCli, {"--png", Path("one.png"), "さとう", "すずき"});
  EXPECT_EQ(args.exit_code, 2);
  EXPECT_NE(args.err.find("{n} を入れてください"), std::string::npos) << args.err;
  EXPECT_EQ(args.out, "");

  const auto input = RunProcess(kCli, {"--png", Path("one.png")}, "さとう\nすずき\n");
  EXPECT_EQ(input.exit_code, 2);
  EXPECT_NE(input.err.find("{n} を入れてください"), std::string::npos) << input.err;
  EXPECT_EQ(input.out, "사토우\n");  // the first name was done before the second came
  EXPECT_TRUE(fs::exists(Path("one.png")));
}

TEST_F(CliPng, UsageAndWriteErrors) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--png"}, {"--png=", "さとう"}}) {
    const auto result = RunProcess(kCli, args);
    EXPECT_EQ(result.exit_code, 2) << args.front();
    EXPECT_NE(result.err.find("--png にはファイル名が必要です"), std::string::npos) << result.err;
  }

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--png", Path("x.png"), "--scale"},
        {"--scale", "3", "--png", Path("x.png"), "さとう"},
        {"--scale=", "さとう"},
        {"--scale=0.5", "さとう"}}) {
    const auto result = RunProcess(kCli, args);
    EXPECT_EQ(result.exit_code, 2) << args.front();
    EXPECT_NE(result.err.find("--scale には 1 か 2 を指定してください"), std::string::npos)
        << result.err;
    EXPECT_EQ(result.out, "");
  }
  EXPECT_FALSE(fs::exists(Path("x.png")));

  // Each failure says the system's reason: a folder that is not there, a
  // device that takes no byte, a folder in the file's place, a name longer
  // than the system allows.
  std::setlocale(LC_MESSAGES, "");  // the reasons in the language the program uses
  const struct {
    std::string path;
    int error;
  } unwritable[] = {
      {Path("missing/name.png"), ENOENT},
      {"/dev/full", ENOSPC},
      {".", EISDIR},
      {Path(std::string(300, 'n') + ".png"), ENAMETOOLONG},
  };
  for (const auto& c : unwritable) {
    const auto result = RunProcess(kCli, {"--png", c.path, "さとう"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "사토우\n");
    EXPECT_EQ(result.err, "sorane-cli: ファイル " + c.path +
                              " を作成できません: " + std::strerror(c.error) + "\n");
  }
}

// A disk that fills up while the picture is written: the error is reported
// and no partial file stays behind to pass for a picture.
TEST_F(CliPng, AFullDiskLeavesNoPartialFile) {
  const fs::path disk = dir_ / "disk";
  fs::create_directory(disk);
  const std::string mount = "mount -t tmpfs -o size=4k tmpfs '" + disk.string() + "'";
  if (std::system((mount + " 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "this machine allows no tmpfs mount";
  }
  // Fill all but a few bytes: the picture's first write may pass, a later
  // one or the close fails.
  std::system(("head -c 4000 /dev/zero > '" + (disk / "fill").string() + "' 2>/dev/null").c_str());
  const fs::path picture = disk / "name.png";
  const auto result = RunProcess(kCli, {"--png", picture.string(), "さとう"});
  const bool left = fs::exists(picture);
  std::system(("umount '" + disk.string() + "'").c_str());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_TRUE(
      result.err.starts_with("sorane-cli: ファイル " + picture.string() + " を作成できません: "))
      << result.err;
  EXPECT_FALSE(left);
}

}  // namespace
