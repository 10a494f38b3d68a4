// Reading a typed name into kana: every way of writing a name, the marks,
// the separators, and what is kept to be named.
#include "core/kana/name_reader.h"

#include <gtest/gtest.h>

#include "core/io/error.h"
#include "core/text/cp932_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

// The items of `name` in a line: kana as they read, a typed character in
// [brackets], a word break as "|", a dropped character as <its source>, a
// kana the input marked long followed by "ˉ".
std::string Items(std::string_view name, const KanaDictionary* typed_rows = nullptr) {
  std::vector<NameItem> items;
  ReadName(name, NameReading{typed_rows, false}, items);
  std::string line;
  for (const NameItem& item : items) {
    switch (item.kind) {
      case NameItemKind::kKana:
        utf8::Append(item.character, line);
        if (item.marked_long) line += "ˉ";
        break;
      case NameItemKind::kTyped:
        line += "[";
        utf8::Append(item.character, line);
        line += "]";
        break;
      case NameItemKind::kSpace:
        line += "|";
        break;
      case NameItemKind::kDropped:
        line += "<" + std::string(name.substr(item.begin, item.end - item.begin)) + ">";
        break;
    }
  }
  return line;
}

TEST(ReadName, EveryWayOfWritingAName) {
  const struct {
    const char* name;
    const char* items;
  } cases[] = {
      {"やまだ たろう", "やまだ|たろう"},
      {"ヤマダ　タロウ", "やまだ|たろう"},
      {"ｶﾝﾀﾞ ﾕｳｺ", "かんだ|ゆうこ"},  // half-width, voicing mark composed
      {"ﾊﾟﾋﾟﾌﾟ", "ぱぴぷ"},
      {"か\u3099は\u309A", "がぱ"},  // combining voicing marks
      {"き\u309A", "き<\u309A>"},    // one a kana does not take
      {"Yamada Taro", "やまだ|たろ"},
      {"ＹＡＭＡＤＡ　Ｔａｒｏ", "やまだ|たろ"},  // full-width letters
      {"Shin'ya Jun＇ichi", "しんや|じゅんいち"},
      {"Ōno Ohno O\u0304no", "おうˉの|おうˉの|おうˉの"},
      {"サトー ケーコ", "さとうˉ|けいˉこ"},  // ー lengthens the vowel before it
      {"やまだ・たろう", "やまだ|たろう"},   // separators between the parts of a name
      {"ｵﾉ･ﾖｰｺ", "おの|ようˉこ"},
      {"ジョン＝レノン ジョン゠レノン", "じょん|れのん|じょん|れのん"},
      {"さゝき いすゞ バナヽ ハヾ", "ささき|いすず|ばなな|はば"},  // iteration marks
      {"ヴァイオリン ヴ ヴュ", "ばいおりん|ぶ|びゅ"},
      {"ディグダ", "でぃぐだ"},  // two kana: the spelling decides
      {"ヶ ヵ", "け|か"},
      {"山田 たろう", "[山][田]|たろう"},  // kanji are kept as typed
      {"ーたろう", "<ー>たろう"},          // nothing before ー to lengthen
      {"ゝさ", "<ゝ>さ"},                  // nothing before the mark to repeat
      {"た\u200bろ\u00adう\ufeff", "た<\u200b>ろ<\u00ad>う<\ufeff>"},
      {"た1ろ?う😀", "た<1>ろ<?>う<😀>"},
      {"한 た", "<한>|た"},  // not in the code page
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Items(c.name), c.items) << c.name;
}

TEST(ReadName, AKatakanaWithARowOfItsOwnStaysAsTyped) {
  KanaDictionary dictionary;
  dictionary.LoadText(cp932::FromUtf8("カ,1,2\r\nＡ,3,4\r\n"));
  EXPECT_EQ(Items("カキ ｶ", &dictionary), "[カ]き|[カ]");
  EXPECT_EQ(Items("ａか", &dictionary), "[ａ]か");  // a full-width letter, either case
  EXPECT_EQ(Items("カキ", nullptr), "かき");
}

TEST(ReadName, LettersThatAreNoRomajiAreAnError) {
  for (const char* name : {"qx", "Sato Lisa", "Kyx", "xyz"}) {
    try {
      std::vector<NameItem> items;
      ReadName(name, NameReading{}, items);
      ADD_FAILURE() << name;
    } catch (const Error& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("ローマ字として読めません: "))
          << error.what();
    }
  }
}

TEST(ReadingOf, ShowsWhatTheNameReadsAsWhileItIsTyped) {
  const struct {
    const char* name;
    const char* reading;
  } cases[] = {
      {"yamada tarou", "やまだ たろう"},
      {"ヤマダ　タロウ", "やまだ たろう"},
      {"yamad", "やまd"},  // half typed: the letter waits
      {"Kyx", "kyx"},
      {"山田 tarou", "山田 たろう"},
      {"ーた\u200bろ", "たろ"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingOf(c.name), c.reading) << c.name;
}

}  // namespace
}  // namespace sorane
