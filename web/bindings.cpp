// The core as the page's script sees it (web/page.js): one object holding
// the loaded data and glyph sets, answering in JavaScript's terms. Bytes
// come in as Uint8Array (embind takes them as std::string) and go out as
// new Uint8Array copies, never as views into the module's memory, which
// moves when it grows. An error of the core reaches the script as an Error
// with the core's message, which the page shows as it is.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/copy/copy_encoders.h"
#include "core/copy/euc_kr_table.h"
#include "core/hangul/bmp_reader.h"
#include "core/hangul/glyph_set.h"
#include "core/hangul/hangul_picture.h"
#include "core/io/error.h"
#include "core/kana/kana_dictionary.h"
#include "core/kana/name_conversion.h"
#include "core/kana/name_lexicon.h"
#include "core/kana/name_reader.h"
#include "core/kanji/kanji_lexicon.h"
#include "core/kanji/kanji_name_reader.h"
#include "core/kanji/name_in_kanji.h"
#include "core/settings/remembered_readings.h"
#include "core/text/utf8_text.h"

namespace {

using emscripten::val;

std::span<const std::uint8_t> SpanOf(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

val BytesOf(std::span<const std::uint8_t> bytes) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}

sorane::CodeList CodesOf(const val& codes) {
  return emscripten::vecFromJSArray<std::int32_t>(codes);
}

val ArrayOf(const std::vector<std::string>& strings) {
  val array = val::array();
  for (const std::string& string : strings) array.call<void>("push", string);
  return array;
}

const char* CertaintyName(sorane::PartCertainty certainty) {
  switch (certainty) {
    case sorane::PartCertainty::kCertain:
      return "certain";
    case sorane::PartCertainty::kAmbiguous:
      return "ambiguous";
    case sorane::PartCertainty::kUnknown:
      break;
  }
  return "unknown";
}

// Runs `work`, turning an exception of the core into a JavaScript Error.
template <typename Work>
auto ErrorsAsJavaScript(Work&& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    val::global("Error").new_(std::string(error.what())).throw_();
  }
}

// What the page needs of a session: the data loaded from bytes rather
// than from files beside a program, the same conversion, drawing and copy.
class PageCore {
 public:
  // sok.dll, euc2uni.dll and names.dat as the desktop reads them.
  void LoadDictionary(const std::string& bytes) {
    ErrorsAsJavaScript([&] { dictionary_.LoadText(bytes); });
  }
  void LoadCodeTable(const std::string& bytes) {
    ErrorsAsJavaScript([&] { code_table_.LoadBytes(bytes); });
  }
  void LoadLexicon(const std::string& bytes) {
    ErrorsAsJavaScript([&] { lexicon_.LoadBytes(bytes); });
  }

  // kanji_names.dat, which the page loads with the first name that
  // holds kanji. The lexicon reads the module's own copy of the bytes
  // (embind's string), never JavaScript's memory.
  void LoadKanjiLexicon(std::string bytes) {
    ErrorsAsJavaScript(
        [&] { kanji_ = sorane::KanjiLexicon::FromBytes(std::move(bytes), kKanjiScript); });
  }

  // Whether `name` holds a kanji, so that converting it needs the kanji
  // lexicon.
  bool HasKanji(const std::string& name) const { return sorane::NameHasKanji(name); }

  // Converts `name` as the window and sorane-cli do: {codes: the code
  // list as an Int32Array, reading: the reading converted (a name in kanji
  // read with its best reading, the user's own first), notes: what to say
  // with the result (a part read one way of several), unknown: the message
  // naming parts no source knows, which are left out, dropped: the message
  // naming what could not be written; "" when nothing was}. A name that
  // cannot be converted raises an Error with the user's message, as does a
  // name in kanji before the kanji lexicon is loaded.
  val Convert(const std::string& name, bool official) const {
    return ErrorsAsJavaScript([&] {
      sorane::NameConversion conversion;
      sorane::ConvertAnyName(
          name, dictionary_, sorane::ConversionOptions{official, &lexicon_},
          [this]() -> const sorane::KanjiLexicon& { return Kanji(); }, remembered_, conversion);
      val result = val::object();
      result.set("codes", val::global("Int32Array")
                              .new_(emscripten::typed_memory_view(conversion.codes.size(),
                                                                  conversion.codes.data())));
      result.set("reading",
                 sorane::ReadingOf(sorane::NameHasKanji(name) ? conversion.read_as : name));
      result.set("notes", ArrayOf(conversion.notes));
      result.set("unknown", sorane::UnknownPartsMessage(conversion.unknown));
      result.set("dropped", sorane::DroppedMessage(conversion.dropped));
      return result;
    });
  }

  // The parts of a name holding kanji, for choosing their readings: family
  // name then given name (one part when no split fits), each {written,
  // certainty: "certain", "ambiguous" or "unknown", isKana, readings: every
  // reading in hiragana, best first, the one the conversion uses first}.
  // A name without kanji has no parts to choose for.
  val Readings(const std::string& name) const {
    return ErrorsAsJavaScript([&] {
      val parts = val::array();
      if (!sorane::NameHasKanji(name)) return parts;
      for (const sorane::KanjiNamePart& part :
           sorane::ReadNameInKanji(Kanji(), remembered_, name).parts) {
        val readings = val::array();
        for (const sorane::KanaReading& reading : part.readings)
          readings.call<void>("push", reading.Utf8());
        val shown = val::object();
        shown.set("written", sorane::utf8::Encode(part.written));
        shown.set("certainty", std::string(CertaintyName(part.certainty)));
        shown.set("isKana", part.is_kana);
        shown.set("readings", readings);
        parts.call<void>("push", shown);
      }
      return parts;
    });
  }

