#!/bin/sh
# Pictures of the splash, the loading screen, the menu scene, every window over the menu, the map,
# the achievements wall, a few levels at their start and in play, and the contact sheet of the
# world's pictures, the talk faces and the goal icons with the medals (contact_world,
# contact_faces, contact_icons), read back from the offscreen frame of the game run on the
# generated data set.
# Given seconds and level indices after the folders, those levels instead, each at its start and
# after that many seconds of play.
#   tools/screenshots.sh [build folder] [output folder] [seconds level...]
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
cmake --build "$build" --target vgk_screenshots
mkdir -p "$out"
if [ $# -ge 2 ]; then shift 2; else shift $#; fi
"$build/bin/vgk_screenshots" "$out" "$@"
