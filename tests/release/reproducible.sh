#!/usr/bin/env bash
# tools/release --tree built once more from scratch, in a folder of another
# path and length than the first release's, gives the same bytes as the
# first, and the same BUILDINFO and bill of materials beside them.
# Usage: reproducible.sh FIRST_RELEASE_DIR WORK_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
first=$1
work=$2
rm -rf "$work"
mkdir -p "$work/build-root"
TMPDIR=$work/build-root "$root/tools/release" --tree "$work/out" >/dev/null
[ "$(wc -l <"$first/SHA256SUMS")" -eq 2 ] || { echo "expected two lines in SHA256SUMS" >&2; exit 1; }
diff "$first/SHA256SUMS" "$work/out/SHA256SUMS"
diff "$first/BUILDINFO" "$work/out/BUILDINFO"
diff "$first"/Tallo-*.spdx.json "$work"/out/Tallo-*.spdx.json
while read -r _ name; do
    cmp "$first/$name" "$work/out/$name"
done <"$first/SHA256SUMS"
echo "reproducible: identical"
