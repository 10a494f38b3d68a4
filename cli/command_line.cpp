#include "cli/command_line.h"

#include "cli/png_output.h"

namespace sorane::cli {

const char* const kHelpText =
    "使い方: sorane-cli [--official] [--format 形式] [--png ファイル] [名前…]\n"
    "\n"
    "ひらがなの名前（姓と名の間に空白）をハングルに変換します。\n"
    "名前を指定しないときは標準入力から1行に1つずつ読み（UTF-8、改行は CR LF・LF・CR）、\n"
    "入力1行につき出力を1行書きます。かな辞書は実行ファイルと同じフォルダの\n"
    "sok.dll、EUC-KR の表は euc2uni.dll です。\n"
    "\n"
    "  --official        韓国の公式表記（長音を書かない: さとう → 사토）で変換。\n"
    "                    カタカナ・ローマ字（Ōno, Ohno など）も読む。\n"
    "                    名前辞書は実行ファイルと同じフォルダの names.dat\n"
    "  --format unicode  ハングルを UTF-8 で出力（既定）\n"
    "  --format euckr    コピーと同じ EUC-KR のバイト列を出力\n"
    "  --format dec      10進の文字参照（&#54620; など）を出力\n"
    "  --format hex      16進の文字参照（&#xd55c; など）を出力\n"
    "  --format codes    コード列を空白区切りの10進数で出力\n"
    "  --png ファイル    変換結果の画像（329×24、白は透明）を PNG で書く。\n"
    "                    名前が複数のときはファイル名に {n} を入れる。\n"
    "                    {n} は名前の番号（引数の順、標準入力では行番号）\n"
    "  --scale 2         --png の画像を高密度画面用に2倍の大きさ（658×48）で描く\n"
    "  --help            この説明を表示\n"
    "\n"
    "終了コード: 0 すべて変換、1 変換できない名前・省いた文字・書き込みの失敗があった、\n"
    "2 使い方の誤り\n";

const char* const kScaleValues = "--scale には 1 か 2 を指定してください";

const char* const kPngNeedsPattern = "名前が複数のときは --png のファイル名に {n} を入れてください";

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  Options options;
  bool only_names = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (only_names || arg.empty() || arg[0] != '-' || arg == "-") {
      options.names.push_back(arg);
    } else if (arg == "--") {
      only_names = true;
    } else if (arg == "--official") {
      options.official = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--format" || arg.starts_with("--format=")) {
      std::string value;
      if (arg == "--format") {
        if (i + 1 == args.size()) return UsageError{"--format には形式名が必要です"};
        value = args[++i];
      } else {
        value = arg.substr(std::string("--format=").size());
      }
      const auto format = ParseOutputFormat(value);
      if (!format) return UsageError{"不明な形式です: " + value};
      options.format = *format;
    } else if (arg == "--png" || arg.starts_with("--png=")) {
      if (arg == "--png") {
        if (i + 1 == args.size()) return UsageError{"--png にはファイル名が必要です"};
        options.png = args[++i];
      } else {
        options.png = arg.substr(std::string("--png=").size());
      }
      if (options.png.empty()) return UsageError{"--png にはファイル名が必要です"};
    } else if (arg == "--scale" || arg.starts_with("--scale=")) {
      const bool separate = arg == "--scale";
      if (separate && i + 1 == args.size()) return UsageError{kScaleValues};
      const std::string value = separate ? args[++i] : arg.substr(std::string("--scale=").size());
      if (value != "1" && value != "2") return UsageError{kScaleValues};
      options.scale = value == "2" ? 2 : 1;
    } else {
      return UsageError{"不明なオプションです: " + arg};
    }
  }
  if (options.names.size() > 1 && !options.png.empty() && !IsPngPattern(options.png)) {
    return UsageError{kPngNeedsPattern};
  }
  return options;
}

}  // namespace sorane::cli
