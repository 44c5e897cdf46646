/*
 * Composes the two music loops note by note and lists them under their clip names. Each builder
 * makes a looping buffer of 16 beats, lays its parts over each other bar by bar with Add, and
 * finally lets Limit bring the sum down if it got too loud. The parts are summed, so Limit has to
 * come last. The recipe table is constant, so the span handed out stays valid for the whole run.
 */
#include <array>

#include "game/audio/internal/ClipRecipes.h"

namespace synth {
namespace {

struct Chord {
  int bass;      // MIDI note of the root in the bass register
  int tones[3];  // MIDI notes of the chord in the middle register
};

// Both loops are four bars of 4/4, one chord per bar; notes ringing past the end wrap around.
Buffer MenuMusic() {
  // 100 beats a minute: a beat lasts 0.6 s, a bar 2.4 s and the loop 9.6 s.
  constexpr double beat = 60.0 / 100.0;
  // A minor, F, C and G. The middle tones are ordered so that each voice moves by at most two
  // semitones between bars, also from the last bar back to the first.
  constexpr Chord chords[] = {
      {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
  Buffer b(16 * beat, true);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const double start = bar * 4 * beat;
    // The pad lasts 2.7 s in a 2.4 s bar, so its release overlaps the next chord's 0.3 s attack.
    // The last chord's tail wraps into the first bar.
    for (int tone : c.tones)
      Add(b, Note{.start = start,
                  .duration = 4 * beat + 0.3,
                  .frequency = MidiToHz(tone),
                  .gain = 0.05f,
                  .wave = Wave::Triangle,
                  .attack = 0.3f,
                  .release = 0.5f});
    for (int q = 0; q < 4; ++q)
      Add(b, Note{.start = start + q * beat,
                  .duration = beat,
                  .frequency = MidiToHz(c.bass),
                  .gain = 0.22f,
                  .release = 0.1f,
                  .decay = 2.5f});
    for (int e = 0; e < 8; ++e) {
      // Cycles through the chord an octave up, with the last two eighths one octave higher still.
      // The first bar plays 69, 72, 76, 69, 72, 76, 81, 84.
      const int tone = c.tones[e % 3] + 12 + (e >= 6 ? 12 : 0);
      Add(b, Note{.start = start + e * beat / 2,
                  .duration = 0.45,
                  .frequency = MidiToHz(tone),
                  .gain = 0.08f,
                  .decay = 7});
      // Noise ticks fall on the off-beats. Bar and eighth go into the seed, so each tick has its
      // own noise, yet every build gives the same loop.
      if (e % 2 == 1)
        Add(b, Noise{.start = start + e * beat / 2,
                     .duration = 0.05,
                     .gain = 0.05f,
                     .cutoff = 5000,
                     .highPass = true,
                     .decay = 40,
                     .seed = std::uint32_t(101 + bar * 8 + e)});
    }
  }
  Limit(b, 0.8f);
  return b;
}

Buffer GamePlayMusic() {
  // 128 beats a minute: a beat lasts 0.46875 s and the loop 7.5 s.
  constexpr double beat = 60.0 / 128.0;
  constexpr Chord chords[] = {
      {40, {52, 55, 59}}, {36, {52, 55, 60}}, {43, {55, 59, 62}}, {38, {54, 57, 62}}};
  // Indexes into the chord's tones, up and back down: the first bar repeats 64, 67, 71, 67 after
  // the octave is added.
  constexpr int arpeggio[] = {0, 1, 2, 1};
  Buffer b(16 * beat, true);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& c = chords[bar];
    const double start = bar * 4 * beat;
    for (int e = 0; e < 8; ++e)
      Add(b, Note{.start = start + e * beat / 2,
                  .duration = beat / 2,
                  .frequency = MidiToHz(c.bass),
                  .gain = 0.16f,
                  .wave = Wave::Saw,
                  .release = 0.03f,
                  .decay = 5});
    for (int q = 0; q < 4; ++q) {
      const double t = start + q * beat;
      // The kick drum: a sine falling from 130 to 45 Hz within 0.16 s, on every beat.
      Add(b, Note{.start = t,
                  .duration = 0.16,
                  .frequency = 130,
                  .endFrequency = 45,
                  .gain = 0.55f,
                  .release = 0.03f,
                  .decay = 12});
      // The snare, on the second and fourth beats: a noise burst with a short 190 Hz tone under
      // it.
      if (q % 2 == 1) {
        Add(b, Noise{.start = t,
                     .duration = 0.14,
                     .gain = 0.25f,
                     .cutoff = 3500,
                     .decay = 22,
                     .seed = std::uint32_t(7 + bar * 4 + q)});
        Add(b, Note{.start = t, .duration = 0.08, .frequency = 190, .gain = 0.12f, .decay = 30});
      }
    }
    // The extra quarter beat puts these high noise ticks halfway between the bass eighths.
    for (int e = 0; e < 8; ++e)
      Add(b, Noise{.start = start + e * beat / 2 + beat / 4,
                   .duration = 0.04,
                   .gain = 0.06f,
                   .cutoff = 6000,
                   .highPass = true,
                   .decay = 50,
                   .seed = std::uint32_t(211 + bar * 8 + e)});
    for (int s = 0; s < 16; ++s)
      Add(b, Note{.start = start + s * beat / 4,
                  .duration = beat / 4,
                  .frequency = MidiToHz(c.tones[arpeggio[s % 4]] + 12),
                  .gain = 0.05f,
                  .wave = Wave::Square,
                  .release = 0.02f,
                  .decay = 8});
  }
  // This loop's recipe sets no peak, so the level left here is the clip's final one.
  Limit(b, 0.8f);
  return b;
}

// The names are the keys CreateSoundControllerObject asks ClipLibrary for, so a rename has to be
// made in both places.
constexpr std::array kMusic{
    // The menu loop is gentler than the gameplay loop, whose kick drum sets its peak; at these
    // peaks both sound about as loud, the gameplay loop with the motor under it.
    ClipRecipe{"menu_music", MenuMusic, true, 0.85f},
    ClipRecipe{"gameplay_music", GamePlayMusic, true},
};

}  // namespace

std::span<const ClipRecipe> MusicRecipes() {
  return kMusic;
}

}  // namespace synth
