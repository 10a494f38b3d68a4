#include "gui/help_and_version.h"

#include <string_view>

namespace sorane::gui {
namespace {

constexpr char kHelp[] =
    "使い方: sorane [--help | --version]\n"
    "\n"
    "日本人の名前をハングルで書くウィンドウを開きます。名前をひらがな、カタカナ\n"
    "またはローマ字で入力し (姓と名の間にスペース)、変換 (Enter) を押すと\n"
    "ハングルが表示されます。Ctrl+C でクリップボードにコピーします。\n"
    "\n"
    "  --help     この説明を表示して終了します\n"
    "  --version  バージョンを表示して終了します\n"
    "\n"
    "スクリプトや多数の名前の変換には sorane-cli を使ってください。\n";

constexpr char kVersion[] = "ソラネ (sorane) " SORANE_VERSION "\n";

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const char* text = argument == "--help" ? kHelp : argument == "--version" ? kVersion : nullptr;
    if (text == nullptr) continue;
    const bool written = std::fputs(text, out) >= 0 && std::fflush(out) == 0;
    return written ? 0 : 1;
  }
  return std::nullopt;
}

}  // namespace sorane::gui
