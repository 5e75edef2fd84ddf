#!/bin/sh
# The folders of the library from the bottom up. A file may include the
# headers of its own folder and of the folders below it, never one above:
# prints every include that goes up and fails when there is one.
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
order="platform scan verbs objects check report run cli"
status=0
rank() {
  n=0
  for f in $order; do
    [ "$f" = "$1" ] && { echo $n; return; }
    n=$((n + 1))
  done
  echo -1
}
for folder in $order; do
  own=$(rank "$folder")
  for file in "$root/$folder"/*; do
    grep -n '^#include "[a-z]*/' "$file" | while IFS= read -r line; do
      target=$(printf '%s\n' "$line" | sed 's/^[0-9]*:#include "\([a-z]*\)\/.*/\1/')
      r=$(rank "$target")
      if [ "$r" -lt 0 ] || [ "$r" -gt "$own" ]; then
        echo "${file#"$root"/}: ${line#*:} goes up from $folder to $target"
      fi
    done
  done
done > "${TMPDIR:-/tmp}/paldrune-layers.$$"
# The run and the command line name no reporter and write no message of
# their own: the reporters are made by report/reporters.h, the progress
# lines go through report/progress.h, and every text is in report/.
for folder in run cli; do
  for file in "$root/$folder"/*; do
    grep -n -e '^#include "report/\(classic\|gcc\|machine\|machinereporter\)\.h"' \
      -e 'classic::' -e '\bsay(' "$file" | while IFS= read -r line; do
      echo "${file#"$root"/}: ${line#*:} names a reporter or writes a message in $folder"
    done
  done
done >> "${TMPDIR:-/tmp}/paldrune-layers.$$"
if [ -s "${TMPDIR:-/tmp}/paldrune-layers.$$" ]; then
  cat "${TMPDIR:-/tmp}/paldrune-layers.$$"
  status=1
fi
rm -f "${TMPDIR:-/tmp}/paldrune-layers.$$"
exit $status
