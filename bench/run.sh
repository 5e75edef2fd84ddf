#!/usr/bin/env bash
# The speed and scale benchmark of the checker, in one run:
#   1. builds the checker and the bench tools in a Release tree of their own;
#   2. generates three games in a temporary folder: the small game (about
#      30,000 lines in 40 files, laid out like a game with its library), the
#      full game (1,000,000 lines, 20 files) and the 4x game (4,000,000 lines);
#   3. checks each game once in each reading, the classic one (paldrune
#      game.t) and the compiler one (paldrune --tads game.t), and compares the
#      statistics and console counts with what the generator says they must be;
#   4. times, taking turns round after round, the floor of the small and of
#      the full game (cat FILES FILES to /dev/null: reading its files twice)
#      and the check of each game in both readings, with the console sent to
#      /dev/null; the 4x game's checks run in RUNS4 of the RUNS rounds;
#   5. prints the medians, the ratios and the peak memory against the targets,
#      each target for both readings.
#
# The checks use the threads the process may use (its affinity): run it under
# `taskset -c 0,1` for the figures on 2 cores; the full game is also timed
# at -j 1.
# Settings through the environment: RUNS (rounds, default 5), RUNS4 (rounds
# with the 4x game, default 3, at most RUNS), SEED (default 1), BUILD_DIR
# (default build-bench in the project root), KEEP=1 keeps the games.
# Exit status: 0 when every target is met and the outputs check, 1 otherwise.
set -euo pipefail
# No project file found above a scratch folder changes a run.
export PALDRUNE_NO_CONFIG=1

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
runs4=${RUNS4:-3}
seed=${SEED:-1}
build=${BUILD_DIR:-$root/build-bench}
[ "$runs4" -le "$runs" ] || runs4=$runs

generator=()
command -v ninja > /dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPALDRUNE_BENCH=ON > /dev/null
fi
cmake --build "$build" -j > /dev/null

checker=$build/paldrune
gengame=$build/bench/gengame
timeit=$build/bench/timeit

work=$(mktemp -d "${TMPDIR:-/tmp}/paldrune-bench.XXXXXX")
if [ "${KEEP:-0}" = 1 ]; then
  echo "games kept in $work"
else
  trap 'rm -rf "$work"' EXIT
fi
# The games take about 170 MB, the outputs of the 4x game's checks 30 MB and
# the console of its check, kept while it is compared, 76 MB.
free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if [ "$free_kib" -lt $((400 * 1024)) ]; then
  echo "bench: $work has $((free_kib / 1024)) MiB free; the games and their outputs need about 400 MiB" >&2
  exit 1
fi

