#include "core/kanji/kanji_lexicon.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "core/io/error.h"
#include "core/io/little_endian.h"
#include "core/io/mapped_file.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

constexpr std::string_view kMagic = "SORKANJ1";
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kPairSize = 8;
constexpr std::size_t kKeySize = 6;
constexpr std::size_t kReadingSize = 4;
constexpr std::size_t kCodeSize = 2;
constexpr std::uint64_t kMaxCharacters = 65535;  // 0xFFFF is no code
constexpr std::uint64_t kMax24 = std::uint64_t{1} << 24;
constexpr std::uint8_t kLastKana = 0x56;  // ゖ, U+3096
constexpr auto kNameByte = static_cast<std::uint8_t>(KanjiLexicon::kEncodedNameMark);
constexpr auto kPieceByte = static_cast<std::uint8_t>(KanjiLexicon::kEncodedPieceMark);
constexpr char32_t kKanaBase = 0x3040;
constexpr std::uint32_t kOffsetBits = 21, kLengthBits = 5, kKindBits = 2;
constexpr std::size_t kMaxKanaText = std::size_t{1} << kOffsetBits;

void AppendU32(std::uint32_t value, std::string& out) {
  std::uint8_t bytes[4];
  le::PutU32(bytes, 0, value);
  out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void AppendU24(std::size_t value, std::string& out) {
  if (value >= kMax24) throw Error("名前の読みの辞書が大きすぎます");
  for (int i = 0; i < 3; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

char EncodeKana(char32_t c) {
  if (c == KanjiLexicon::kPieceMark) return static_cast<char>(kPieceByte);
  if (c == KanjiLexicon::kNameMark) return static_cast<char>(kNameByte);
  if (!kanji::IsHiragana(c)) throw Error("読みにひらがなでない文字があります");
  return static_cast<char>(c - kKanaBase);
}

}  // namespace

void KanjiLexicon::Damaged(const std::string& why) const {
  throw Error("ファイル " + name_ + " の形式が正しくありません: " + why);
}

std::uint32_t KanjiLexicon::U32(std::size_t at) const { return le::U32(le::Bytes(bytes_), at); }

std::uint32_t KanjiLexicon::U24(std::size_t at) const {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes_[at + i]); };
  return static_cast<std::uint32_t>(byte(0) | byte(1) << 8 | byte(2) << 16);
}

KanjiLexicon::Reading KanjiLexicon::Readings::operator[](std::size_t i) const {
  const KanjiLexicon& lexicon = *lexicon_;
  const std::uint32_t record = lexicon.U32(lexicon.readings_at_ + (first_ + i) * kReadingSize);
  const std::size_t start = record & ((1U << kOffsetBits) - 1);
  const std::size_t length = ((record >> kOffsetBits) & ((1U << kLengthBits) - 1)) + 1;
  const auto kind = (record >> (kOffsetBits + kLengthBits)) & ((1U << kKindBits) - 1);
  const std::size_t kana_size = lexicon.bytes_.size() - lexicon.kana_text_at_;
  if (start + length > kana_size) lexicon.Damaged("読みの範囲が違います");
  if (kind == 0) lexicon.Damaged("読みの種類が違います");
  return {static_cast<Kind>(kind), record >> (kOffsetBits + kLengthBits + kKindBits),
          lexicon.bytes_.substr(lexicon.kana_text_at_ + start, length)};
}

KanjiLexicon::Kind KanjiLexicon::Readings::KindAt(std::size_t i) const {
  const KanjiLexicon& lexicon = *lexicon_;
  const std::uint32_t record = lexicon.U32(lexicon.readings_at_ + (first_ + i) * kReadingSize);
  const auto kind = (record >> (kOffsetBits + kLengthBits)) & ((1U << kKindBits) - 1);
  if (kind == 0) lexicon.Damaged("読みの種類が違います");
  return static_cast<Kind>(kind);
}

KanjiLexicon KanjiLexicon::LoadFile(const std::filesystem::path& path) {
  auto file = std::make_shared<const MappedFile>(path, kMaxFileSize);
  const std::string_view bytes = file->bytes();
  return Open(std::move(file), bytes, path.string());
}

