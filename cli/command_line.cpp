#include "cli/command_line.h"

#include <getopt.h>

#include <string_view>

#include "cli/png_output.h"

namespace sorane::cli {

const char* const kHelpText =
    "使い方: sorane-cli [--official] [--format 形式] [--png ファイル [--scale 2]]\n"
    "                   [--line-buffered] [--] [名前…]\n"
    "\n"
    "日本人の名前（姓と名の間に空白）をハングルに変換します。名前はひらがな・\n"
    "カタカナ（全角・半角）・ローマ字（Yamada Taro など）で書けます。\n"
    "名前を指定しないときは標準入力から1行に1つずつ読み（UTF-8、改行は CR LF・LF・CR）、\n"
    "入力1行につき出力を1行書きます。かな辞書は実行ファイルと同じフォルダの\n"
    "sok.dll、EUC-KR の表は euc2uni.dll です。\n"
    "\n"
    "  --official        韓国の公式表記（長音を書かない: さとう → 사토）で変換。\n"
    "                    ローマ字の長音（Ōno, Ohno など）も読む。\n"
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
    "  --line-buffered   1行ごとにすぐ出力する（端末へはいつもそうする）\n"
    "  --                これより後はオプションではなく名前として読む\n"
    "  --help            この説明を表示\n"
    "\n"
    "変換できない文字は標準エラーに名前を挙げて知らせます（見えない文字は U+200B の形で）。\n"
    "\n"
    "終了コード: 0 すべて変換、1 変換できない名前・省いた文字・壊れた names.dat・\n"
    "書き込みの失敗があった、2 使い方の誤り\n";

const char* const kScaleValues = "--scale には 1 か 2 を指定してください";

const char* const kPngNeedsPattern = "名前が複数のときは --png のファイル名に {n} を入れてください";

std::variant<Options, UsageError> ParseCommandLine(int argc, char** argv) {
  enum LongOnly { kFormat = 0x100, kPng, kScale, kOfficial, kLineBuffered };
  static const option kOptions[] = {
      {"format", required_argument, nullptr, kFormat},
      {"png", required_argument, nullptr, kPng},
      {"scale", required_argument, nullptr, kScale},
      {"official", no_argument, nullptr, kOfficial},
      {"line-buffered", no_argument, nullptr, kLineBuffered},
      {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0},
  };
  Options options;
  // Our own messages, in Japanese: getopt says nothing, and a missing value
  // comes back as ':'.
  opterr = 0;
  optind = 0;  // a fresh scan, also when parsing again
  for (;;) {
    const int found = getopt_long(argc, argv, ":h", kOptions, nullptr);
    if (found == -1) break;
    // The option as typed, for messages: the argument getopt just stepped
    // over (a missing value or an unknown option has none after it).
    const std::string typed = optind > 0 && optind <= argc ? argv[optind - 1] : "";
    switch (found) {
      case 'h':
        options.help = true;
        break;
      case kOfficial:
        options.official = true;
        break;
      case kLineBuffered:
        options.line_buffered = true;
        break;
      case kFormat: {
        const auto format = ParseOutputFormat(optarg);
        if (!format) return UsageError{std::string("不明な形式です: ") + optarg};
        options.format = *format;
        break;
      }
      case kPng:
        options.png = optarg;
        if (options.png.empty()) return UsageError{"--png にはファイル名が必要です"};
        break;
      case kScale:
        if (std::string_view(optarg) != "1" && std::string_view(optarg) != "2")
          return UsageError{kScaleValues};
        options.scale = optarg[0] == '2' ? 2 : 1;
        break;
      case ':':
        if (typed.starts_with("--format")) return UsageError{"--format には形式名が必要です"};
        if (typed.starts_with("--png")) return UsageError{"--png にはファイル名が必要です"};
        return UsageError{kScaleValues};
      default:
        return UsageError{"不明なオプションです: " +
                          (optopt != 0 ? std::string("-") + static_cast<char>(optopt) : typed)};
    }
  }
  // getopt has moved every name behind the options, in its order.
  for (int i = optind; i < argc; ++i) options.names.emplace_back(argv[i]);
  if (options.names.size() > 1 && !options.png.empty() && !IsPngPattern(options.png)) {
    return UsageError{kPngNeedsPattern};
  }
  return options;
}

}  // namespace sorane::cli
