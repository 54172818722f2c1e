#!/bin/bash
# Plays the first moments of the real game in a real window, on a display of its own.
# usage: tests/window/smoke.sh [PROGRAM]    needs xvfb, xauth, xdotool and imagemagick
set -euo pipefail

program=${1:-build/bin/vantorels}
name="window smoke test"
source "$(dirname "$0")/common.sh" "$@"

# is_gold X,Y...: in one picture, all have the colour of a chosen language's button and of Continue. Keep off the letters.
is_gold() {
    local point test=1
    for point; do test+=" && p{$point}.r > 0.7 && p{$point}.b < 0.5"; done
    [ "$(measure "%[fx:$test]")" = 1 ]
}
shows_languages() { is_gold 155,115 320,115 395,550 605,550; }
has_left_languages() { has_picture && ! is_gold 395,550 605,550; }
click() { xdotool mousemove "$1" "$2" click 1; }

if env -u DISPLAY "$program" --data "$folder/data" 2>"$folder/errors"; then fail "no error without a display"; fi
grep -q 'no display' "$folder/errors" || fail "no clear error without a display"

start_game
await "the choice of languages" shows_languages
click 500 175
await "a click to choose a language" is_gold 425,175 595,175
click 500 550
await "the screen after the languages" has_left_languages

close_game
[ -s "$folder/data/vantorels.conf" ] || fail "nothing was saved"
if grep -q '^vantorels:' "$folder/errors"; then fail "the game reported faults"; fi
echo "window smoke test passed"
