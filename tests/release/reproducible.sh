#!/usr/bin/env bash
# tools/release twice gives identical SHA-256 lines, with the program and the
# library linked afresh before the second run.
# Usage: reproducible.sh WORK_DIR LINKED_FILE...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$1; shift
rm -rf "$work/first" "$work/second"
"$root/tools/release" "$work/first" >/dev/null
rm -f -- "$@"
"$root/tools/release" "$work/second" >/dev/null
[ "$(wc -l <"$work/first/SHA256SUMS")" -eq 2 ] || { echo "expected two lines in SHA256SUMS" >&2; exit 1; }
diff "$work/first/SHA256SUMS" "$work/second/SHA256SUMS"
echo "reproducible: identical"
