#!/usr/bin/env bash
# The manual pages read without a warning, and its bash completion
# completes commands, flags and output files by extension.
#   cli_docs_test.sh MANUAL.1 COMPLETION.bash WINDOW-MANUAL.1
set -uo pipefail
manual=$1
completion=$2
window_manual=$3
failed=0

for page in "$manual" "$window_manual"; do
  warnings=$(groff -ww -z -man "$page" 2>&1)
  if [[ -n $warnings ]]; then
    echo "groff warns about $page:"
    echo "$warnings"
    failed=1
  fi
done
for word in render knot mesh diagram atlas page '\-\-tolerance\-mm' 'EXIT STATUS' EXAMPLES; do
  grep -qF -- "$word" "$manual" || { echo "the manual lacks $word"; failed=1; }
done

# Every exit code a command gives is in EXIT STATUS (find's 3 and 4 too).
for code in 0 1 2 3 4 '130, 143'; do
  sed -n '/^\.SH EXIT STATUS/,/^\.SH ENVIRONMENT/p' "$manual" | grep -qx "\.B $code" ||
    { echo "EXIT STATUS lacks $code"; failed=1; }
done

# Options hidden from --help stay out of both: no nameless entry, no retired flag.
if grep -qE '^\.B +" "' "$manual"; then
  echo "the manual lists an option with no name"
  failed=1
fi
for hidden in 'phase\-steps' 'phase-steps'; do
  if grep -qF -- "$hidden" "$manual" "$completion"; then
    echo "the manual or the completion lists the hidden $hidden"
    failed=1
  fi
done

helpers=/usr/share/bash-completion/bash_completion
if [[ ! -r $helpers ]]; then
  echo "no bash-completion here ($helpers): completion not tested"
  exit $((failed ? 1 : 77))
fi
# shellcheck disable=SC1090
source "$helpers"
# shellcheck disable=SC1090
source "$completion"

complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _vorla3d_cli
  printf '%s\n' "${COMPREPLY[@]}"
}
expect() {
  local wanted=$1
  shift
  local got
  got=$(complete_words "$@")
  if ! grep -qx -- "$wanted" <<<"$got"; then
    echo "completing '$*' gave [$got], not $wanted"
    failed=1
  fi
}
expect mesh vorla3d-cli mes
expect --tolerance-mm vorla3d-cli mesh --tol
expect --census vorla3d-cli knot --cen

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/knot.stl" "$folder/knot.png" "$folder/scene.vorla"
cd "$folder" || exit 1
expect knot.stl vorla3d-cli mesh -o kn
got=$(complete_words vorla3d-cli mesh -o kn)
if grep -qx knot.png <<<"$got"; then
  echo "mesh -o offers knot.png: $got"
  failed=1
fi
expect scene.vorla vorla3d-cli render sc
exit $failed
