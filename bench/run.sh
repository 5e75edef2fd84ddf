#!/usr/bin/env bash
# The speed and scale benchmark of the checker, in one run:
#   1. builds the checker and the bench tools in a Release tree of their own;
#   2. generates the full game (1,000,000 lines, 20 files) and the quarter
#      game in a temporary folder;
#   3. checks each game once and compares the statistics and console counts
#      with what the generator says they must be;
#   4. times, side by side and RUNS times over, the floor (cat FILES FILES to
#      /dev/null: reading the full game twice), the check of the full game
#      and the check of the quarter game, with the console sent to /dev/null;
#   5. prints the medians, the ratios and the peak memory against the targets.
#
# Settings through the environment: RUNS (default 5), SEED (default 1),
# BUILD_DIR (default build-bench in the project root), KEEP=1 keeps the games.
# Exit status: 0 when every target is met, 1 when the check or a target fails.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
seed=${SEED:-1}
build=${BUILD_DIR:-$root/build-bench}

generator=()
command -v ninja > /dev/null && generator=(-G Ninja)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DBUILD_TESTING=OFF -DPALDRUNE_BENCH=ON > /dev/null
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
mkdir "$work/full" "$work/quarter"

echo "== Games"
"$gengame" "$seed" 1 "$work/full"
"$gengame" "$seed" 0.25 "$work/quarter"
full_files=$(cd "$work/full" && ls ./*.T)
full_bytes=$(cat "$work/full"/*.T | wc -c)

echo
echo "== Check of the outputs"
valid=1
"$root/bench/validate.sh" "$checker" "$work/full" || valid=0
"$root/bench/validate.sh" "$checker" "$work/quarter" || valid=0

# Timed runs, interleaved so that drifts of the machine touch all three alike.
floor=() full=() quarter=() full_kib=() quarter_kib=()
for _ in 1 2; do  # warm the page cache and the binaries
  (cd "$work/full" && cat $full_files $full_files > /dev/null)
  "$timeit" -C "$work/full" "$checker" game.t > /dev/null
  "$timeit" -C "$work/quarter" "$checker" game.t > /dev/null
done
for ((r = 0; r < runs; r++)); do
  read -r t _ _ < <(cd "$work/full" && "$timeit" cat $full_files $full_files)
  floor+=("$t")
  read -r t k _ < <("$timeit" -C "$work/full" "$checker" game.t)
  full+=("$t") full_kib+=("$k")
  read -r t k _ < <("$timeit" -C "$work/quarter" "$checker" game.t)
  quarter+=("$t") quarter_kib+=("$k")
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.1f", s * 1000 }'; }
list() { local out="" v; for v in "$@"; do out+=" $(ms "$v")"; done; echo "${out# }"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
within() { awk -v v="$1" -v most="$2" 'BEGIN { exit !(v <= most) }'; }

m_floor=$(median "${floor[@]}")
m_full=$(median "${full[@]}")
m_quarter=$(median "${quarter[@]}")
r_floor=$(ratio "$m_full" "$m_floor")
r_scale=$(ratio "$m_full" "$m_quarter")
peak_kib=$(printf '%s\n' "${full_kib[@]}" | sort -n | tail -n 1)
peak_source="getrusage of the timed runs"
if [ -x /usr/bin/time ]; then
  # The checker ends with status 2 (errors found), which time passes on.
  (cd "$work/full" && /usr/bin/time -v -o "$work/time.out" "$checker" game.t > /dev/null) || true
  peak_kib=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.out")
  peak_source="/usr/bin/time -v"
fi
peak_mib=$(awk -v k="$peak_kib" 'BEGIN { printf "%.1f", k / 1024 }')

verdict() { if "$@"; then echo "met"; else echo "MISSED"; fi; }
v_floor=$(verdict within "$r_floor" 4)
v_scale=$(verdict within "$r_scale" 4.4)
v_peak=$(verdict within "$peak_kib" 65535)

echo
echo "== Times in ms, $runs runs each (median first)"
printf '  %-34s %8s   %s\n' "floor: cat FILES FILES > /dev/null" "$(ms "$m_floor")" "$(list "${floor[@]}")"
printf '  %-34s %8s   %s\n' "check of the full game" "$(ms "$m_full")" "$(list "${full[@]}")"
printf '  %-34s %8s   %s\n' "check of the quarter game" "$(ms "$m_quarter")" "$(list "${quarter[@]}")"
echo "  (full game: $full_bytes bytes; the floor reads them twice)"
echo
echo "== Targets"
printf '  %-34s %8s   at most 4      %s\n' "check / floor" "$r_floor" "$v_floor"
printf '  %-34s %8s   at most 4.4    %s\n' "full / quarter" "$r_scale" "$v_scale"
printf '  %-34s %8s   under 64 MiB   %s   (%s)\n' "peak memory, full game (MiB)" "$peak_mib" "$v_peak" "$peak_source"
printf '  %-34s %8s\n' "outputs as generated" "$([ $valid = 1 ] && echo yes || echo NO)"

[ $valid = 1 ] && [ "$v_floor" = met ] && [ "$v_scale" = met ] && [ "$v_peak" = met ]
