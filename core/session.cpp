#include "core/session.h"

#include "core/io/error.h"
#include "core/io/files.h"
#include "core/kana/name_conversion.h"
#include "core/kana/official_spelling.h"
#include "core/kanji/name_in_kanji.h"
#include "core/settings/settings_location.h"
#include "core/text/cp932_text.h"

namespace sorane {

Session::Session(std::filesystem::path data_folder, std::filesystem::path settings_path)
    : data_folder_(std::move(data_folder)),
      remembered_(settings_path.empty()
                      ? std::filesystem::path()
                      : settings_path.parent_path() / RememberedReadings::kFileName),
      settings_file_(std::move(settings_path)) {}

Session Session::ForThisProgram() { return Session(ExecutableDirectory(), sorane::SettingsPath()); }

void Session::LoadDictionary() { dictionary_.LoadFile(data_folder_ / KanaDictionary::kFileName); }

void Session::LoadCodeTable() { code_table_.LoadIfPresent(data_folder_ / EucKrTable::kFileName); }

void Session::LoadSettings() { settings_file_.Load(settings_); }

void Session::LoadLexicon() { lexicon_.LoadFile(data_folder_ / NameLexicon::kFileName); }

bool Session::SaveSettings() {
  if (!settings_file_.Loaded()) return false;
  CreateSettingsFolder(settings_file_.Path());
  return settings_file_.Save(settings_);
}

NameConversion Session::ConvertName(std::string_view name) const {
  NameConversion out;
  ConvertName(name, out);
  return out;
}

void Session::LoadRememberedReadings() { remembered_.Load(); }

void Session::ConvertName(std::string_view name, NameConversion& out) const {
  ConvertAnyName(
      name, dictionary_, ConversionOptions{official_spelling_, &lexicon_},
      [this]() -> const KanjiLexicon& { return Kanji(); }, remembered_, out);
}

void Session::ConvertReading(KanjiNameText reading, NameConversion& out) const {
  ConvertKanjiNameText(std::move(reading), dictionary_,
                       ConversionOptions{official_spelling_, &lexicon_}, out);
}

KanjiNameReading Session::ReadingsOf(std::string_view name) const {
  return ReadNameInKanji(Kanji(), remembered_, name);
}

void Session::RememberReading(std::u32string_view written, std::u32string_view reading) {
  remembered_.Remember(written, reading);
}

const KanjiLexicon& Session::Kanji() const {
  if (!kanji_ && kanji_error_.empty()) {
    try {
      kanji_ = KanjiLexicon::LoadFile(data_folder_ / KanjiLexicon::kFileName);
    } catch (const Error& error) {
      kanji_error_ = error.what();
    }
  }
  if (!kanji_) throw Error(kanji_error_);
  return *kanji_;
}

std::optional<CopyContent> Session::ContentToCopy() const {
  return EncodeForCopy(result_, settings_.patterns.copy_pattern, code_table_);
}

}  // namespace sorane
