#!/bin/sh
# Pictures of the splash, the loading screen, the menu scene, every window over the menu, the map,
# the achievements wall, a few levels at their start and in play, and the contact sheet of the
# world's pictures and the talk faces (contact_world, contact_faces), read back from the offscreen
# frame of the game run on the generated data set.
#   tools/screenshots.sh [build folder] [output folder]
set -eu
build=${1:-build}
out=${2:-$build/screenshots}
cmake --build "$build" --target vgk_screenshots
mkdir -p "$out"
"$build/bin/vgk_screenshots" "$out"