KanjiLexicon KanjiLexicon::FromBytes(std::string bytes, const std::string& name) {
  auto owned = std::make_shared<const std::string>(std::move(bytes));
  const std::string_view view = *owned;
  return Open(std::move(owned), view, name);
}

KanjiLexicon KanjiLexicon::Open(std::shared_ptr<const void> owner, std::string_view bytes,
                                const std::string& name) {
  KanjiLexicon lexicon;
  lexicon.owner_ = std::move(owner);
  lexicon.bytes_ = bytes;
  lexicon.name_ = name;
  if (bytes.size() < kHeaderSize || !bytes.starts_with(kMagic)) lexicon.Damaged("先頭が違います");
  const std::uint64_t variants = lexicon.U32(8), characters = lexicon.U32(12),
                      keys = lexicon.U32(16), readings = lexicon.U32(20),
                      key_text = lexicon.U32(24), kana_text = lexicon.U32(28);
  // Sizes in 64 bits: a damaged count cannot wrap the sum into range.
  const std::uint64_t expected = kHeaderSize + (variants + characters) * kPairSize +
                                 (keys + 1) * kKeySize + readings * kReadingSize + key_text +
                                 kana_text;
  if (expected != bytes.size() || characters > kMaxCharacters || keys >= kMax24 ||
      readings >= kMax24 || key_text >= kMax24 || kana_text > kMaxKanaText)
    lexicon.Damaged("大きさが見出しと合いません");
  lexicon.variant_count_ = variants;
  lexicon.character_count_ = characters;
  lexicon.key_count_ = keys;
  lexicon.reading_count_ = readings;
  lexicon.variants_at_ = kHeaderSize;
  lexicon.characters_at_ = lexicon.variants_at_ + variants * kPairSize;
  lexicon.keys_at_ = lexicon.characters_at_ + characters * kPairSize;
  lexicon.readings_at_ = lexicon.keys_at_ + (keys + 1) * kKeySize;
  lexicon.key_text_at_ = lexicon.readings_at_ + readings * kReadingSize;
  lexicon.kana_text_at_ = lexicon.key_text_at_ + key_text;
  const std::size_t last = lexicon.keys_at_ + keys * kKeySize;
  if (lexicon.U24(lexicon.keys_at_) != 0 || lexicon.U24(lexicon.keys_at_ + 3) != 0 ||
      lexicon.U24(last) != key_text || lexicon.U24(last + 3) != readings)
    lexicon.Damaged("見出しの範囲が違います");

  auto block = std::make_shared<Block>();
  block->codes.assign(kBlockLast - kBlockFirst + 1, kNoCode);
  block->has_variant.assign(kBlockLast - kBlockFirst + 1, false);
  for (std::size_t i = 0; i < characters; ++i) {
    const char32_t c = lexicon.U32(lexicon.characters_at_ + i * kPairSize);
    if (c >= kBlockFirst && c <= kBlockLast)
      block->codes[c - kBlockFirst] = static_cast<std::uint16_t>(i);
  }
  for (std::size_t i = 0; i < variants; ++i) {
    const char32_t c = lexicon.U32(lexicon.variants_at_ + i * kPairSize);
    if (c >= kBlockFirst && c <= kBlockLast) block->has_variant[c - kBlockFirst] = true;
  }
  lexicon.block_ = std::move(block);
  return lexicon;
}

std::optional<std::size_t> KanjiLexicon::CharacterIndex(char32_t c) const {
  if (block_ && c >= kBlockFirst && c <= kBlockLast) {
    const std::uint16_t code = block_->codes[c - kBlockFirst];
    if (code == kNoCode) return std::nullopt;
    return code;
  }
  std::size_t low = 0, high = character_count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (U32(characters_at_ + middle * kPairSize) < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == character_count_ || U32(characters_at_ + low * kPairSize) != c) return std::nullopt;
  return low;
}

std::size_t KanjiLexicon::FirstKeyOf(std::size_t character) const {
  if (character == character_count_) return key_count_;
  const std::size_t first = U32(characters_at_ + character * kPairSize + 4);
  if (first > key_count_) Damaged("見出しの範囲が違います");
  return first;
}

