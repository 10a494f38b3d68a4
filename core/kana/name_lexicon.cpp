#include "core/kana/name_lexicon.h"

#include <algorithm>

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/io/little_endian.h"
#include "core/text/shown_text.h"
#include "core/text/utf8_text.h"

namespace sorane {
namespace {

constexpr std::string_view kMagic = "SORNAME1";
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kMaskSize = 4;

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at) {
  return le::U32(le::Bytes(bytes), at);
}

[[noreturn]] void NotALexicon(std::string_view source, const std::string& why) {
  throw Error("ファイル " + std::string(source) + " は名前辞書として正しくありません: " + why);
}

bool CanLengthen(char32_t kana) {
  return kana == U'あ' || kana == U'い' || kana == U'う' || kana == U'え' || kana == U'お';
}

// Why the mask of `reading` breaks the layout, or nothing.
const char* MaskError(std::u32string_view reading, std::uint32_t mask) {
  if (reading.empty() || reading.size() > NameLexicon::kMaxKana) return "読みの長さが範囲外です";
  for (std::size_t i = 0; i < NameLexicon::kMaxKana; ++i) {
    if (((mask >> i) & 1U) == 0) continue;
    if (i == 0 || i >= reading.size() || !CanLengthen(reading[i])) {
      return "長音でない文字が長音とされています";
    }
  }
  return nullptr;
}

}  // namespace

void NameLexicon::LoadFile(const std::filesystem::path& path) {
  bytes_.clear();
  index_.clear();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) throw FileOpenError(path.string());
  if (!IsExistingFile(path)) return;
  LoadBytes(ReadWholeFile(path, kMaxFileSize), path.string());
}

void NameLexicon::LoadBytes(std::string bytes, std::string_view source) {
  bytes_ = std::move(bytes);
  index_.clear();
  try {
    const std::string_view all = bytes_;
    if (!all.starts_with(kMagic) || all.size() < kMagic.size() + kCountSize)
      NotALexicon(source, "先頭が違います");
    const std::uint32_t count = ReadUint32(all, kMagic.size());
    // Each entry takes at least two bytes of key and mask: a count beyond
    // that is a damaged file, not a reason to reserve gigabytes.
    if (count > all.size() / (2 + kMaskSize)) NotALexicon(source, "件数が大きすぎます");
    index_.reserve(count);
    std::size_t at = kMagic.size() + kCountSize;
    for (std::uint32_t n = 0; n < count; ++n) {
      if (at >= all.size()) NotALexicon(source, "途中で終わっています");
      const std::size_t length = static_cast<unsigned char>(all[at++]);
      if (length == 0 || at + length + kMaskSize > all.size())
        NotALexicon(source, "途中で終わっています");
      const std::string_view key = all.substr(at, length);
      if (!index_.empty() && !(index_.back().first < key))
        NotALexicon(source, "見出しの順が違います");
      const std::uint32_t mask = ReadUint32(all, at + length);
      if (const char* why = MaskError(utf8::Decode(key), mask)) {
        NotALexicon(source, std::string(why) + " (" + ShownCharacters(key) + ")");
      }
      index_.emplace_back(key, mask);
      at += length + kMaskSize;
    }
    if (at != all.size()) NotALexicon(source, "末尾に余分なデータがあります");
  } catch (...) {
    bytes_.clear();
    index_.clear();
    throw;
  }
}

std::optional<std::uint32_t> NameLexicon::Find(std::u32string_view reading) const {
  if (index_.empty()) return std::nullopt;
  const std::string key = utf8::Encode(reading);
  const auto found = std::lower_bound(
      index_.begin(), index_.end(), key,
      [](const auto& entry, const std::string& wanted) { return entry.first < wanted; });
  if (found == index_.end() || found->first != key) return std::nullopt;
  return found->second;
}

std::vector<NameLexicon::Entry> NameLexicon::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(index_.size());
  for (const auto& [key, mask] : index_) entries.push_back({utf8::Decode(key), mask});
  return entries;
}

std::string NameLexicon::Encode(const std::vector<Entry>& entries) {
  std::vector<std::pair<std::string, std::uint32_t>> encoded;
  encoded.reserve(entries.size());
  for (const Entry& entry : entries) {
    std::string key = utf8::Encode(entry.reading);
    if (key.size() > 255 || MaskError(entry.reading, entry.long_vowels))
      throw Error("名前辞書に入らない読みです: " + key);
    encoded.emplace_back(std::move(key), entry.long_vowels);
  }
  std::sort(encoded.begin(), encoded.end());
  const auto twin =
      std::adjacent_find(encoded.begin(), encoded.end(),
                         [](const auto& a, const auto& b) { return a.first == b.first; });
  if (twin != encoded.end()) throw Error("名前辞書の読みが重複しています: " + twin->first);

  std::string out(kMagic);
  le::AppendU32(out, static_cast<std::uint32_t>(encoded.size()));
  for (const auto& [key, mask] : encoded) {
    out += static_cast<char>(key.size());
    out += key;
    le::AppendU32(out, mask);
  }
  return out;
}

}  // namespace sorane
