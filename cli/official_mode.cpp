#include "cli/official_mode.h"

#include <iostream>

#include "app/name_lexicon.h"
#include "app/official_spelling.h"
#include "framework/error.h"
#include "framework/files.h"

namespace sorane::cli {
namespace {

const NameLexicon& Lexicon() {
  static const NameLexicon lexicon = [] {
    NameLexicon loaded;
    try {
      loaded.LoadFile(ExecutableDirectory() + NameLexicon::kFileName);
    } catch (const Error& error) {
      std::cerr << "sorane-cli: " << error.what() << "\n";
    }
    return loaded;
  }();
  return lexicon;
}

}  // namespace

std::string NameForConversion(const std::string& name, const Options& options) {
  return options.official ? OfficialKana(name, Lexicon()) : name;
}

}  // namespace sorane::cli