int KanjiLexicon::CompareKey(std::size_t i, std::string_view rest) const {
  // The innermost step of every look-up: the record and the bytes read in
  // place, checked but never copied.
  const auto* record =
      reinterpret_cast<const unsigned char*>(bytes_.data() + keys_at_ + i * kKeySize);
  const auto u24 = [](const unsigned char* bytes) {
    return std::size_t{bytes[0]} | std::size_t{bytes[1]} << 8 | std::size_t{bytes[2]} << 16;
  };
  const std::size_t start = u24(record), end = u24(record + kKeySize);
  if (start > end || end > kana_text_at_ - key_text_at_) Damaged("見出しの範囲が違います");
  const auto* key = reinterpret_cast<const unsigned char*>(bytes_.data() + key_text_at_ + start);
  const auto* wanted = reinterpret_cast<const unsigned char*>(rest.data());
  const std::size_t size = end - start, common = std::min(size, rest.size());
  for (std::size_t k = 0; k < common; ++k) {
    if (key[k] != wanted[k]) return key[k] < wanted[k] ? -1 : 1;
  }
  return size < rest.size() ? -1 : size > rest.size() ? 1 : 0;
}

std::size_t KanjiLexicon::FirstReading(std::size_t key) const {
  return U24(keys_at_ + key * kKeySize + 3);
}

KanjiLexicon::Readings KanjiLexicon::Find(std::u32string_view key) const {
  Readings found;
  found.lexicon_ = this;
  if (key.empty()) return found;
  // The run of keys that begin with the key's first character, and the codes
  // of the others as the key text writes them.
  const auto first_character = CharacterIndex(key[0]);
  if (!first_character) return found;
  const std::size_t run_end = FirstKeyOf(*first_character + 1);
  std::size_t low = FirstKeyOf(*first_character), high = run_end;
  if (low > high) Damaged("見出しの範囲が違います");
  char wanted[64];
  if ((key.size() - 1) * kCodeSize > sizeof wanted) return found;  // longer than any key
  for (std::size_t i = 1; i < key.size(); ++i) {
    const auto code = CharacterIndex(key[i]);
    if (!code) return found;
    wanted[(i - 1) * kCodeSize] = static_cast<char>(*code >> 8);
    wanted[(i - 1) * kCodeSize + 1] = static_cast<char>(*code & 0xFF);
  }
  const std::string_view rest(wanted, (key.size() - 1) * kCodeSize);
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (CompareKey(middle, rest) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low == run_end || CompareKey(low, rest) != 0) return found;
  found.first_ = FirstReading(low);
  const std::size_t end = FirstReading(low + 1);
  if (found.first_ >= end || end > reading_count_) Damaged("読みの範囲が違います");
  found.count_ = end - found.first_;
  return found;
}

char32_t KanjiLexicon::StandardForm(char32_t c) const {
  if (block_ && c >= kBlockFirst && c <= kBlockLast && !block_->has_variant[c - kBlockFirst])
    return c;
  std::size_t low = 0, high = variant_count_;
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const char32_t variant = U32(variants_at_ + middle * kPairSize);
    if (variant == c) return U32(variants_at_ + middle * kPairSize + 4);
    if (variant < c) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return c;
}

std::u32string KanjiLexicon::DecodeKana(std::string_view encoded) const {
  std::u32string kana;
  kana.reserve(encoded.size());
  for (const char byte : encoded) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b == kPieceByte) {
      kana += kPieceMark;
    } else if (b == kNameByte) {
      kana += kNameMark;
    } else if (b >= 1 && b <= kLastKana) {
      kana += static_cast<char32_t>(kKanaBase + b);
    } else {
      Damaged("読みにかなでない文字があります");
    }
  }
  return kana;
}

void KanjiLexicon::DecodeKana(std::string_view encoded, std::u32string& kana,
                              std::vector<std::size_t>& piece_starts) const {
  kana.reserve(kana.size() + encoded.size());
  for (const char byte : encoded) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b == kPieceByte) {
      piece_starts.push_back(kana.size());
    } else if (b >= 1 && b <= kLastKana) {
      kana += static_cast<char32_t>(kKanaBase + b);
    } else {
      Damaged("読みにかなでない文字があります");
    }
  }
}

