// A small lexicon of names in kanji, encoded in the real layout, to test
// the reader apart from the generated data.
#pragma once

#include <string>

#include "core/kanji/kanji_lexicon.h"

namespace sorane::testing {

// The file bytes of the fixture lexicon.
inline std::string FixtureLexiconBytes() {
  using Kind = KanjiLexicon::Kind;
  constexpr Kind kFamily = Kind::kFamily, kGiven = Kind::kGiven, kFull = Kind::kFullName;
  // Each key's readings of one kind best first, as the generator writes them.
  const std::vector<KanjiLexicon::Entry> entries = {
      {U"山田", kFamily, U"やまだ", 12},
      {U"山田", kFamily, U"やまた", 3},
      {U"佐藤", kFamily, U"さとう", 14},
      {U"田中", kFamily, U"たなか", 13},
      {U"清浦", kFamily, U"きよ|うら", 6},
      {U"沢田", kFamily, U"さわだ", 8},
      {U"佐々木", kFamily, U"ささき", 12},
      {U"渡辺", kFamily, U"わたなべ", 12},
      {U"山崎", kFamily, U"やまざき", 11},
      {U"小沢", kFamily, U"おざわ", 9},
      {U"小沢", kFamily, U"こざわ", 4},
      {U"太郎", kGiven, U"たろう", 12},
      {U"花子", kGiven, U"はなこ", 10},
      {U"奎吾", kGiven, U"けいご", 5},
      {U"一郎", kGiven, U"いちろう", 11},
      {U"征悦", kGiven, U"せいえつ", 2},
      {U"智人", kGiven, U"ともひと", 6},
      {U"智人", kGiven, U"さとと", 2},
      {U"小沢征悦", kFull, U"おざわ ゆきよし", 15},
      {U"山田太郎", kFull, U"やまだ たろう", 15},
  };
  return KanjiLexicon::Encode(entries, {{U'澤', U'沢'}, {U'﨑', U'崎'}, {U'邊', U'辺'}});
}

inline KanjiLexicon FixtureLexicon() {
  return KanjiLexicon::FromBytes(FixtureLexiconBytes(), "fixture.dat");
}

}  // namespace sorane::testing
