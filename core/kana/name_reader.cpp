#include "core/kana/name_reader.h"

#include "core/kana/kana_reading.h"
#include "core/kana/kana_vowels.h"
#include "core/kana/romaji_reading.h"
#include "core/text/cp932_text.h"
#include "core/text/shown_text.h"
#include "core/text/unicode_tables.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

constexpr char32_t kLongVowelMark = U'ー';

// A character of the name after composition, and where it came from.
struct Character {
  char32_t c = 0;
  // As typed, before a full-width letter becomes its ASCII one (Ａ, not A);
  // half-width katakana and voicing marks already composed (ｶﾞ as ガ).
  char32_t typed = 0;
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
};

// Spaces of either width and the separators Japanese writes between the
// parts of a name: ・ (half-width ･ composes to it), ゠ and ＝.
bool IsWordBreak(char32_t c) {
  return c == U' ' || c == U'\u3000' || c == U'・' || c == U'゠' || c == U'＝';
}

bool IsFullWidthLetter(char32_t c) {
  return (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ');
}

// Walks the name a character at a time, composing what Unicode may write
// in several: half-width katakana (ｶﾞ → ガ), a kana and a combining voicing
// mark, full-width letters and apostrophe (Ａ → A).
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text) {}

  bool Done() const { return !has_peeked_ && at_ >= text_.size(); }
  // The next character, which the following Next gives again.
  const Character& Peek() {
    if (!has_peeked_) {
      peeked_ = Read();
      has_peeked_ = true;
    }
    return peeked_;
  }
  Character Next() {
    if (has_peeked_) {
      has_peeked_ = false;
      return peeked_;
    }
    return Read();
  }
  // False once a malformed sequence was read.
  bool WellFormed() const { return well_formed_; }

 private:
  char32_t Decode(std::size_t& at) {
    const std::size_t start = at;
    const char32_t c = utf8::Next(text_, at);
    if (c == utf8::kReplacementCharacter && text_.substr(start, at - start) != "\xEF\xBF\xBD")
      well_formed_ = false;
    if (c >= unicode::kFirstHalfWidthKana && c <= 0xFF9F)
      return unicode::kFullWidthOfHalfWidth[c - unicode::kFirstHalfWidthKana];
    return c;
  }

  // Whether the bytes at `at` are a voicing or semi-voicing mark, combining
  // (U+3099, U+309A: E3 82 99/9A) or half-width (U+FF9E, U+FF9F: EF BE 9E/9F),
  // asked of the bytes so most characters cost no second decoding.
  bool StartsVoicingMark(std::size_t at) const {
    if (at + 2 >= text_.size()) return false;
    const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    return (byte(at) == 0xE3 && byte(at + 1) == 0x82 &&
            (byte(at + 2) == 0x99 || byte(at + 2) == 0x9A)) ||
           (byte(at) == 0xEF && byte(at + 1) == 0xBE &&
            (byte(at + 2) == 0x9E || byte(at + 2) == 0x9F));
  }

  Character Read() {
    Character read;
    read.begin = static_cast<std::uint32_t>(at_);
    std::size_t at = at_;
    read.c = Decode(at);
    // A voicing mark right after a kana that takes it.
    if (StartsVoicingMark(at)) {
      std::size_t after = at;
      if (const char32_t composed = kana::Compose(read.c, Decode(after))) {
        read.c = composed;
        at = after;
      }
    }
    read.typed = read.c;
    if (IsFullWidthLetter(read.c)) read.c -= U'Ａ' - U'A';
    if (read.c == U'＇') read.c = U'\'';
    at_ = at;
    read.end = static_cast<std::uint32_t>(at_);
    return read;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  Character peeked_;
  bool has_peeked_ = false;
  bool well_formed_ = true;
};

class Reader {
 public:
  Reader(std::string_view name, const NameReading& how, std::vector<NameItem>& items)
      : how_(how), items_(items), characters_(name) {}

  bool Read() {
    while (!characters_.Done()) {
      const Character ch = characters_.Next();
      switch (RouteOf(ch)) {
        case Route::kKana:
          Push(NameItemKind::kKana, ch.c, ch);
          break;
        case Route::kSpace:
          Push(NameItemKind::kSpace, 0, ch);
          break;
        case Route::kTyped:
          Push(NameItemKind::kTyped, ch.typed, ch);
          break;
        case Route::kRomaji:
          ReadRomaji(ch);
          break;
        case Route::kKanaToRead:
          ReadKana(ch);
          break;
        case Route::kDropped:
          Push(NameItemKind::kDropped, 0, ch);
          break;
      }
    }
    return characters_.WellFormed();
  }

 private:
  enum class Route { kKana, kSpace, kTyped, kRomaji, kKanaToRead, kDropped };

  // The order of the checks matters: a dictionary row of its own wins over
  // reading a katakana or letter.
  Route RouteOf(const Character& ch) const {
    if (kana::IsHiragana(ch.c) && ch.c != U'ゔ') return Route::kKana;  // most of most names
    if (IsWordBreak(ch.c)) return Route::kSpace;
    if (HasRowOfItsOwn(ch.typed)) return Route::kTyped;
    if (IsRomajiLetter(ch.c)) return Route::kRomaji;
    if (IsKanaToRead(ch.c)) return Route::kKanaToRead;
    if (IsInvisible(ch.c)) return Route::kDropped;
    // A character of two bytes in the code page: a kanji, a symbol, a
    // full-width digit, looked up as typed.
    if (cp932::CodeOf(ch.typed) >= 0x8100) return Route::kTyped;
    return Route::kDropped;
  }

