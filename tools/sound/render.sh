#!/usr/bin/env bash
# Renders the scores here to assets/sound/. Needs abcmidi, fluidsynth, fluid-soundfont-gm and sox.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

# render SCORE PEAK_DB REVERB: the peaks leave room for music and three effects to sound together.
render() {
  local ogg=../../assets/sound/${1%.abc}.ogg
  mkdir -p "$(dirname "$ogg")"
  abc2midi "$1" -silent -o "$work/score.mid"
  fluidsynth -qni -r 44100 -C0 -O float -o synth.reverb.room-size=0.7 -o synth.reverb.level="$3" \
    -F "$work/score.wav" /usr/share/sounds/sf2/FluidR3_GM.sf2 "$work/score.mid"
  sox -V1 "$work/score.wav" -C 3 "$ogg" gain -n "$2" reverse silence 1 0.01 -58d fade 0.08 reverse
}

for score in music/*.abc; do render "$score" -8 0.8; done
for score in effects/*.abc; do render "$score" -12 0.35; done
