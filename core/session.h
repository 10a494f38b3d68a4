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
#include "core/kana/name_conversion.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/name_reader.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/kanji/name_in_kanji.h"
#include "core/settings/remembered_readings.h"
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
  // dictionary keeps the rows read before a damaged line). A missing
  // dictionary raises FileMissingError; a missing code table or settings
  // file leaves its part empty.
  void LoadDictionary();
  void LoadCodeTable();
  void LoadSettings();
  // The name lexicon of the official spelling; without it the spelling
  // follows its rules alone.
  void LoadLexicon();
  // The readings the user chose or typed for names in kanji, kept beside
  // the settings; none there leaves none.
  void LoadRememberedReadings();

  // Writes the settings block back, creating the settings folder first when
  // it is missing. Returns false and writes nothing when the settings could
  // not be loaded, so a file that exists but was unreadable is kept. Raises
  // FileCreateError when the file cannot be written.
  bool SaveSettings();

  // Off by default: the conversion writes every kana as the dictionary does.
  bool OfficialSpelling() const { return official_spelling_; }
  void SetOfficialSpelling(bool on) { official_spelling_ = on; }

  // Converts `name` (UTF-8) in the current spelling: the codes and what
  // could not be written (see ConvertName). A name holding kanji is first
  // read with the kanji lexicon (kanji_names.dat, loaded at the first such
  // name) and the readings the user chose: its best reading is converted,
  // with notes for parts read one way of several and the parts no source
  // knows left out. Raises Error, in the user's words, for a name that
  // cannot be converted at all, and when the kanji lexicon cannot be read
  // for a name that needs it.
  NameConversion ConvertName(std::string_view name) const;
  // The same into `out`, reusing its storage: converting many names then
  // allocates little per name.
  void ConvertName(std::string_view name, NameConversion& out) const;
  // Converts the text a name in kanji was read into (see KanjiNameText) in
  // the current spelling, its pieces kept apart; the text, its notes and
  // unknown parts go to `out` with the codes.
  void ConvertReading(KanjiNameText reading, NameConversion& out) const;
  // The codes of ConvertName alone.
  CodeList Convert(std::string_view name) const { return ConvertName(name).codes; }

  // The reading the conversion understands for `name`: hiragana, a space
  // between words ("やまだ たろう" for "yamada tarou"). Never raises: letters
  // that cannot be read yet stay as typed, as do kanji.
  static std::string Reading(std::string_view name) { return ReadingOf(name); }

  // The readings of a name holding kanji, the user's own first: how it is
  // split, each part's candidates best first. Raises Error when the kanji
  // lexicon cannot be read.
  KanjiNameReading ReadingsOf(std::string_view name) const;

  // Remembers `reading` (hiragana) for the part `written` (as the name
  // writes it), which wins from then on, and saves it with what
  // readings.txt holds by then. Raises Error for a reading that is not
  // hiragana, and the file errors when readings.txt cannot be read (it is
  // then left as it is) or written; the reading is used for this run all
  // the same.
  void RememberReading(std::u32string_view written, std::u32string_view reading);
  // The reading the user chose or typed for the part `written`, or nothing.
  std::optional<std::u32string> RememberedReading(std::u32string_view written) const {
    return remembered_.Find(written);
  }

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
  RememberedReadings remembered_;
  // Loaded at the first name that holds kanji: names without kanji never
  // pay for it. A load that failed is not tried again; its error stays.
  const KanjiLexicon& Kanji() const;
  mutable std::optional<KanjiLexicon> kanji_;
  mutable std::string kanji_error_;
  SettingsBlock settings_;
  SettingsFile settings_file_;
  CodeList result_;
  bool official_spelling_ = false;
};

}  // namespace sorane
