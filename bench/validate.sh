#!/usr/bin/env bash
# Checks a game written by gengame and compares what the checker reports with
# what the generator says it must: exit status 2 (errors found), the
# statistics block that ends the console output, the number of "Verified"
# lines, of call error blocks and of duplicate verb name reports, and the
# error count of the verification summary line.
#
#   validate.sh CHECKER DIR                      a game already in DIR
#   validate.sh CHECKER --new GENGAME SEED SCALE  a new game in a temporary folder
set -euo pipefail

checker=$1
made=
console=$(mktemp "${TMPDIR:-/tmp}/paldrune-console.XXXXXX")
trap 'rm -f "$console"; [ -z "$made" ] || rm -rf "$made"' EXIT
if [ "$2" = --new ]; then
  dir=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-game.XXXXXX")
  made=$dir
  "$3" "$4" "$5" "$dir" > /dev/null
else
  dir=$2
fi

status=0
(cd "$dir" && "$checker" game.t > "$console") || status=$?

ok=1
[ "$status" = 2 ] || { echo "  exit status $status, expected 2"; ok=0; }
if ! tail -n 8 "$console" | cmp -s - "$dir/STATS.EXPECTED"; then
  echo "  statistics differ (< checker, > generator):"
  diff <(tail -n 8 "$console") "$dir/STATS.EXPECTED" | sed 's/^/    /' || true
  ok=0
fi
while read -r key want; do
  case $key in
    verified) got=$(grep -c '^Verified ' "$console" || true) ;;
    call-errors) got=$(grep -c '^\*\*\*   ERROR   \*\*\*' "$console" || true) ;;
    duplicate-names) got=$(grep -c '^ERROR: Verb Name ' "$console" || true) ;;
    errors-before-names) got=$(grep '^Verb Call verification complete\.' "$console" | tr -dc 0-9) ;;
    *) continue ;;
  esac
  [ "$got" = "$want" ] || { echo "  $key: $got, expected $want"; ok=0; }
done < "$dir/COUNTS.EXPECTED"

if [ $ok = 1 ]; then
  echo "  $(basename "$dir"): statistics and console counts as generated"
else
  echo "  $(basename "$dir"): the check does not report what the game holds"
  exit 1
fi
