#!/usr/bin/env bash
# Checks a game written by gengame and compares what the checker reports with
# what the generator says it must: exit status 2 (errors found), the
# statistics block that ends the console output, the number of "Verified"
# lines, of call error blocks and of duplicate verb name reports, and the
# error count of the verification summary line. The warnings of the compiler
# reading (its handler checks) are not compared.
#
#   validate.sh [--tads] CHECKER DIR                                   a game already in DIR
#   validate.sh [--tads] CHECKER --new GENGAME SEED SCALE [GENGAME-OPTION...]  a new game in a temporary folder
#
# With --tads the checker reads the game as the compiler does (paldrune
# --tads game.t). A generated game has no tabs and no conditionals, and each
# file with definitions or calls in it is included once, so the compiler
# reading must report what the classic one does, but for one line the
# generator writes as a faulty definition: "actionDesc = 'nothing'" is an
# action definition with a syntax error to the classic reading and no
# definition at all to the compiler reading, whose keywords are whole words.
# So the expected errors are lower by the number of those lines, and the
# difference is printed.
set -euo pipefail
# No project file found above a scratch folder changes a run.
export PALDRUNE_NO_CONFIG=1

reading=()
if [ "$1" = --tads ]; then
  reading=(--tads)
  shift
fi
checker=$1
made=
console=$(mktemp "${TMPDIR:-/tmp}/paldrune-console.XXXXXX")
trap 'rm -f "$console"; [ -z "$made" ] || rm -rf "$made"' EXIT
if [ "$2" = --new ]; then
  dir=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-game.XXXXXX")
  made=$dir
  "$3" "$4" "$5" "$dir" "${@:6}" > /dev/null
else
  dir=$2
fi

status=0
(cd "$dir" && "$checker" "${reading[@]}" game.t > "$console") || status=$?
# The generator does not write the game's objects to be read as such: the
# compiler reading's warnings about their handlers are not its to foretell,
# and their line in the statistics is left out.
sed -i '/^   Total Warnings      = [0-9]*\.$/d' "$console"

# The errors that the compiler reading does not count (see above).
fewer=0
if [ ${#reading[@]} -gt 0 ]; then
  fewer=$(cat "$dir"/*.T | tr -d '\r' | grep -c "^ *actionDesc = 'nothing'\$" || true)
fi
expected=$(awk -v fewer="$fewer" '
  /Total Errors found/ { sub(/= [0-9]+\./, "= " ($NF + 0 - fewer) ".") } { print }' "$dir/STATS.EXPECTED")

ok=1
[ "$status" = 2 ] || { echo "  exit status $status, expected 2"; ok=0; }
if ! tail -n 8 "$console" | cmp -s - <(printf '%s\n\n' "$expected"); then
  echo "  statistics differ (< checker, > generator):"
  diff <(tail -n 8 "$console") <(printf '%s\n\n' "$expected") | sed 's/^/    /' || true
  ok=0
fi
while read -r key want; do
  case $key in
    verified) got=$(grep -c '^Verified ' "$console" || true) ;;
    call-errors) got=$(grep -c '^\*\*\*   ERROR   \*\*\*' "$console" || true) ;;
    duplicate-names) got=$(grep -c '^ERROR: Verb Name ' "$console" || true) ;;
    errors-before-names) got=$(grep '^Verb Call verification complete\.' "$console" | tr -dc 0-9) want=$((want - fewer)) ;;
    *) continue ;;
  esac
  [ "$got" = "$want" ] || { echo "  $key: $got, expected $want"; ok=0; }
done < "$dir/COUNTS.EXPECTED"

name=$(basename "$dir")
[ ${#reading[@]} -eq 0 ] || name="$name, --tads"
if [ $ok = 0 ]; then
  echo "  $name: the check does not report what the game holds"
  exit 1
elif [ "$fewer" -gt 0 ]; then
  echo "  $name: as generated, less the errors of the $fewer \"actionDesc = 'nothing'\" lines," \
    "which --tads takes for no definitions"
else
  echo "  $name: statistics and console counts as generated"
fi
