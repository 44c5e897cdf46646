/*
 * Builds the sound effects as code: each builder makes a Buffer of fixed length, adds notes and
 * noise to it and returns it, in many cases after a Limit pass. A table ties each clip name to its
 * builder, loop flag and peak. ClipLibrary finds an entry by name, runs the builder once dry for
 * the length and again for the samples, so a builder must give the same length both times and
 * depend on nothing that changes.
 */
#include <array>

#include "game/audio/internal/ClipRecipes.h"

namespace synth {
namespace {

// Loops: every tone repeats a whole number of times per loop, so the seam is clean.
Buffer EngineLoop() {
  Buffer b(0.5, true);
  // In 0.5 s, 50 Hz makes 25 cycles and 300 Hz makes 150. A new frequency must also give a whole
  // number when multiplied by 0.5. The notes have no attack or release, since a fade would be
  // heard as a dip at each repeat.
  const float harmonics[][2] = {
      {50, 0.30f}, {100, 0.20f}, {150, 0.12f}, {200, 0.08f}, {300, 0.04f}};
  for (auto [hz, gain] : harmonics)
    Add(b, Note{.duration = 0.5,
                .frequency = hz,
                .gain = gain,
                .wave = Wave::Triangle,
                .attack = 0,
                .release = 0});
  // The firing rhythm: a low throb riding on the tone.
  Add(b, Note{.duration = 0.5, .frequency = 20, .gain = 0.10f, .attack = 0, .release = 0});
  // The noise lasts one 0.05 s fade longer than the loop, so its release lies past the 0.5 s mark
  // and is as long as its attack.
  Add(b, Noise{.duration = 0.55,
               .gain = 0.25f,
               .cutoff = 300,
               .attack = 0.05f,
               .release = 0.05f,
               .seed = 11});
  // The gains add up to 0.74 + 0.10 + 0.25 = 1.09, so the summed layers can pass 1 before this.
  Limit(b);
  return b;
}

Buffer SkidLoop() {
  Buffer b(0.5, true);
  Add(b, Noise{.duration = 0.55,
               .gain = 0.35f,
               .cutoff = 1800,
               .highPass = true,
               .attack = 0.05f,
               .release = 0.05f,
               .seed = 23});
  // Both the tone and its wobble close on the loop: 1200 Hz makes 600 cycles in 0.5 s and the 6 Hz
  // vibrato makes 3.
  Add(b, Note{.duration = 0.5,
              .frequency = 1200,
              .gain = 0.10f,
              .attack = 0,
              .release = 0,
              .vibratoHz = 6,
              .vibratoDepth = 0.02f});
  Limit(b);
  return b;
}

// A rising fourth, B5 to E6: the second note starts at 0.07 s, just as the first ends, and its
// 0.28 s fill the buffer to 0.35 s.
Buffer Coin() {
  Buffer b(0.35);
  Add(b, Note{.duration = 0.07, .frequency = 988, .gain = 0.22f, .wave = Wave::Square});
  Add(b, Note{.start = 0.07,
              .duration = 0.28,
              .frequency = 1319,
              .gain = 0.22f,
              .wave = Wave::Square,
              .decay = 9});
  return b;
}

// A saw sweep three octaves up, 220 to 1760 Hz, with a shorter burst of noise over its start.
Buffer Bolt() {
  Buffer b(0.35);
  Add(b, Note{.duration = 0.3,
              .frequency = 220,
              .endFrequency = 1760,
              .gain = 0.25f,
              .wave = Wave::Saw,
              .decay = 4,
              .vibratoHz = 30,
              .vibratoDepth = 0.05f});
  Add(b, Noise{.duration = 0.2,
               .gain = 0.12f,
               .cutoff = 6000,
               .highPass = true,
               .decay = 12,
               .seed = 5});
  return b;
}

// The pitch climbs one octave, and the two 0.15 s fades leave 0.3 s between them.
Buffer Magnet() {
  Buffer b(0.6);
  Add(b, Note{.duration = 0.6,
              .frequency = 300,
              .endFrequency = 600,
              .gain = 0.3f,
              .attack = 0.15f,
              .release = 0.15f,
              .vibratoHz = 12,
              .vibratoDepth = 0.15f});
  return b;
}

// Adds one struck note made of three partials at ratios that are not whole numbers, which gives
// the metallic ring. The decay grows with the ratio, so the high partials die first: a decay of 4
// becomes 4, 11.04 and 21.6.
void Bell(Buffer& b, double start, int midi, float gain, float decay) {
  const float hz = MidiToHz(midi);
  const float partials[][2] = {{1.0f, 1.0f}, {2.76f, 0.4f}, {5.4f, 0.2f}};
  for (auto [ratio, level] : partials)
    Add(b, Note{.start = start,
                .duration = 0.9,
                .frequency = hz * ratio,
                .gain = gain * level,
                .attack = 0.002f,
                .release = 0.1f,
                .decay = decay * ratio});
}

Buffer Checkpoint() {
  Buffer b(1.2);
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  // The bells start 0.08 s apart but ring for 0.9 s, so they pile up into a chord; the last ends
  // at 0.24 + 0.9 = 1.14 s, inside the 1.2 s buffer.
  for (int i = 0; i < 4; ++i) Bell(b, 0.08 * i, notes[i], 0.18f, 4);
  Limit(b);
  return b;
}

// A thump falling from 140 to 40 Hz under noise that grows duller as its cutoff drops from 2500 to
// 400 Hz.
Buffer Hit() {
  Buffer b(0.4);
  Add(b, Note{.duration = 0.25, .frequency = 140, .endFrequency = 40, .gain = 0.6f, .decay = 10});
  Add(b,
      Noise{
          .duration = 0.3, .gain = 0.5f, .cutoff = 2500, .endCutoff = 400, .decay = 14, .seed = 7});
  Limit(b);
  return b;
}

// Three layers: a falling low tone, a rumble that darkens over the full 1.6 s, and a bright crack
// in the first 0.3 s. Their gains add up to 1.9, so the mix needs the Limit at the end.
Buffer Explosion() {
  Buffer b(1.6);
  Add(b, Note{.duration = 1.2, .frequency = 70, .endFrequency = 30, .gain = 0.6f, .decay = 3});
  Add(b, Noise{.duration = 1.6,
               .gain = 0.9f,
               .cutoff = 3000,
               .endCutoff = 150,
               .decay = 2.5f,
               .seed = 13});
  Add(b, Noise{.duration = 0.3,
               .gain = 0.4f,
               .cutoff = 6000,
               .highPass = true,
               .decay = 10,
               .seed = 17});
  Limit(b);
  return b;
}

Buffer Click() {
  Buffer b(0.06);
  // The 1 ms attack keeps the onset sharp, and the tone ends 0.01 s before the buffer does.
  Add(b, Note{.duration = 0.05, .frequency = 1800, .gain = 0.35f, .attack = 0.001f, .decay = 60});
  Add(b, Noise{.duration = 0.01, .gain = 0.15f, .cutoff = 8000, .seed = 3});
  return b;
}

Buffer Purchase() {
  Buffer b(0.8);
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  // Each note starts 0.06 s after the last but sounds for 0.4 s, so the four merge into a chord.
  // The bell follows at 0.24 s, the next step, an octave above the top note.
  for (int i = 0; i < 4; ++i)
    Add(b, Note{.start = 0.06 * i,
                .duration = 0.4,
                .frequency = MidiToHz(notes[i]),
                .gain = 0.15f,
                .wave = Wave::Square,
                .decay = 6});
  Bell(b, 0.24, 96, 0.15f, 5);
  Limit(b);
  return b;
}

// Shared by the single beep, the whole countdown and its separate steps, which keeps their tone
// alike: 660 Hz for a count and 1320 Hz, an octave higher, for go.
void BeepAt(Buffer& b, double start, double length, float hz) {
  Add(b, Note{.start = start,
              .duration = length,
              .frequency = hz,
              .gain = 0.3f,
              .wave = Wave::Square,
              .release = 0.03f});
}

Buffer Beep() {
  Buffer b(0.2);
  BeepAt(b, 0, 0.2, 660);
  return b;
}

// Three, two, one, go.
Buffer CountDown() {
  Buffer b(3.7);
  // The loop index doubles as the start time in seconds: counts at 0, 1 and 2, then go from 3 to
  // 3.6 s.
  for (int i = 0; i < 3; ++i) BeepAt(b, i, 0.2, 660);
  BeepAt(b, 3, 0.6, 1320);
  return b;
}

// The race countdown's steps, one clip each: a short tick for 3, 2 and 1 and a brighter,
// longer chord for GO.
Buffer CountdownTick() {
  Buffer b(0.25);
  BeepAt(b, 0, 0.18, 660);
  return b;
}

Buffer CountdownGo() {
  Buffer b(0.7);
  BeepAt(b, 0, 0.6, 1320);
  // 990 Hz lies a fourth below 1320 Hz; at half the gain and with a decay it colours the main tone
  // without covering it.
  Add(b, Note{.duration = 0.6,
              .frequency = 990,
              .gain = 0.15f,
              .wave = Wave::Square,
              .release = 0.1f,
              .decay = 2});
  Limit(b);
  return b;
}

Buffer LevelComplete() {
  Buffer b(1.6);
  const int run[] = {72, 76, 79};
  // The run ends at 3 * 0.15 = 0.45 s, exactly where the chord enters with the same three notes an
  // octave higher.
  for (int i = 0; i < 3; ++i)
    Add(b, Note{.start = 0.15 * i,
                .duration = 0.15,
                .frequency = MidiToHz(run[i]),
                .gain = 0.2f,
                .wave = Wave::Square});
  for (int midi : {84, 88, 91})
    Add(b, Note{.start = 0.45,
                .duration = 1.1,
                .frequency = MidiToHz(midi),
                .gain = 0.14f,
                .wave = Wave::Triangle,
                .release = 0.4f,
                .decay = 1.2f,
                .vibratoHz = 5,
                .vibratoDepth = 0.004f});
  Limit(b);
  return b;
}

Buffer LevelFailed() {
  Buffer b(1.8);
  const int fall[] = {67, 66, 65};  // G4 F#4 F4
  // Each note lasts 0.28 s of its 0.3 s step, leaving a short gap. The fall goes on by one more
  // semitone to the long E4, which starts at 0.9 s and fills the rest of the buffer.
  for (int i = 0; i < 3; ++i)
    Add(b, Note{.start = 0.3 * i,
                .duration = 0.28,
                .frequency = MidiToHz(fall[i]),
                .gain = 0.22f,
                .wave = Wave::Saw,
                .decay = 2});
  Add(b, Note{.start = 0.9,
              .duration = 0.9,
              .frequency = MidiToHz(64),
              .gain = 0.22f,
              .wave = Wave::Saw,
              .release = 0.4f,
              .decay = 1.5f,
              .vibratoHz = 6,
              .vibratoDepth = 0.015f});
  Limit(b);
  return b;
}

Buffer Splash() {
  Buffer b(2.0);
  const int notes[] = {79, 84, 88, 91};  // G5 C6 E6 G6
  for (int i = 0; i < 4; ++i) Bell(b, 0.12 * i, notes[i], 0.16f, 3);
  // The low C major chord comes in at 0.48 s, one 0.12 s step after the last bell, and ends at
  // 1.98 s of 2.
  for (int midi : {60, 64, 67})
    Add(b, Note{.start = 0.48,
                .duration = 1.5,
                .frequency = MidiToHz(midi),
                .gain = 0.1f,
                .wave = Wave::Triangle,
                .attack = 0.05f,
                .release = 0.6f,
                .decay = 1});
  Limit(b);
  return b;
}

// The last number is the peak: when it is above 0, ClipLibrary normalises the samples to it. Names
// must be unique, since the lookup stops at the first match.
constexpr std::array kEffects{
    ClipRecipe{"engine", EngineLoop, true},
    // Pickups come thick and fast under a magnet and overlap: they sit under the music.
    ClipRecipe{"skid", SkidLoop, true, 0.18f},
    ClipRecipe{"coin", Coin, false, 0.12f},
    ClipRecipe{"bolt", Bolt, false, 0.16f},
    ClipRecipe{"magnet", Magnet, false, 0.2f},
    ClipRecipe{"checkpoint", Checkpoint, false, 0.3f},
    ClipRecipe{"hit", Hit, false, 0.35f},
    ClipRecipe{"explosion", Explosion, false, 0.35f},
    ClipRecipe{"click", Click},
    ClipRecipe{"purchase", Purchase, false, 0.4f},
    ClipRecipe{"beep", Beep},
    ClipRecipe{"countdown", CountDown},
    ClipRecipe{"countdown_tick", CountdownTick},
    ClipRecipe{"countdown_go", CountdownGo},
    ClipRecipe{"level_complete", LevelComplete},
    ClipRecipe{"level_failed", LevelFailed},
    ClipRecipe{"splash", Splash, false, 0.45f},
};

}  // namespace

// The array lives as long as the program, as it must: ClipLibrary's deferred builders keep
// pointers to single entries.
std::span<const ClipRecipe> EffectRecipes() {
  return kEffects;
}

}  // namespace synth
