#include "core/kanji/kanji_lexicon.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "app/utf8_text.h"
#include "framework/error.h"
#include "framework/files.h"
#include "framework/little_endian.h"

namespace sorane {
namespace {

constexpr std::string_view kMagic = "SORKANJ1";
constexpr std::size_t kHeaderSize = 28;
constexpr std::size_t kPairSize = 8;
constexpr std::size_t kKeySize = 8;
constexpr std::size_t kReadingSize = 8;
constexpr std::uint8_t kKanaBase = 0x40;  // code point of a kana minus U+3000
constexpr std::uint8_t kLastKana = 0x96 - kKanaBase;
constexpr std::uint8_t kNameByte = 0x7E;
constexpr std::uint8_t kPieceByte = 0x7F;

std::uint32_t U32At(std::string_view bytes, std::size_t at) {
  return le::U32(le::Bytes(bytes), at);
}

void AppendU32(std::uint32_t value, std::string& out) {
  std::uint8_t bytes[4];
  le::PutU32(bytes, 0, value);
  out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class Damaged : public Error {
 public:
  Damaged(const std::string& name, const std::string& why)
      : Error("ファイル " + name + " の形式が正しくありません: " + why) {}
};

char EncodeKana(char32_t c) {
  if (c == KanjiLexicon::kPieceMark) return static_cast<char>(kPieceByte);
  if (c == KanjiLexicon::kNameMark) return static_cast<char>(kNameByte);
  if (!kanji::IsHiragana(c)) throw Error("読みにひらがなでない文字があります");
  return static_cast<char>(c - 0x3000 - kKanaBase);
}

}  // namespace

KanjiLexicon::Reading KanjiLexicon::Readings::operator[](std::size_t i) const {
  const std::string_view all = lexicon_->bytes_;
  const std::size_t at = lexicon_->readings_at_ + (first_ + i) * kReadingSize;
  const std::size_t start = U32At(all, at);
  const auto length = static_cast<std::uint8_t>(all[at + 4]);
  return {static_cast<Kind>(all[at + 5]), le::U16(le::Bytes(all), at + 6),
          all.substr(lexicon_->kana_text_at_ + start, length)};
}

KanjiLexicon KanjiLexicon::LoadFile(const std::filesystem::path& path) {
  return FromBytes(ReadWholeFile(path, kMaxFileSize), path.string());
}

KanjiLexicon KanjiLexicon::FromBytes(std::string bytes, const std::string& name) {
  KanjiLexicon lexicon;
  lexicon.bytes_ = std::move(bytes);
  const std::string_view all = lexicon.bytes_;
  if (all.size() < kHeaderSize || !all.starts_with(kMagic)) throw Damaged(name, "先頭が違います");
  const std::uint64_t variants = U32At(all, 8), keys = U32At(all, 12), readings = U32At(all, 16),
                      key_text = U32At(all, 20), kana_text = U32At(all, 24);
  // Sizes in 64 bits: a damaged count cannot wrap the sum into range.
  const std::uint64_t expected = kHeaderSize + variants * kPairSize + (keys + 1) * kKeySize +
                                 readings * kReadingSize + key_text + kana_text;
  if (expected != all.size()) throw Damaged(name, "大きさが見出しと合いません");
  lexicon.variant_count_ = variants;
  lexicon.key_count_ = keys;
  lexicon.reading_count_ = readings;
  lexicon.variants_at_ = kHeaderSize;
  lexicon.keys_at_ = lexicon.variants_at_ + variants * kPairSize;
  lexicon.readings_at_ = lexicon.keys_at_ + (keys + 1) * kKeySize;
  lexicon.key_text_at_ = lexicon.readings_at_ + readings * kReadingSize;
  lexicon.kana_text_at_ = lexicon.key_text_at_ + key_text;

  for (std::size_t i = 1; i < variants; ++i) {
    if (U32At(all, kHeaderSize + (i - 1) * kPairSize) >= U32At(all, kHeaderSize + i * kPairSize))
      throw Damaged(name, "異体字の表の順が違います");
  }
  const auto key_record = [&](std::size_t i, std::size_t field) {
    return std::uint64_t{U32At(all, lexicon.keys_at_ + i * kKeySize + field * 4)};
  };
  if (key_record(0, 0) != 0 || key_record(0, 1) != 0 || key_record(keys, 0) != key_text ||
      key_record(keys, 1) != readings)
    throw Damaged(name, "見出しの範囲が違います");
  for (std::size_t i = 0; i < keys; ++i) {
    if (key_record(i, 0) >= key_record(i + 1, 0) || key_record(i, 1) >= key_record(i + 1, 1))
      throw Damaged(name, "見出しの範囲が違います");
    if (i > 0 && !(lexicon.KeyAt(i - 1) < lexicon.KeyAt(i)))
      throw Damaged(name, "見出しの順が違います");
  }
  for (std::size_t i = 0; i < readings; ++i) {
    const std::size_t at = lexicon.readings_at_ + i * kReadingSize;
    const std::uint64_t start = U32At(all, at);
    const auto length = static_cast<std::uint8_t>(all[at + 4]);
    const auto kind = static_cast<std::uint8_t>(all[at + 5]);
    if (length == 0 || start + length > kana_text) throw Damaged(name, "読みの範囲が違います");
    if (kind < 1 || kind > 3) throw Damaged(name, "読みの種類が違います");
  }
  for (std::size_t i = 0; i < kana_text; ++i) {
    const auto byte = static_cast<std::uint8_t>(all[lexicon.kana_text_at_ + i]);
    if ((byte == 0 || byte > kLastKana) && byte != kNameByte && byte != kPieceByte)
      throw Damaged(name, "読みにかなでない文字があります");
  }
  return lexicon;
}

std::string_view KanjiLexicon::KeyAt(std::size_t i) const {
  const std::string_view all = bytes_;
  const std::size_t start = U32At(all, keys_at_ + i * kKeySize);
  const std::size_t end = U32At(all, keys_at_ + (i + 1) * kKeySize);
  return all.substr(key_text_at_ + start, end - start);
}

KanjiLexicon::Readings KanjiLexicon::Find(std::u32string_view key) const {
  Readings found;
  found.lexicon_ = this;
  if (key_count_ == 0 || key.empty()) return found;
  const std::string wanted = utf8::Encode(key);
  std::size_t low = 0, high = key_count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (KeyAt(middle) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == key_count_ || KeyAt(low) != wanted) return found;
  const std::string_view all = bytes_;
  found.first_ = U32At(all, keys_at_ + low * kKeySize + 4);
  found.count_ = U32At(all, keys_at_ + (low + 1) * kKeySize + 4) - found.first_;
  return found;
}

char32_t KanjiLexicon::StandardForm(char32_t c) const {
  std::size_t low = 0, high = variant_count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const char32_t variant = U32At(bytes_, variants_at_ + middle * kPairSize);
    if (variant == c) return U32At(bytes_, variants_at_ + middle * kPairSize + 4);
    if (variant < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return c;
}

std::u32string KanjiLexicon::DecodeKana(std::string_view encoded) {
  std::u32string kana;
  kana.reserve(encoded.size());
  for (const char byte : encoded) {
    const auto b = static_cast<std::uint8_t>(byte);
    kana += b == kPieceByte  ? kPieceMark
            : b == kNameByte ? kNameMark
                             : static_cast<char32_t>(0x3000 + kKanaBase + b);
  }
  return kana;
}

std::string KanjiLexicon::Encode(const std::vector<Entry>& entries,
                                 const std::vector<std::pair<char32_t, char32_t>>& variants) {
  // key bytes → its entries, grouped by kind and best first (stable among
  // equal scores).
  std::map<std::string, std::vector<const Entry*>> by_key;
  for (const Entry& entry : entries) {
    if (entry.key.empty() || entry.kana.empty()) throw Error("空の見出しか読みがあります");
    if (entry.kind < Kind::kFamily || entry.kind > Kind::kFullName)
      throw Error("読みの種類が違います");
    by_key[utf8::Encode(entry.key)].push_back(&entry);
  }
  std::vector<std::pair<char32_t, char32_t>> pairs = variants;
  std::sort(pairs.begin(), pairs.end());
  if (std::adjacent_find(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return a.first == b.first;
      }) != pairs.end())
    throw Error("異体字の表に同じ字が二度あります");

  std::string keys, readings, key_text, kana_text;
  std::unordered_map<std::string, std::uint32_t> kana_at;  // shared kana
  std::uint32_t reading_count = 0;
  for (auto& [key, group] : by_key) {
    AppendU32(static_cast<std::uint32_t>(key_text.size()), keys);
    AppendU32(reading_count, keys);
    key_text += key;
    std::stable_sort(group.begin(), group.end(), [](const Entry* a, const Entry* b) {
      if (a->kind != b->kind) return a->kind < b->kind;
      return a->score > b->score;
    });
    for (const Entry* entry : group) {
      std::string encoded;
      for (const char32_t c : entry->kana) encoded += EncodeKana(c);
      if (encoded.size() > 255) throw Error("読みが長すぎます: " + utf8::Encode(entry->kana));
      const auto [where, added] =
          kana_at.try_emplace(encoded, static_cast<std::uint32_t>(kana_text.size()));
      if (added) kana_text += encoded;
      AppendU32(where->second, readings);
      readings += static_cast<char>(encoded.size());
      readings += static_cast<char>(entry->kind);
      readings += static_cast<char>(entry->score & 0xFF);
      readings += static_cast<char>(entry->score >> 8);
      ++reading_count;
    }
  }
  AppendU32(static_cast<std::uint32_t>(key_text.size()), keys);
  AppendU32(reading_count, keys);

  std::string out(kMagic);
  for (const std::size_t count :
       {pairs.size(), by_key.size(), std::size_t{reading_count}, key_text.size(), kana_text.size()})
    AppendU32(static_cast<std::uint32_t>(count), out);
  for (const auto& [variant, standard] : pairs) {
    AppendU32(variant, out);
    AppendU32(standard, out);
  }
  return out + keys + readings + key_text + kana_text;
}

}  // namespace sorane