std::string KanjiLexicon::Encode(const std::vector<Entry>& entries,
                                 const std::vector<std::pair<char32_t, char32_t>>& variants) {
  // key → its entries, grouped by kind (stable: best first as they came).
  std::map<std::u32string, std::vector<const Entry*>> by_key;
  std::map<char32_t, std::size_t> characters;  // → first key index, filled below
  for (const Entry& entry : entries) {
    if (entry.key.empty() || entry.kana.empty()) throw Error("空の見出しか読みがあります");
    if (entry.kind < Kind::kFamily || entry.kind > Kind::kFullName)
      throw Error("読みの種類が違います");
    by_key[entry.key].push_back(&entry);
    for (const char32_t c : entry.key) characters.emplace(c, 0);
  }
  if (characters.size() > kMaxCharacters) throw Error("見出しの字が多すぎます");
  std::vector<std::pair<char32_t, char32_t>> pairs = variants;
  std::sort(pairs.begin(), pairs.end());
  if (std::adjacent_find(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return a.first == b.first;
      }) != pairs.end())
    throw Error("異体字の表に同じ字が二度あります");
  std::map<char32_t, std::size_t> code_of;
  for (const auto& [c, unused] : characters) code_of.emplace(c, code_of.size());

  // Keys in code point order are in code order too, run by run.
  std::string keys, readings, key_text, kana_text;
  std::unordered_map<std::string, std::uint32_t> kana_at;  // shared kana
  std::size_t key_index = 0, reading_count = 0;
  std::set<char32_t> beginnings;
  for (auto& [key, group] : by_key) {
    if (beginnings.insert(key[0]).second) characters[key[0]] = key_index;
    AppendU24(key_text.size(), keys);
    AppendU24(reading_count, keys);
    for (std::size_t i = 1; i < key.size(); ++i) {
      const std::size_t code = code_of[key[i]];
      key_text += static_cast<char>(code >> 8);
      key_text += static_cast<char>(code & 0xFF);
    }
    std::stable_sort(group.begin(), group.end(),
                     [](const Entry* a, const Entry* b) { return a->kind < b->kind; });
    for (const Entry* entry : group) {
      std::string encoded;
      for (const char32_t c : entry->kana) encoded += EncodeKana(c);
      if (encoded.size() > kMaxReadingBytes)
        throw Error("読みが長すぎます: " + utf8::Encode(entry->kana));
      if (entry->strength > kMaxStrength) throw Error("読みの強さが範囲を超えています");
      const auto [where, added] =
          kana_at.try_emplace(encoded, static_cast<std::uint32_t>(kana_text.size()));
      if (added) kana_text += encoded;
      if (where->second + encoded.size() > kMaxKanaText) throw Error("読みの合計が大きすぎます");
      AppendU32(where->second | static_cast<std::uint32_t>(encoded.size() - 1) << kOffsetBits |
                    static_cast<std::uint32_t>(entry->kind) << (kOffsetBits + kLengthBits) |
                    static_cast<std::uint32_t>(entry->strength)
                        << (kOffsetBits + kLengthBits + kKindBits),
                readings);
      ++reading_count;
    }
    ++key_index;
  }
  AppendU24(key_text.size(), keys);
  AppendU24(reading_count, keys);
  // A character that begins no key gets the index of the next one that does.
  std::size_t next = key_index;
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
    if (beginnings.count(it->first) != 0) {
      next = it->second;
    } else {
      it->second = next;
    }
  }

  std::string out(kMagic);
  for (const std::size_t count : {pairs.size(), characters.size(), by_key.size(), reading_count,
                                  key_text.size(), kana_text.size()})
    AppendU32(static_cast<std::uint32_t>(count), out);
  for (const auto& [variant, standard] : pairs) {
    AppendU32(variant, out);
    AppendU32(standard, out);
  }
  for (const auto& [c, first_key] : characters) {
    AppendU32(c, out);
    AppendU32(static_cast<std::uint32_t>(first_key), out);
  }
  return out + keys + readings + key_text + kana_text;
}

}  // namespace sorane
