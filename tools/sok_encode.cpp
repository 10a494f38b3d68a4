// sok-encode: turns the readable kana rows (UTF-8, "かな,가,카" per line, with
// # comments and empty lines) into sok.dll, the code page 932 text file the
// program reads: one row per line, "key,initial code,medial code", the codes
// in decimal, lines ended by CR LF.
//
// It refuses a row whose key is not a hiragana unit (one hiragana, optionally
// followed by small ゃ/ゅ/ょ, or by one small vowel as loanwords write it:
// でぃ) or is missing from code page 932, and a code that is not one Hangul
// syllable without a final consonant, since the conversion adds finals to
// the codes by arithmetic.
//
// Usage: sok-encode SOURCE.csv OUTPUT.dll
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/hangul/hangul.h"
#include "core/kana/kana_reading.h"
#include "core/text/cp932_text.h"
#include "core/text/utf8_text.h"

namespace {

std::u32string DecodeUtf8(const std::string& text) { return sorane::utf8::Decode(text); }

bool IsKanaUnit(const std::u32string& key) {
  using namespace sorane::kana;
  if (key.empty() || !IsHiragana(key[0]) || IsJoiningSmallKana(key[0])) return false;
  if (key.size() == 2 && IsSmallVowel(key[1]) && !IsSmallVowel(key[0])) return true;
  for (std::size_t i = 1; i < key.size(); ++i) {
    if (!IsJoiningSmallKana(key[i])) return false;
  }
  return true;
}

bool IsOpenSyllable(const std::u32string& code) {
  return code.size() == 1 && sorane::hangul::IsOpenSyllable(static_cast<std::int32_t>(code[0]));
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
  return fields;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sok-encode SOURCE.csv OUTPUT.dll\n";
    return 2;
  }
  std::ifstream source(argv[1], std::ios::binary);
  if (!source) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::string output;
  int line_number = 0;
  for (std::string line; std::getline(source, line);) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto fail = [&](const std::string& why) {
      std::cerr << argv[1] << ":" << line_number << ": " << why << ": " << line << "\n";
      return 1;
    };
    const std::vector<std::string> fields = SplitFields(line);
    if (fields.size() != 3) return fail("expected three fields");
    if (!IsKanaUnit(DecodeUtf8(fields[0]))) return fail("key is not a hiragana unit");
    const std::string key = sorane::cp932::FromUtf8(fields[0]);
    if (key.find('?') != std::string::npos) return fail("key is not in code page 932");
    const std::u32string initial = DecodeUtf8(fields[1]);
    const std::u32string medial = DecodeUtf8(fields[2]);
    if (!IsOpenSyllable(initial) || !IsOpenSyllable(medial)) {
      return fail("codes must be Hangul syllables without a final consonant");
    }
    output += key + "," + std::to_string(initial[0]) + "," + std::to_string(medial[0]) + "\r\n";
  }
  std::ofstream target(argv[2], std::ios::binary | std::ios::trunc);
  target << output;
  if (!target.flush()) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
