#!/usr/bin/env bash
# Differential check of two checker binaries: runs both on the same inputs and
# compares standard output, standard error, PALDRUNE.LST, PALDRUNE.ERR and the
# exit status byte for byte.
#
#   bench/compare.sh REF NEW [COUNT]
#
# REF is a reference binary (for example one built from an earlier commit),
# NEW the binary under test. The inputs:
#   - the bench games of gengame at several seeds and scales;
#   - every golden case, tests/golden/*/, its in/ and the files its `generate`
#     describes (laid out by bench/golden-inputs, built beside gengame), with
#     its args;
#   - COUNT (default 3000) small random and mutated games of randgames.py,
#     from the seed SEED (default 1).
# OPTIONS, when set, holds words put before every case's arguments (such as
# OPTIONS=--tads, to compare the compiler reading).
# No project file is read (PALDRUNE_NO_CONFIG=1).
# Needs python3 for the random games. Prints every case that differs and ends
# with status 1 when any does, 0 otherwise.
set -euo pipefail
# No project file found above a scratch folder changes a run.
export PALDRUNE_NO_CONFIG=1

root=$(cd "$(dirname "$0")/.." && pwd)

# One case: the folder `dir` holds `args`, one argument per line, and the
# inputs: `in/`, the files of the working folder, and for a golden case the
# files its `generate` describes, which golden-inputs lays out as the golden
# test does. Both binaries run in the same folder, laid out afresh for each,
# so that an output naming it (a SARIF log) names the same one. Prints the
# case and what differs when the two runs differ.
onecase() {
  local ref=$1 new=$2 dir=$3 scratch
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-cmp.XXXXXX")
  local args=()
  [ -f "$dir/args" ] && mapfile -t args < "$dir/args"
  mkdir "$scratch/inputs"
  if ! "$inputs" "$dir" "$scratch/inputs"; then
    echo "DIFFERS: the inputs of $dir cannot be laid out"
    return 1
  fi
  local which
  for which in ref new; do
    cp -a "$scratch/inputs" "$scratch/run"
    local bin=$ref
    [ $which = new ] && bin=$new
    local status=0
    # shellcheck disable=SC2086 # OPTIONS is a list of words
    (cd "$scratch/run" && timeout 60 "$bin" ${OPTIONS:-} "${args[@]}" > "$scratch/$which.stdout" 2> "$scratch/$which.stderr") || status=$?
    echo "$status" > "$scratch/$which.status"
    mv "$scratch/run" "$scratch/$which"
  done
  local bad=""
  cmp -s "$scratch/ref.stdout" "$scratch/new.stdout" || bad+=" stdout"
  cmp -s "$scratch/ref.stderr" "$scratch/new.stderr" || bad+=" stderr"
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

build=${BUILD_DIR:-$root/build-bench}
inputs=$build/bench/golden-inputs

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
gengame=$build/bench/gengame
if [ ! -x "$gengame" ] || [ ! -x "$inputs" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPALDRUNE_BENCH=ON > /dev/null
  cmake --build "$build" -j --target paldrune_gengame paldrune_golden_inputs > /dev/null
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
