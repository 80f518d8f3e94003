#!/usr/bin/env bash
# Lists every include that reaches up the stack: from a lower engine library into a higher
# one, from the engine into game/, from compat/ into either, and, given the game's layers,
# from a lower game library into a higher one. Prints nothing and exits 0 when there is none.
# Usage: tools/check-engine-layers.sh <engine layers, lowest first> [-- <game layers, lowest first>]
# (from the repo root)
set -euo pipefail
if [ $# -eq 0 ]; then
  echo "usage: $0 base log files ..." >&2
  exit 2
fi
declare -A rank gameRank
i=0
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  rank[$1]=$i
  i=$((i + 1))
  shift
done
folders=(engine compat)
if [ $# -gt 0 ]; then
  shift
  i=0
  for layer in "$@"; do
    gameRank[$layer]=$i
    i=$((i + 1))
  done
  folders+=(game)
fi

found=0
report() {
  echo "$1: $2"
  found=1
}
# check <where> <top> <from> <to> <target> <rank of from> <rank of to>: an include within top/
check() {
  if [ -z "$6" ]; then
    report "$1" "$2/$3 is not a listed layer"
  elif [ -z "$7" ]; then
    report "$1" "$5 is in no listed layer"
  elif [ "$7" -gt "$6" ]; then
    report "$1" "$2/$3 includes $5 from a higher layer"
  fi
}

while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${rest#*:}")
  IFS=/ read -r top from _ <<<"$file"
  IFS=/ read -r targetTop to _ <<<"$target"
  case "$top:$targetTop" in
  compat:engine | compat:game | engine:game)
    report "$file:$line" "$top/ includes $target" ;;
  engine:engine)
    check "$file:$line" engine "$from" "$to" "$target" "${rank[$from]-}" "${rank[$to]-}" ;;
  game:game)
    check "$file:$line" game "$from" "$to" "$target" "${gameRank[$from]-}" "${gameRank[$to]-}" ;;
  esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine|compat|game)/' \
           --include='*.cpp' --include='*.h' "${folders[@]}" | sort)
exit $found