games=(small full 4x)
mkdir "$work/small" "$work/full" "$work/4x"
echo "== Games"
"$gengame" "$seed" 0.03 "$work/small" --shape real > "$work/small.gen" &
"$gengame" "$seed" 1 "$work/full" > "$work/full.gen" &
"$gengame" "$seed" 4 "$work/4x" > "$work/4x.gen" &
for _ in "${games[@]}"; do wait -n; done
cat "$work/small.gen" "$work/full.gen" "$work/4x.gen"
small_files=$(cd "$work/small" && ls ./*.T)
full_files=$(cd "$work/full" && ls ./*.T)
size() { echo "$(cat "$work/$1"/*.T | wc -c) bytes in $(cd "$work/$1" && ls ./*.T | wc -l) files"; }

echo
echo "== Check of the outputs"
valid=1
for g in "${games[@]}"; do "$root/bench/validate.sh" "$checker" "$work/$g" || valid=0; done
for g in "${games[@]}"; do "$root/bench/validate.sh" --tads "$checker" "$work/$g" || valid=0; done

# The timed commands, by name.
names=(small.floor small.classic small.tads full.floor full.classic full.tads full-j1.classic full-j1.tads 4x.classic 4x.tads)
timed() {
  case $1 in
    small.floor) (cd "$work/small" && "$timeit" cat $small_files $small_files) ;;
    full.floor) (cd "$work/full" && "$timeit" cat $full_files $full_files) ;;
    full-j1.classic) "$timeit" -C "$work/full" "$checker" -j 1 game.t ;;
    full-j1.tads) "$timeit" -C "$work/full" "$checker" -j 1 --tads game.t ;;
    *.classic) "$timeit" -C "$work/${1%.*}" "$checker" game.t ;;
    *.tads) "$timeit" -C "$work/${1%.*}" "$checker" --tads game.t ;;
  esac
}

# Rounds of interleaved runs, so that drifts of the machine touch all alike.
# The 4x game's runs are spread over the rounds: round r has one when
# r * RUNS4 / RUNS and (r + 1) * RUNS4 / RUNS differ.
declare -A times peaks
for name in "${names[@]}"; do times[$name]="" peaks[$name]=0; done
for round in 1 2; do  # warm the page cache and the binaries
  for name in "${names[@]}"; do
    [ "$round" = 2 ] && [ "${name%%.*}" = 4x ] && continue
    timed "$name" > /dev/null
  done
done
for ((r = 0; r < runs; r++)); do
  with4=$(((r + 1) * runs4 / runs != r * runs4 / runs))
  for name in "${names[@]}"; do
    [ "${name%%.*}" = 4x ] && [ "$with4" = 0 ] && continue
    read -r t k _ < <(timed "$name")
    times[$name]+=" $t"
    [ "$k" -le "${peaks[$name]}" ] || peaks[$name]=$k
  done
done

median() { printf '%s\n' $1 | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
list() { local out="" v; for v in $1; do out+=" $(ms "$v")"; done; echo "${out# }"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
within() { awk -v v="$1" -v most="$2" 'BEGIN { exit !(v <= most) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
verdict() { if "$@"; then echo "met"; else echo "MISSED"; fi; }

declare -A m
for name in "${names[@]}"; do m[$name]=$(median "${times[$name]}"); done

# Peak memory of the 4x game's checks.
peak_source="getrusage of the timed runs"
declare -A peak4=([classic]=${peaks[4x.classic]} [tads]=${peaks[4x.tads]})
if [ -x /usr/bin/time ]; then
  for reading in classic tads; do
    flag=()
    [ $reading = tads ] && flag=(--tads)
    # The checker ends with status 2 (errors found), which time passes on.
    (cd "$work/4x" && /usr/bin/time -v -o "$work/time.out" "$checker" "${flag[@]}" game.t > /dev/null) || true
    peak4[$reading]=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.out")
  done
  peak_source="/usr/bin/time -v"
fi

echo
echo "== Times in ms: the median, then every run ($runs rounds; the 4x game in $runs4 of them)"
row() { printf '  %-38s %8s   %s\n' "$1" "$(ms "${m[$2]}")" "$(list "${times[$2]}")"; }
check_row() {
  printf '  %-38s %8s   %s   (peak %s MiB)\n' "$1" "$(ms "${m[$2]}")" "$(list "${times[$2]}")" "$(mib "${peaks[$2]}")"
}
echo "  small game: $(size small)"
row "  floor: cat FILES FILES > /dev/null" small.floor
check_row "  check, classic" small.classic
check_row "  check, --tads" small.tads
echo "  full game: $(size full)"
row "  floor: cat FILES FILES > /dev/null" full.floor
check_row "  check, classic" full.classic
check_row "  check, --tads" full.tads
check_row "  check, classic, -j 1" full-j1.classic
check_row "  check, --tads, -j 1" full-j1.tads
echo "  4x game: $(size 4x)"
check_row "  check, classic" 4x.classic
check_row "  check, --tads" 4x.tads

echo
echo "== Targets"
all=1
declare -A label=([classic]=classic [tads]=--tads)
target() {  # LABEL SHOWN VALUE MOST BOUND: met when VALUE is at most MOST
  local v
  v=$(verdict within "$3" "$4")
  [ "$v" = met ] || all=0
  printf '  %-38s %8s   %-13s  %s\n' "$1" "$2" "$5" "$v"
}
ratio_target() {  # LABEL A B MOST: A / B at most MOST
  local r
  r=$(ratio "$2" "$3")
  target "$1" "$r" "$r" "$4" "at most $4"
}
declare -A smallmost=([classic]=1.15 [tads]=1.25)
for reading in classic tads; do
  ratio_target "small game / floor, ${label[$reading]}" "${m[small.$reading]}" "${m[small.floor]}" "${smallmost[$reading]}"
done
for reading in classic tads; do
  ratio_target "full game / floor, ${label[$reading]}" "${m[full.$reading]}" "${m[full.floor]}" 6
done
for reading in classic tads; do
  ratio_target "full game / floor, ${label[$reading]}, -j 1" "${m[full-j1.$reading]}" "${m[full.floor]}" 10
done
for reading in classic tads; do
  ratio_target "4x game / full game, ${label[$reading]}" "${m[4x.$reading]}" "${m[full.$reading]}" 4.2
done
for reading in classic tads; do
  target "peak memory, 4x game, ${label[$reading]} (MiB)" "$(mib "${peak4[$reading]}")" "${peak4[$reading]}" 65535 "under 64 MiB"
done
echo "  (peak memory from $peak_source)"
printf '  %-38s %8s\n' "outputs as generated" "$([ $valid = 1 ] && echo yes || echo NO)"

[ $valid = 1 ] && [ $all = 1 ]