  static bool IsKanaToRead(char32_t c) {
    return kana::IsHiragana(c) || kana::IsKatakana(c) || c == kLongVowelMark ||
           kana::IsIterationMark(c);
  }

  // A katakana or letter the dictionary has a row for, as the old units
  // were: it stays as typed. Hiragana are always read.
  bool HasRowOfItsOwn(char32_t typed) const {
    if (!how_.typed_rows || kana::IsHiragana(typed)) return false;
    const std::uint16_t code = cp932::CodeOf(typed);
    if (code < 0x8100) return false;
    std::string bytes;
    cp932::AppendCode(code, bytes);
    return how_.typed_rows->Find(bytes) >= 0;
  }

  void Push(NameItemKind kind, char32_t character, const Character& from,
            bool marked_long = false) {
    NameItem item;
    item.kind = kind;
    item.character = character;
    item.marked_long = marked_long;
    item.begin = from.begin;
    item.end = from.end;
    // Offsets come in order, as the items do.
    while (next_piece_ < how_.piece_starts.size() && how_.piece_starts[next_piece_] < from.begin)
      ++next_piece_;
    item.piece_start =
        next_piece_ < how_.piece_starts.size() && how_.piece_starts[next_piece_] == from.begin;
    items_.push_back(item);
  }

  // The kana the last item of the current word reads as, or 0 when the word
  // has none or ends in something else.
  char32_t LastKana() const {
    if (items_.empty() || items_.back().kind != NameItemKind::kKana) return 0;
    return items_.back().character;
  }

  void ReadKana(const Character& ch) {
    const char32_t c = kana::ToHiragana(ch.c);
    if (c == U'ゔ') {
      // ヴァ, ヴィ …: one syllable with the small vowel after it.
      bool takes_next = false;
      const char32_t next = characters_.Done() ? 0 : kana::ToHiragana(characters_.Peek().c);
      Character vu = ch;
      const char32_t syllable = kana::VuSyllable(next, takes_next);
      if (takes_next) vu.end = characters_.Next().end;
      Push(NameItemKind::kKana, syllable, vu);
    } else if (c == kLongVowelMark) {
      const char vowel = kana::VowelOf(LastKana());
      if (vowel != 0) {
        Push(NameItemKind::kKana, kana::LengtheningKana(vowel), ch, true);
      } else {
        Push(NameItemKind::kDropped, 0, ch);
      }
    } else if (kana::IsIterationMark(c)) {
      const char32_t before = LastKana();
      if (before == 0) {
        Push(NameItemKind::kDropped, 0, ch);
      } else {
        Push(NameItemKind::kKana, kana::IsVoicedIterationMark(c) ? kana::Voiced(before) : before,
             ch);
      }
    } else if (kana::IsHiragana(c)) {
      Push(NameItemKind::kKana, c, ch);
    } else {
      Push(NameItemKind::kTyped, ch.c, ch);  // ヷ … ヺ: no hiragana of their own
    }
  }

  // A run of letters, with the apostrophes and combining macrons inside it.
  void ReadRomaji(const Character& first) {
    letters_.assign(1, first.c);
    Character run = first;
    while (!characters_.Done()) {
      const char32_t c = characters_.Peek().c;
      if (!IsRomajiLetter(c) && c != U'\'' && !IsCombiningLengthMark(c)) break;
      letters_ += c;
      run.end = characters_.Next().end;
    }
    romaji_.kana.clear();
    romaji_.marked_long.clear();
    AppendRomaji(letters_, romaji_, how_.lenient);
    for (std::size_t i = 0; i < romaji_.kana.size(); ++i) {
      const char32_t kana = romaji_.kana[i];
      Push(kana::IsHiragana(kana) ? NameItemKind::kKana : NameItemKind::kTyped, kana, run,
           romaji_.marked_long[i]);
      items_.back().from_romaji = true;
    }
  }

  const NameReading& how_;
  std::vector<NameItem>& items_;
  std::size_t next_piece_ = 0;
  Characters characters_;
  std::u32string letters_;
  KanaWord romaji_;
};

}  // namespace

bool ReadName(std::string_view name, const NameReading& how, std::vector<NameItem>& items) {
  items.clear();
  return Reader(name, how, items).Read();
}

std::string ReadingOf(std::string_view name) {
  std::vector<NameItem> items;
  ReadName(name, NameReading{nullptr, true}, items);
  std::string reading;
  for (const NameItem& item : items) {
    switch (item.kind) {
      case NameItemKind::kKana:
      case NameItemKind::kTyped:
        utf8::Append(item.character, reading);
        break;
      case NameItemKind::kSpace:
        reading += ' ';
        break;
      case NameItemKind::kDropped:
        break;
    }
  }
  return reading;
}

}  // namespace sorane
