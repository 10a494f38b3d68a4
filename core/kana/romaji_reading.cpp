#include "core/kana/romaji_reading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/io/error.h"
#include "core/kana/kana_vowels.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

struct Syllable {
  std::u32string_view romaji;
  std::u32string_view kana;
};

// Hepburn syllables with the Kunrei spellings beside them; v is written as
// the b-row, as Korean writes it.
constexpr Syllable kSyllables[] = {
    {U"a", U"あ"},     {U"i", U"い"},     {U"u", U"う"},     {U"e", U"え"},     {U"o", U"お"},
    {U"ka", U"か"},    {U"ki", U"き"},    {U"ku", U"く"},    {U"ke", U"け"},    {U"ko", U"こ"},
    {U"kya", U"きゃ"}, {U"kyu", U"きゅ"}, {U"kyo", U"きょ"}, {U"ga", U"が"},    {U"gi", U"ぎ"},
    {U"gu", U"ぐ"},    {U"ge", U"げ"},    {U"go", U"ご"},    {U"gya", U"ぎゃ"}, {U"gyu", U"ぎゅ"},
    {U"gyo", U"ぎょ"}, {U"sa", U"さ"},    {U"shi", U"し"},   {U"si", U"し"},    {U"su", U"す"},
    {U"se", U"せ"},    {U"so", U"そ"},    {U"sha", U"しゃ"}, {U"shu", U"しゅ"}, {U"sho", U"しょ"},
    {U"she", U"しぇ"}, {U"sya", U"しゃ"}, {U"syu", U"しゅ"}, {U"syo", U"しょ"}, {U"za", U"ざ"},
    {U"ji", U"じ"},    {U"zi", U"じ"},    {U"zu", U"ず"},    {U"ze", U"ぜ"},    {U"zo", U"ぞ"},
    {U"ja", U"じゃ"},  {U"ju", U"じゅ"},  {U"jo", U"じょ"},  {U"je", U"じぇ"},  {U"jya", U"じゃ"},
    {U"jyu", U"じゅ"}, {U"jyo", U"じょ"}, {U"zya", U"じゃ"}, {U"zyu", U"じゅ"}, {U"zyo", U"じょ"},
    {U"ta", U"た"},    {U"chi", U"ち"},   {U"ti", U"ち"},    {U"tsu", U"つ"},   {U"tu", U"つ"},
    {U"te", U"て"},    {U"to", U"と"},    {U"cha", U"ちゃ"}, {U"chu", U"ちゅ"}, {U"cho", U"ちょ"},
    {U"che", U"ちぇ"}, {U"tya", U"ちゃ"}, {U"tyu", U"ちゅ"}, {U"tyo", U"ちょ"}, {U"da", U"だ"},
    {U"di", U"ぢ"},    {U"du", U"づ"},    {U"dzu", U"づ"},   {U"de", U"で"},    {U"do", U"ど"},
    {U"na", U"な"},    {U"ni", U"に"},    {U"nu", U"ぬ"},    {U"ne", U"ね"},    {U"no", U"の"},
    {U"nya", U"にゃ"}, {U"nyu", U"にゅ"}, {U"nyo", U"にょ"}, {U"ha", U"は"},    {U"hi", U"ひ"},
    {U"fu", U"ふ"},    {U"hu", U"ふ"},    {U"he", U"へ"},    {U"ho", U"ほ"},    {U"hya", U"ひゃ"},
    {U"hyu", U"ひゅ"}, {U"hyo", U"ひょ"}, {U"fa", U"ふぁ"},  {U"fi", U"ふぃ"},  {U"fe", U"ふぇ"},
    {U"fo", U"ふぉ"},  {U"ba", U"ば"},    {U"bi", U"び"},    {U"bu", U"ぶ"},    {U"be", U"べ"},
    {U"bo", U"ぼ"},    {U"bya", U"びゃ"}, {U"byu", U"びゅ"}, {U"byo", U"びょ"}, {U"va", U"ば"},
    {U"vi", U"び"},    {U"vu", U"ぶ"},    {U"ve", U"べ"},    {U"vo", U"ぼ"},    {U"pa", U"ぱ"},
    {U"pi", U"ぴ"},    {U"pu", U"ぷ"},    {U"pe", U"ぺ"},    {U"po", U"ぽ"},    {U"pya", U"ぴゃ"},
    {U"pyu", U"ぴゅ"}, {U"pyo", U"ぴょ"}, {U"ma", U"ま"},    {U"mi", U"み"},    {U"mu", U"む"},
    {U"me", U"め"},    {U"mo", U"も"},    {U"mya", U"みゃ"}, {U"myu", U"みゅ"}, {U"myo", U"みょ"},
    {U"ya", U"や"},    {U"yu", U"ゆ"},    {U"yo", U"よ"},    {U"ra", U"ら"},    {U"ri", U"り"},
    {U"ru", U"る"},    {U"re", U"れ"},    {U"ro", U"ろ"},    {U"rya", U"りゃ"}, {U"ryu", U"りゅ"},
    {U"ryo", U"りょ"}, {U"wa", U"わ"},    {U"wo", U"お"},
};

