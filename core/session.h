// The program's working state and its operations, without any window: the
// kana dictionary and the name lexicon, the result on show, the EUC-KR code
// table, the glyph sets and the settings block with its file. The window and
// sorane-cli drive the same object, so a mode added here (the official
// spelling) serves both alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/copy/copy_encoders.h"
#include "core/copy/euc_kr_table.h"
#include "core/hangul/code_list.h"
#include "core/hangul/glyph_set.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/kana_splitter.h"
#include "core/kana/name_lexicon.h"
#include "core/settings/settings_block.h"
#include "core/settings/settings_file.h"

namespace sorane {

class Session {
 public:
  // Data files (sok.dll, euc2uni.dll, names.dat) are read from
  // `data_folder`; the settings block from and to `settings_path`. Nothing
  // is read yet: every part is empty until its Load.
  Session(std::filesystem::path data_folder, std::filesystem::path settings_path);

  // The running program's session: data beside the executable, settings
  // where the settings location rule puts them.
  static Session ForThisProgram();

  // Each load happens when the program's start-up reaches it and raises the
  // file errors of its part; what failed to load stays empty (the
  // dictionary keeps the rows read before a malformed line).
  void LoadDictionary();
  void LoadCodeTable();
  void LoadSettings();
  // The name lexicon of the official spelling; without it the spelling
  // follows its rules alone.
  void LoadLexicon();

  // Writes the settings block back, creating the settings folder first when
  // it is missing. Returns false and writes nothing when the settings could
  // not be loaded, so a file that exists but was unreadable is kept. Raises
  // FileCreateError when the file cannot be written.
  bool SaveSettings();

  // Off by default: the conversion writes every kana as the dictionary does.
  bool OfficialSpelling() const { return official_spelling_; }
  void SetOfficialSpelling(bool on) { official_spelling_ = on; }

  // The kana text (UTF-8) the conversion gets for `name` (UTF-8): the name
  // itself, or in official spelling its kana without the long vowels.
  // Raises Error for a word the official spelling cannot read.
  std::string KanaForConversion(std::string_view name) const;

  // The code list of `kana` (UTF-8, as KanaForConversion gives it). With
  // `dropped`, what it loses is added to it (see ConvertName). Raises
  // ListIndexError for a text that begins with a small "ゃ".
  CodeList ConvertKana(std::string_view kana, DroppedText* dropped = nullptr) const;
  // The same into `codes`, reusing its storage: converting many names then
  // allocates nothing per name.
  void ConvertKana(std::string_view kana, CodeList& codes, DroppedText* dropped = nullptr) const;

  // The code list of `name` (UTF-8) in the current spelling: ConvertKana of
  // its KanaForConversion, with the errors of both.
  CodeList Convert(std::string_view name) const { return ConvertKana(KanaForConversion(name)); }

  // The result on show: the codes the window draws and Copy places. Empty
  // until the first conversion is shown.
  const CodeList& Result() const { return result_; }
  void ShowResult(CodeList codes) { result_ = std::move(codes); }
  void ClearResult() { result_.clear(); }

  // The copy and paste settings, as hansok.dat keeps them.
  const PatternSettings& Patterns() const { return settings_.patterns; }
  void SetPatterns(const PatternSettings& patterns) { settings_.patterns = patterns; }

  // What Copy places for the result in the copy pattern of the settings, or
  // nothing for a pattern outside kUnicodeText … kHexReferences.
  std::optional<CopyContent> ContentToCopy() const;
  // Whether a copy empties the result afterwards.
  bool ClearsOnCopy() const { return settings_.patterns.clear_on_copy == 1; }

  const KanaDictionary& Dictionary() const { return dictionary_; }
  const NameLexicon& Lexicon() const { return lexicon_; }
  const EucKrTable& CodeTable() const { return code_table_; }
  // The glyph set drawn at `scale` (1, or glyphs::kDoubleScale for a
  // high-density screen, read only when first asked for).
  static const GlyphSet& Glyphs(int scale) { return BuiltInGlyphSet(scale); }
  const std::filesystem::path& SettingsPath() const { return settings_file_.Path(); }

 private:
  std::filesystem::path data_folder_;
  KanaDictionary dictionary_;
  NameLexicon lexicon_;
  EucKrTable code_table_;
  SettingsBlock settings_;
  SettingsFile settings_file_;
  CodeList result_;
  bool official_spelling_ = false;
};

}  // namespace sorane