  // Makes `reading` (hiragana) the reading of the part `written` from now
  // on. The page keeps the user's readings itself and hands them over here;
  // the module writes nothing. A reading that is not hiragana raises an
  // Error with the user's message.
  void Remember(const std::string& written, const std::string& reading) {
    ErrorsAsJavaScript([&] {
      remembered_.Remember(sorane::utf8::Decode(written), sorane::utf8::Decode(reading));
    });
  }

  // The reading the conversion understands for `name`, as the window shows
  // it while the name is typed.
  std::string Reading(const std::string& name) const { return sorane::ReadingOf(name); }

  // The glyph set of `scale` from its BMP files, `files` an object from file
  // name ("imG.bmp") to bytes. A file missing or damaged leaves no set of
  // that scale.
  void LoadGlyphSet(int scale, const val& files) {
    ErrorsAsJavaScript([&] {
      sorane::GlyphSet set;
      const auto read = [&files](std::string_view name) {
        const std::string file_name = std::string(name) + ".bmp";
        const val bytes = files[file_name];
        if (bytes.isUndefined()) throw sorane::Error("グリフ " + file_name + " がありません");
        return sorane::ReadMonoBmp(SpanOf(bytes.as<std::string>()));
      };
      for (const std::string_view name : sorane::kSheetNames) set.sheets.push_back(read(name));
      for (const std::string_view name : sorane::kJamoGlyphNames) set.jamo.push_back(read(name));
      glyph_sets_[scale] = std::move(set);
    });
  }

  bool HasGlyphSet(int scale) const { return glyph_sets_.contains(scale); }

  // The result picture of `codes` drawn from the set of `scale`, as RGBA
  // bytes for a canvas of 329 × 24 times `scale`: the ink opaque black, the
  // rest transparent, as sorane-cli's PNG keeps it.
  val Draw(const val& codes, int scale) const {
    return ErrorsAsJavaScript([&] {
      const auto set = glyph_sets_.find(scale);
      if (set == glyph_sets_.end()) {
        throw sorane::Error("倍率 " + std::to_string(scale) + " のグリフがありません");
      }
      const sorane::MonoBitmap picture =
          sorane::DrawHangulMono(CodesOf(codes), set->second, sorane::kResultImageWidth,
                                 sorane::kResultImageHeight, scale);
      std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture.Width()) *
                                     static_cast<std::size_t>(picture.Height()) * 4);
      std::size_t at = 3;
      for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x, at += 4) {
          if (picture.Pixel(x, y) == sorane::kBlack) rgba[at] = 0xFF;
        }
      }
      return BytesOf(rgba);
    });
  }

  // What Copy places for `codes` in `pattern` (kUnicodeText …
  // kHexReferences): {text: the 8-bit text's bytes, unicode: the Unicode
  // text or null}.
  val Copy(const val& codes, int pattern) const {
    return ErrorsAsJavaScript([&] {
      const auto content = sorane::EncodeForCopy(CodesOf(codes), pattern, code_table_);
      if (!content)
        throw sorane::Error("コピーのパターン " + std::to_string(pattern) + " はありません");
      val result = val::object();
      result.set("text", BytesOf(SpanOf(content->text)));
      result.set("unicode", content->unicode ? val(*content->unicode) : val::null());
      return result;
    });
  }

 private:
  // Names the kanji lexicon in its errors: the file the user finds.
  static constexpr const char* kKanjiScript = "data/kanji.js";

  const sorane::KanjiLexicon& Kanji() const {
    if (!kanji_) {
      throw sorane::Error(std::string("漢字の読みのデータ (") + kKanjiScript +
                          ") が読み込まれていません");
    }
    return *kanji_;
  }

  sorane::KanaDictionary dictionary_;
  sorane::NameLexicon lexicon_;
  std::optional<sorane::KanjiLexicon> kanji_;
  // Kept in memory only: an empty path never reads or writes a file.
  sorane::RememberedReadings remembered_;
  sorane::EucKrTable code_table_;
  std::map<int, sorane::GlyphSet> glyph_sets_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(sorane_page) {
  emscripten::class_<PageCore>("PageCore")
      .constructor<>()
      .function("loadDictionary", &PageCore::LoadDictionary)
      .function("loadCodeTable", &PageCore::LoadCodeTable)
      .function("loadLexicon", &PageCore::LoadLexicon)
      .function("loadKanjiLexicon", &PageCore::LoadKanjiLexicon)
      .function("hasKanji", &PageCore::HasKanji)
      .function("convert", &PageCore::Convert)
      .function("readings", &PageCore::Readings)
      .function("remember", &PageCore::Remember)
      .function("reading", &PageCore::Reading)
      .function("loadGlyphSet", &PageCore::LoadGlyphSet)
      .function("hasGlyphSet", &PageCore::HasGlyphSet)
      .function("draw", &PageCore::Draw)
      .function("copy", &PageCore::Copy);
}
