#!/usr/bin/env bash
# Differential check of two checker binaries: runs both on the same inputs and
# compares the console output, PALDRUNE.LST, PALDRUNE.ERR and the exit status
# byte for byte.
#
#   bench/compare.sh REF NEW [COUNT]
#
# REF is a reference binary (for example one built from an earlier commit),
# NEW the binary under test. The inputs:
#   - the bench games of gengame at several seeds and scales;
#   - every tests/golden/*/in folder (and the files its `generate` describes),
#     with its args;
#   - COUNT (default 3000) small random and mutated games of randgames.py,
#     from the seed SEED (default 1).
# OPTIONS, when set, holds words put before every case's arguments (such as
# OPTIONS=--tads, to compare the compiler reading).
# Needs python3 for the random games. Prints every case that differs and ends
# with status 1 when any does, 0 otherwise.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

# One case: the folder `dir` holds `in/`, the files of the working folder, and
# `args`, one argument per line. Prints the case and what differs when the two runs differ.
onecase() {
  local ref=$1 new=$2 dir=$3 scratch
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-cmp.XXXXXX")
  local args=()
  [ -f "$dir/args" ] && mapfile -t args < "$dir/args"
  local which
  for which in ref new; do
    mkdir "$scratch/$which"
    [ -d "$dir/in" ] && cp -a "$dir/in/." "$scratch/$which/"
    [ -f "$dir/generate" ] && "$root/tests/golden/regen" --inputs "$dir" "$scratch/$which"
    local bin=$ref
    [ $which = new ] && bin=$new
    local status=0
    # shellcheck disable=SC2086 # OPTIONS is a list of words
    (cd "$scratch/$which" && timeout 60 "$bin" ${OPTIONS:-} "${args[@]}" > "$scratch/$which.stdout") || status=$?
    echo "$status" > "$scratch/$which.status"
  done
  local bad=""
  cmp -s "$scratch/ref.stdout" "$scratch/new.stdout" || bad+=" stdout"
  cmp -s "$scratch/ref.status" "$scratch/new.status" || bad+=" status"
  local f
  for f in PALDRUNE.LST PALDRUNE.ERR; do
    if [ -e "$scratch/ref/$f" ] || [ -e "$scratch/new/$f" ]; then
      cmp -s "$scratch/ref/$f" "$scratch/new/$f" || bad+=" $f"
    fi
  done
  if [ -n "$bad" ]; then
    cp -a "$dir" "$scratch/case"
    echo "DIFFERS:$bad  in $dir (outputs kept in $scratch)"
    return 1
  fi
  rm -rf "$scratch"
}

if [ "${1:-}" = --case ]; then
  onecase "$2" "$3" "$4"
  exit
fi

if [ $# -lt 2 ]; then
  echo "usage: bench/compare.sh REF NEW [COUNT]" >&2
  exit 2
fi
ref=$(realpath "$1")
new=$(realpath "$2")
count=${3:-3000}
build=${BUILD_DIR:-$root/build-bench}
gengame=$build/bench/gengame
if [ ! -x "$gengame" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPALDRUNE_BENCH=ON > /dev/null
  cmake --build "$build" -j > /dev/null
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT

cases=()
for game in "1 1" "1 0.25" "2 0.1" "3 0.02" "4 0.02" "5 0.5" "1 0.03 real" "6 0.01 real"; do
  read -r seed scale shape <<< "$game"
  dir="$work/gen-$seed-$scale${shape:+-$shape}"
  mkdir "$dir"
  "$gengame" "$seed" "$scale" "$dir" ${shape:+--shape "$shape"} > /dev/null
  rm -f "$dir"/*.EXPECTED
  mkdir "$dir/in"
  mv "$dir"/*.T "$dir/in/"
  echo game.t > "$dir/args"
  cases+=("$dir")
done
for dir in "$root"/tests/golden/*/; do
  cases+=("${dir%/}")
done
python3 "$root/bench/randgames.py" "${SEED:-1}" "$count" "$work/rand"
for dir in "$work"/rand/*/; do
  cases+=("${dir%/}")
done

echo "comparing ${#cases[@]} cases"
failed=0
printf '%s\n' "${cases[@]}" | xargs -P "$(nproc)" -I{} "$0" --case "$ref" "$new" {} || failed=1
if [ $failed = 1 ]; then
  echo "compare: the binaries DIFFER"
  exit 1
fi
echo "compare: all ${#cases[@]} cases are the same"
