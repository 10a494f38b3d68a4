#!/usr/bin/env bash
# The manual pages keep up with the programs, in English and in Japanese
# (`man -L ja`): every page has its translation; each renders without a
# single groff warning, the Japanese ones with the Japanese line breaking
# man-db gives them; every option `sorane-cli --help` lists is in the
# synopsis and among the options of sorane-cli(1); every data file the
# programs read beside themselves, and each file the window keeps per user,
# is under FILES; and the official spelling is described with the menu item
# that turns it on.
#
#   tests/package/manual_pages_test.sh PAGES_DIR SORANE_CLI DATA_FILE...
#
# PAGES_DIR holds the configured pages (sorane.1, sorane-cli.1, ja/…);
# DATA_FILE… are the files the package installs beside the executables.
set -euo pipefail
export LC_ALL=C.UTF-8
pages=$1
cli=$2
shift 2
data_files=("$@")

failures=0
problem() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

languages=(en ja)
declare -A folder=([en]="" [ja]=ja/)
declare -A synopsis=([en]=SYNOPSIS [ja]=書式)
declare -A options=([en]=OPTIONS [ja]=オプション)
declare -A files=([en]=FILES [ja]=ファイル)

# The text of section `heading` of page `file`, with the roff escapes that
# would hide a word (\- \% \fB …) taken out.
section() {
  awk -v heading=".SH $2" '/^\.SH / { inside = ($0 == heading); next } inside' "$1" |
    sed -e 's/\\-/-/g' -e 's/\\%//g' -e 's/\\f[BIRP]//g'
}

# Each of `words` must appear in section `heading` of `page`.
require() {
  local page=$1 heading=$2
  shift 2
  local text
  text=$(section "$page" "$heading")
  [ -n "$text" ] || problem "$page has no section $heading"
  for word in "$@"; do
    grep -qF -- "$word" <<<"$text" || problem "$page: $heading does not mention $word"
  done
}

help=$("$cli" --help)
mapfile -t cli_options < <(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
mapfile -t cli_files < <(grep -oE '[A-Za-z0-9_]+\.(dll|dat)' <<<"$help" | sort -u)
[ ${#cli_options[@]} -gt 0 ] && [ ${#cli_files[@]} -gt 0 ] ||
  problem "sorane-cli --help names no option or no data file"
settings_files=(hansok.dat sorane.ini)

for language in "${languages[@]}"; do
  for name in sorane.1 sorane-cli.1; do
    page=$pages/${folder[$language]}$name
    [ -f "$page" ] || {
      problem "$page is missing"
      continue
    }
    macros=(-man)
    [ "$language" = en ] || macros=("-m$language" -man)
    warnings=$(groff -k -K utf-8 "${macros[@]}" -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || problem "$page renders with warnings:"$'\n'"$warnings"
  done

  cli_page=$pages/${folder[$language]}sorane-cli.1
  window_page=$pages/${folder[$language]}sorane.1
  [ -f "$cli_page" ] && [ -f "$window_page" ] || continue
  require "$cli_page" "${synopsis[$language]}" "${cli_options[@]}"
  require "$cli_page" "${options[$language]}" "${cli_options[@]}"
  require "$cli_page" "${files[$language]}" "${cli_files[@]}"
  require "$window_page" "${files[$language]}" "${data_files[@]}" "${settings_files[@]}"
  grep -qF 韓国の公式表記 "$window_page" || problem "$window_page does not name the menu item 韓国の公式表記"
done

[ "$failures" = 0 ] || exit 1
echo "manual pages in ${languages[*]}: options ${cli_options[*]}; sorane-cli reads ${cli_files[*]}; the package ${data_files[*]}"
