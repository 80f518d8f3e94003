#!/usr/bin/env bash
# Fails when the level seeds in tools/fuzz/corpus/fuzz_level are not what the level records of
# the data set give today; `cmake --build <build> --target fuzz_seeds` writes them afresh.
# Usage: tools/fuzz/check-level-seeds.sh <vgk_fuzz_seeds> <data folder>   (from the repo root)
set -euo pipefail
seeds=${1:?usage: $0 <vgk_fuzz_seeds> <data folder>}
data=${2:?usage: $0 <vgk_fuzz_seeds> <data folder>}
work=$(mktemp -d /tmp/vgk-level-seeds-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$seeds" "$data" "$work" > /dev/null
# The regression inputs kept beside them are nobody's output and stay out of the comparison.
stale=0
for seed in "$work"/fuzz_level/*; do
  if ! cmp -s "$seed" "tools/fuzz/corpus/fuzz_level/$(basename "$seed")"; then
    echo "fuzz_level/$(basename "$seed") is not the level record's today"
    stale=1
  fi
done
if [ "$stale" -ne 0 ]; then
  echo "run the fuzz_seeds target to write the level seeds afresh" >&2
  exit 1
fi
