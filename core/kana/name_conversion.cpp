#include "core/kana/name_conversion.h"

#include "core/io/error.h"
#include "core/kana/kana_reading.h"
#include "core/kana/official_spelling.h"
#include "core/text/cp932_text.h"
#include "core/text/shown_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

constexpr std::string_view kN = "\x82\xf1";               // ん
constexpr std::string_view kSmallTsu = "\x82\xc1";        // っ
constexpr std::string_view kFullWidthSpace = "\x81\x40";  // "　"

// Plain 32-bit addition that wraps, as the codes are arbitrary integers from
// the dictionary: never signed-overflow.
std::int32_t WrappingAdd(std::int32_t code, std::int32_t addend) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(code) +
                                   static_cast<std::uint32_t>(addend));
}

// The items of one name cut into units and written with the dictionary.
class Writer {
 public:
  Writer(std::string_view name, const std::vector<NameItem>& items,
         const KanaDictionary& dictionary, bool official, NameConversion& out)
      : name_(name), items_(items), dictionary_(dictionary), official_(official), out_(out) {}

  void Write() {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const NameItem& item = items_[i];
      // A dropped character is told after the unit before it, which a small
      // kana may still join (TellDropped).
      if (item.omitted || item.kind == NameItemKind::kDropped) continue;
      if (item.kind == NameItemKind::kKana && kana::IsJoiningSmallKana(item.character)) {
        if (!has_unit_) throw Error("名前の初めに小さい「" + Source(item) + "」は置けません");
        Join(i);
      } else if (item.kind == NameItemKind::kKana && official_ &&
                 kana::IsSmallVowel(item.character) && JoinsAsOneSyllable(item)) {
        Join(i);
      } else {
        Finish(i);
        Begin(i);
      }
    }
    Finish(items_.size());
  }

 private:
  std::string Source(const NameItem& item) const {
    return std::string(name_.substr(item.begin, item.end - item.begin));
  }

  // How a message quotes an item: as typed, or as the kana romaji made.
  std::string Shown(const NameItem& item) const {
    if (item.kind == NameItemKind::kKana && item.from_romaji) {
      std::string kana;
      utf8::Append(item.character, kana);
      return kana;
    }
    return ShownCharacters(Source(item));
  }

  // Appends the code page 932 bytes of `item` to the unit; a character the
  // code page lacks makes a unit no row can match.
  void AppendBytes(const NameItem& item) {
    if (item.kind == NameItemKind::kSpace) {
      bytes_ += kFullWidthSpace;
      return;
    }
    const std::uint16_t code = cp932::CodeOf(item.character);
    if (code == 0) {
      unmatchable_ = true;
    } else {
      cp932::AppendCode(code, bytes_);
    }
  }

  void Begin(std::size_t i) {
    has_unit_ = true;
    unmatchable_ = false;
    bytes_.clear();
    unit_first_ = i;
    unit_items_ = 1;
    AppendBytes(items_[i]);
  }

  void Join(std::size_t i) {
    ++unit_items_;
    AppendBytes(items_[i]);
  }

  // Official spelling: a small vowel after a single kana makes one syllable
  // with it (ディ → 디) where the dictionary has that unit.
  bool JoinsAsOneSyllable(const NameItem& item) const {
    if (!has_unit_ || unit_items_ != 1 || items_[unit_first_].kind != NameItemKind::kKana) {
      return false;
    }
    std::string joined = bytes_;
    cp932::AppendCode(cp932::CodeOf(item.character), joined);
    return dictionary_.Find(joined) >= 0;
  }

  // Writes the unit that ends before item `end`, then tells what was dropped
  // since the last unit ended.
  void Finish(std::size_t end) {
    if (has_unit_) WriteUnit(end);
    has_unit_ = false;
    for (; told_ < end; ++told_) {
      const NameItem& item = items_[told_];
      if (item.kind == NameItemKind::kDropped && !item.omitted) out_.dropped.push_back(Shown(item));
    }
  }

  void DropUnit(std::size_t end) {
    std::string shown;
    for (std::size_t i = unit_first_; i < end; ++i) {
      const NameItem& item = items_[i];
      if (!item.omitted && item.kind != NameItemKind::kDropped) shown += Shown(item);
    }
    out_.dropped.push_back(std::move(shown));
  }

  void WriteUnit(std::size_t end) {
    const std::string_view unit = bytes_;
    if (word_start_ && (unit == kN || unit == kSmallTsu)) {
      DropUnit(end);
      return;
    }
    const int row = unmatchable_ ? -1 : dictionary_.Find(unit);
    if (row >= 0) {
      out_.codes.push_back(dictionary_.Code(row, word_start_));
      word_start_ = false;
    } else if (unit == kN) {
      // The flag is clear here, so a code is there to take the final.
      out_.codes.back() = WrappingAdd(out_.codes.back(), kFinalN);
    } else if (unit == kSmallTsu) {
      out_.codes.back() = WrappingAdd(out_.codes.back(), kFinalS);
    } else if (unit == kFullWidthSpace) {
      out_.codes.push_back(kSpaceCode);
      word_start_ = true;
    } else {
      DropUnit(end);
    }
  }

  std::string_view name_;
  const std::vector<NameItem>& items_;
  const KanaDictionary& dictionary_;
  bool official_;
  NameConversion& out_;

  bool word_start_ = true;
  bool has_unit_ = false;
  bool unmatchable_ = false;
  std::string bytes_;           // the unit in code page 932
  std::size_t unit_first_ = 0;  // its first item
  std::size_t unit_items_ = 0;  // how many items it joins
  std::size_t told_ = 0;        // the items before this are told or written
};

}  // namespace

void ConvertName(std::string_view name, const KanaDictionary& dictionary,
                 const ConversionOptions& options, NameConversion& out) {
  out.codes.clear();
  out.dropped.clear();
  out.unknown.clear();
  out.notes.clear();
  out.read_as.clear();
  thread_local std::vector<NameItem> items;  // their storage serves every name
  try {
    // The default spelling keeps a katakana the dictionary has a row for as
    // typed; the official spelling reads every one.
    out.well_formed = ReadName(
        name, NameReading{options.official ? nullptr : &dictionary, false, options.piece_starts},
        items);
    if (options.official) {
      static const NameLexicon kNoLexicon;
      MarkOmittedKana(items, options.lexicon ? *options.lexicon : kNoLexicon);
    }
    Writer(name, items, dictionary, options.official, out).Write();
  } catch (...) {
    out.codes.clear();
    out.dropped.clear();
    throw;
  }
}

NameConversion ConvertName(std::string_view name, const KanaDictionary& dictionary,
                           const ConversionOptions& options) {
  NameConversion out;
  ConvertName(name, dictionary, options, out);
  return out;
}

std::string DroppedMessage(const std::vector<std::string>& dropped) {
  std::string message;
  AppendDroppedMessage(dropped, message);
  return message;
}

void AppendDroppedMessage(const std::vector<std::string>& dropped, std::string& out) {
  if (dropped.empty()) return;
  out += "変換できない文字を省きました: ";
  for (const std::string& shown : dropped) out.append("「").append(shown).append("」");
}

std::string UnknownPartsMessage(const std::vector<std::string>& unknown) {
  if (unknown.empty()) return {};
  std::string message = "読みのわからない部分を省きました: ";
  for (const std::string& part : unknown) message.append("「").append(part).append("」");
  return message;
}

}  // namespace sorane