// The plain vowel a macron or circumflex letter lengthens, or 0.
char32_t LongVowelBase(char32_t c) {
  switch (c) {
    case U'ā':
    case U'Ā':
    case U'â':
    case U'Â':
      return U'a';
    case U'ī':
    case U'Ī':
    case U'î':
    case U'Î':
      return U'i';
    case U'ū':
    case U'Ū':
    case U'û':
    case U'Û':
      return U'u';
    case U'ē':
    case U'Ē':
    case U'ê':
    case U'Ê':
      return U'e';
    case U'ō':
    case U'Ō':
    case U'ô':
    case U'Ô':
      return U'o';
    default:
      return 0;
  }
}

char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

bool IsVowel(char32_t c) { return c == U'a' || c == U'i' || c == U'u' || c == U'e' || c == U'o'; }
bool IsConsonant(char32_t c) { return c >= U'a' && c <= U'z' && !IsVowel(c); }

// Stands in the lowered letters for the length a macron or circumflex gave.
constexpr char32_t kLengthMark = U'ー';

void AppendAll(std::u32string_view kana, KanaWord& word) {
  for (const char32_t c : kana) word.Append(c);
}

// The syllables in romaji order, for binary search.
const std::vector<Syllable>& SortedSyllables() {
  static const std::vector<Syllable> sorted = [] {
    std::vector<Syllable> syllables(std::begin(kSyllables), std::end(kSyllables));
    std::sort(syllables.begin(), syllables.end(),
              [](const Syllable& a, const Syllable& b) { return a.romaji < b.romaji; });
    return syllables;
  }();
  return sorted;
}

const Syllable* FindSyllable(std::u32string_view romaji) {
  const auto& sorted = SortedSyllables();
  const auto found = std::lower_bound(sorted.begin(), sorted.end(), romaji,
                                      [](const Syllable& syllable, std::u32string_view wanted) {
                                        return syllable.romaji < wanted;
                                      });
  return found != sorted.end() && found->romaji == romaji ? &*found : nullptr;
}

[[noreturn]] void Unreadable(std::u32string_view letters) {
  throw Error("ローマ字として読めません: " + utf8::Encode(letters));
}

}  // namespace

bool IsRomajiLetter(char32_t c) {
  return (Lower(c) >= U'a' && Lower(c) <= U'z') || LongVowelBase(c) != 0;
}

void AppendRomaji(std::u32string_view letters, KanaWord& word, bool lenient) {
  std::u32string s;
  for (const char32_t c : letters) {
    if (const char32_t base = LongVowelBase(c)) {
      s += base;
      s += kLengthMark;
    } else if (IsCombiningLengthMark(c)) {
      s += kLengthMark;
    } else {
      s += Lower(c);
    }
  }
  const auto at = [&s](std::size_t i) -> char32_t { return i < s.size() ? s[i] : 0; };

  for (std::size_t i = 0; i < s.size();) {
    const char32_t c = s[i];
    const char32_t next = at(i + 1);
    if (c == kLengthMark) {
      // A mark with no vowel before it lengthens nothing.
      const char vowel = word.kana.empty() ? '\0' : kana::VowelOf(word.kana.back());
      if (vowel != 0) {
        word.Append(kana::LengtheningKana(vowel), true);
      } else if (!lenient) {
        Unreadable(letters);
      }
      ++i;
    } else if (c == U'\'') {
      ++i;
    } else if (c == U'n' && (next == U'\'' || next == 0 || (IsConsonant(next) && next != U'y'))) {
      word.Append(U'ん');
      i += next == U'\'' ? 2 : 1;
    } else if (c == U'm' && (next == U'b' || next == U'm' || next == U'p')) {
      word.Append(U'ん');
      ++i;
    } else if (c == U'h' && i > 0 && s[i - 1] == U'o' && (next == 0 || IsConsonant(next))) {
      word.Append(U'う', true);  // "Ohno", "Itoh": h writes the long o
      ++i;
    } else if (IsConsonant(c) && (next == c || (c == U't' && next == U'c' && at(i + 2) == U'h'))) {
      word.Append(U'っ');
      ++i;
    } else {
      // The longest syllable that starts here.
      std::size_t length = std::min<std::size_t>(3, s.size() - i);
      const Syllable* syllable = nullptr;
      while (length > 0 &&
             (syllable = FindSyllable(std::u32string_view(s).substr(i, length))) == nullptr)
        --length;
      if (syllable == nullptr) {
        if (!lenient) Unreadable(letters);
        word.Append(c);
        ++i;
        continue;
      }
      AppendAll(syllable->kana, word);
      i += length;
    }
  }
}

}  // namespace sorane
