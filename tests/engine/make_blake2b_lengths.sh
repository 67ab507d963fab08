#!/usr/bin/env bash
# Writes blake2b_lengths.inc, rows {N, "digest"}: b2sum's digest of the first
# N bytes of the pattern byte(i) = (131 * i + i / 128) mod 256, for N from 0
# to 1100 (every length through 300, every block boundary through 8 blocks)
# and for 1 MiB + 13.
set -euo pipefail
cd "$(dirname "$0")"
pattern() { python3 -c "import sys; n = int(sys.argv[1]); sys.stdout.buffer.write(bytes((131 * i + i // 128) % 256 for i in range(n)))" "$1"; }
{
    for n in $(seq 0 1100) 1048589; do
        echo "{$n, \"$(pattern "$n" | b2sum | cut -d' ' -f1)\"},"
    done
} >blake2b_lengths.inc
