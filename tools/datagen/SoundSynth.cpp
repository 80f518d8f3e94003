#include "tools/datagen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "game/scene/WorldKinds.h"
#include "game/world/JobSoundTakes.h"
#include "tools/datagen/AmbienceSynth.h"
#include "tools/datagen/EffectSynth.h"
#include "tools/datagen/MusicRender.h"

namespace datagen {

namespace {

using W = Wave;

// Loudness of each kind of effect in LUFS, all within a few LU of each other. At the default
// volumes (effects at 0.5, the music at 0.25 of a track mastered to -15 LUFS) even the soft
// ones sit 4 LU or more over the music. The job knocks and coins, heard most, stand 3 LU or
// more over the music's loudest stretch, some 6 to 9 over its middle; the pickups, short as
// they are, over it too.
constexpr float kUi = -15, kSoftUi = -17, kPickup = -11.5f, kJingle = -14, kVoice = -14, kWorld = -15, kJob = -12.5f, kBig = -12,
                kVehicle = -15, kIncome = -11.5f;
// Loudness of the beds: some 4 LU under the music; the sea a little under the others, as the
// map plays it more often.
constexpr float kBed = -25, kSea = -27, kWeather = -24;

float Midi(int note) { return 440.0f * std::pow(2.0f, float(note - 69) / 12.0f); }

// A rising or falling arpeggio: the jingles of success and alarm.
EffectTrack Arpeggio(uint32_t seed, std::vector<int> notes, float step, Wave wave, float decay) {
  EffectTrack t(step * float(notes.size()) + decay * 3, seed);
  for (size_t i = 0; i < notes.size(); ++i)
    t.Note(step * float(i), decay * 3, Midi(notes[i]), Midi(notes[i]), wave, 0.4f, 0.005f, decay);
  return t;
}

EffectTrack Blip(uint32_t seed, float f0, float f1, float length, Wave wave) {
  EffectTrack t(length, seed);
  t.Note(0, length, f0, f1, wave, 0.5f, 0.002f, length / 3);
  return t;
}

// A knock: a click of noise over a short falling tone, as of a hammer, a pick or an axe.
void Knock(EffectTrack& t, float start, float lowHz, float highHz, float toneHz, float ring) {
  t.Noise(start, 0.2f, lowHz, highHz, 1.0f, 0.0008f, 0.025f);
  t.Note(start, 0.25f, toneHz, toneHz * 0.8f, W::Sine, 0.6f, 0.001f, ring);
}

struct Syllable {
  float length, f0, f1;
  char vowel;
};

// breath: from a murmur (0) to a call (1).
EffectTrack Voice(uint32_t seed, std::vector<Syllable> syllables, float gap = 0.03f, float breath = 0.4f) {
  float length = 0.05f;
  for (const Syllable& s : syllables) length += s.length + gap;
  EffectTrack t(length, seed);
  float at = 0.01f;
  for (const Syllable& s : syllables) {
    t.Syllable(at, s.length, s.f0, s.f1, s.vowel, 0.5f, breath);
    at += s.length + gap;
  }
  return t;
}

// A thump you feel, the boom, and debris pattering down after it.
EffectTrack Explosion(uint32_t seed, int take) {
  EffectTrack t(1.3f, seed);
  t.Note(0, 0.5f, 90.0f + 12.0f * float(take), 32, W::Sine, 0.9f, 0.001f, 0.14f);
  t.Noise(0, 0.9f, 90, 1100.0f - 150.0f * float(take), 1.0f, 0.001f, 0.18f);
  t.Pulses(0.12f, 1.1f, 1800, 7000, 26.0f + 4.0f * float(take), 7, 0.35f);
  return t;
}

// The crack of the lightning, then the thunder rolling away in long, low waves.
EffectTrack Thunder(uint32_t seed) {
  EffectTrack t(2.6f, seed);
  t.Noise(0, 0.12f, 2000, 7000, 0.5f, 0.0005f, 0.025f);
  const float rolls[][2] = {{0.08f, 1.0f}, {0.55f, 0.8f}, {1.05f, 0.6f}, {1.6f, 0.4f}};
  for (const auto& roll : rolls) t.Noise(roll[0], 2.5f - roll[0], 35, 380, roll[1], 0.12f, 0.35f);
  return t;
}

// A whistle up, then the bang and its crackle.
EffectTrack Firework(uint32_t seed, int take) {
  const float rise = 0.3f + 0.05f * float(take);
  EffectTrack t(rise + 0.8f, seed);
  t.Note(0, rise, 1100.0f + 250.0f * float(take), 2300.0f + 200.0f * float(take), W::Sine, 0.25f, 0.02f);
  t.Noise(rise, 0.6f, 150, 4000, 1.0f, 0.001f, 0.15f);
  t.Pulses(rise + 0.05f, 0.7f, 2500, 9000, 24.0f + 6.0f * float(take), 12, 0.5f);
  return t;
}

// One take of a job sound: each a little different in pitch, colour and bounce.
EffectTrack JobTake(uint32_t seed, const std::string& job, int take) {
  const float f = float(take);
  EffectTrack t(0.3f, seed);
  if (job == "build") {
    // A mallet on a plank: three quick hollow taps, "tok-tok-tok".
    for (int tap = 0; tap < 3; ++tap) {
      const float at = 0.085f * float(tap), tok = 640 + 40 * f;
      t.Noise(at, 0.04f, 900, 4500, 0.5f - 0.15f * float(tap), 0.0003f, 0.005f);
      t.Note(at, 0.12f, tok, tok * 0.97f, W::Sine, 0.6f, 0.0005f, 0.03f);
      t.Note(at, 0.08f, tok * 2.7f, tok * 2.7f, W::Sine, 0.2f, 0.0005f, 0.012f);
    }
  } else if (job == "bar_stone") {
    // A pick on stone: a sharp crack, the stone's ringing tink and the thud of its chips.
    t.Noise(0, 0.2f, 1500, 9000 - 800 * f, 0.7f, 0.0005f, 0.02f);
    t.Note(0, 0.28f, 1900 + 170 * f, 1850 + 170 * f, W::Sine, 0.45f, 0.0005f, 0.07f);
    t.Noise(0, 0.14f, 300, 1200, 0.5f, 0.001f, 0.04f);
  } else if (job == "bar_tree") {
    // An axe into wood: a dull thud, then the wood splits.
    Knock(t, 0, 150 + 40 * f, 1500, 170 + 20 * f, 0.05f);
    t.Noise(0.035f + 0.01f * f, 0.15f, 1800, 5000, 0.45f, 0.002f, 0.05f);
  } else {
    throw std::invalid_argument("no job sound \"" + job + "\"");
  }
  return t;
}

// What a worker's jobs play: every barrier row's job sound, and the hammering of a repair or a
// tap's work, which is the game's own.
std::vector<std::string> JobSounds() {
  std::vector<std::string> sounds{"build"};
  for (const cWorldKind& kind : kBarrierKinds)
    if (*kind.barrier.work.sound && std::find(sounds.begin(), sounds.end(), kind.barrier.work.sound) == sounds.end())
      sounds.push_back(kind.barrier.work.sound);
  return sounds;
}

// A coin's clink: a bright strike, its inharmonic ring and a tick of metal.
void Clink(EffectTrack& t, float at, int note, float gain, float ring) {
  const float f = Midi(note);
  t.Note(at, ring * 3, f, f, W::Sine, gain, 0.001f, ring);
  t.Note(at, ring * 1.5f, f * 2.76f, f * 2.76f, W::Sine, gain * 0.4f, 0.001f, ring * 0.4f);
  t.Noise(at, 0.01f, 5000, 12000, gain * 0.5f, 0.0003f, 0.002f);
}

// The coins of an earning, each take its own: two coins laid down, a jingle of small ones,
// and a big coin that rings and spins to rest. Short, as they come often.
EffectTrack Coins(uint32_t seed, int take) {
  if (take == 1) {
    EffectTrack t(0.25f, seed);
    const int notes[] = {91, 95, 93, 98};
    for (int i = 0; i < 4; ++i) Clink(t, 0.012f + 0.032f * float(i), notes[i], 0.15f + 0.07f * float(i), 0.02f);
    return t;
  }
  if (take == 2) {
    EffectTrack t(0.45f, seed);
    Clink(t, 0, 75, 0.45f, 0.12f);
    // The spin: ever faster taps of its rim.
    t.Pulses(0.08f, 0.35f, 2000, 6000, 14, 40, 0.2f);
    return t;
  }
  EffectTrack t(0.21f, seed);
  Clink(t, 0, 84, 0.4f, 0.05f);
  Clink(t, 0.05f, 88, 0.3f, 0.05f);
  return t;
}

struct Effect {
  const char* name;
  float loudness;
  EffectTrack (*make)(uint32_t seed);
};

const Effect kEffects[] = {
    {"click", kUi, [](uint32_t s) {
       EffectTrack t(0.05f, s);
       t.Note(0, 0.04f, 2400, 1800, W::Sine, 1.0f, 0.001f, 0.008f);
       t.Noise(0, 0.012f, 2000, 8000, 0.3f, 0.0005f, 0.003f);
       return t;
     }},
    {"mouse_in", kSoftUi, [](uint32_t s) {
       EffectTrack t(0.05f, s);
       t.Note(0, 0.05f, 1500, 2200, W::Triangle, 0.6f, 0.004f, 0.02f);
       return t;
     }},
    {"typing", kSoftUi, [](uint32_t s) {
       EffectTrack t(0.04f, s);
       t.Noise(0, 0.035f, 1500, 7000, 1.0f, 0.0005f, 0.006f);
       t.Note(0, 0.02f, 3200, 3000, W::Sine, 0.15f, 0.0005f, 0.004f);
       return t;
     }},
    {"hint", kUi, [](uint32_t s) { return Arpeggio(s, {76, 81}, 0.08f, W::Sine, 0.15f); }},
    {"achieve_done", kJingle, [](uint32_t s) { return Arpeggio(s, {72, 76, 79, 84, 88}, 0.09f, W::Triangle, 0.25f); }},
    {"level_done", kJingle, [](uint32_t s) { return Arpeggio(s, {60, 64, 67, 72, 67, 72, 76}, 0.12f, W::Square, 0.3f); }},
    {"task_done", kJingle, [](uint32_t s) { return Arpeggio(s, {67, 72, 76}, 0.08f, W::Saw, 0.2f); }},
    {"alarm", kJingle, [](uint32_t s) { return Arpeggio(s, {81, 76, 81, 76}, 0.18f, W::Square, 0.15f); }},
    {"bonus_start", kUi, [](uint32_t s) { return Blip(s, 400, 1200, 0.4f, W::Triangle); }},
    {"bonus_stop", kUi, [](uint32_t s) { return Blip(s, 1200, 400, 0.4f, W::Square); }},
    {"lighting", kBig, Thunder},
    // A fire catching: a low roar that swells and sharp crackles in it.
    {"fire_start", kWorld, [](uint32_t s) {
       EffectTrack t(1.0f, s);
       t.Noise(0, 1.0f, 60, 700, 1.0f, 0.3f, 0.6f);
       t.Pulses(0.05f, 0.95f, 1200, 5000, 9, 14, 0.7f);
       return t;
     }},
    // A worker taking a job on: one bright "yeah!" that lifts.
    {"worker_in", kVoice, [](uint32_t s) { return Voice(s, {{0.2f, 290, 380, 'e'}}, 0.03f, 0.6f); }},
    // A worker off to a job: a short, low, hearty "ho-hup".
    {"worker_out", kVoice, [](uint32_t s) { return Voice(s, {{0.08f, 130, 145, 'a'}, {0.15f, 160, 140, 'e'}}, 0.04f, 0.45f); }},
    {"job_finish", kJingle, [](uint32_t s) { return Arpeggio(s, {74, 81}, 0.07f, W::Square, 0.12f); }},
    {"person_scarry", kVoice, [](uint32_t s) {
       return Voice(s, {{0.15f, 420, 520, 'a'}, {0.12f, 500, 560, 'a'}, {0.2f, 560, 430, 'i'}}, 0.02f);
     }},
    // A worker or a crew let out: a loud, relieved "yo-ah!" that rises.
    {"people_joy", kVoice, [](uint32_t s) {
       return Voice(s, {{0.1f, 220, 250, 'o'}, {0.26f, 260, 360, 'a'}}, 0.02f, 1.0f);
     }},
    // A man saved: a hearty laugh, "ha-ha-ha", each falling.
    {"people_joy_man0", kVoice, [](uint32_t s) {
       return Voice(s, {{0.09f, 190, 165, 'a'}, {0.09f, 180, 155, 'a'}, {0.12f, 170, 140, 'a'}}, 0.07f, 0.8f);
     }},
    // Or a long, low whoop that swoops up: "whoo-hoo!".
    {"people_joy_man1", kVoice, [](uint32_t s) {
       return Voice(s, {{0.22f, 110, 150, 'u'}, {0.3f, 170, 240, 'o'}}, 0.05f, 0.2f);
     }},
    // A woman saved: a bright cry that leaps up, "yi-ppee!".
    {"people_joy_woman0", kVoice, [](uint32_t s) {
       return Voice(s, {{0.07f, 380, 400, 'i'}, {0.3f, 480, 650, 'i'}}, 0.03f, 0.9f);
     }},
    // Or a quick giggle, "hi-hee-hi-hee", each a little lower.
    {"people_joy_woman1", kVoice, [](uint32_t s) {
       return Voice(s, {{0.06f, 560, 530, 'i'}, {0.06f, 530, 500, 'e'}, {0.06f, 510, 480, 'i'}, {0.08f, 480, 440, 'e'}},
                    0.05f, 0.4f);
     }},
    {"people_fear", kVoice, [](uint32_t s) {
       return Voice(s, {{0.12f, 400, 380, 'u'}, {0.12f, 390, 360, 'o'}, {0.12f, 370, 340, 'a'}, {0.2f, 350, 280, 'o'}});
     }},
    // A firefighter's call, short and clipped: "hey, hup!", the second falling.
    {"firefighter_out", kVoice, [](uint32_t s) {
       return Voice(s, {{0.07f, 300, 320, 'e'}, {0.12f, 330, 240, 'u'}}, 0.07f, 0.7f);
     }},
    {"police_fight", kWorld, [](uint32_t s) {
       EffectTrack t(0.45f, s);
       for (int i = 0; i < 3; ++i) {
         t.Noise(0.13f * float(i), 0.12f, 150, 1800, 1.0f, 0.001f, 0.035f);
         t.Note(0.13f * float(i), 0.1f, 170.0f - 20.0f * float(i), 120, W::Sine, 0.5f, 0.001f, 0.04f);
       }
       return t;
     }},
    // The hose: a steady bright jet of water and its spatter.
    {"firefighter_stew", kWorld, [](uint32_t s) {
       EffectTrack t(1.0f, s);
       t.Noise(0, 1.0f, 3500, 14000, 1.0f, 0.04f, 0);
       t.Pulses(0, 1.0f, 500, 2500, 31, 27, 0.25f);
       return t;
     }},
    // The doctor, calm and reassuring: a hummed "mm-hm", the second rising.
    {"doctor_out0", kVoice, [](uint32_t s) { return Voice(s, {{0.12f, 250, 235, 'u'}, {0.2f, 240, 300, 'u'}}, 0.06f, 0.0f); }},
    {"doctor_out1", kVoice, [](uint32_t s) {
       return Voice(s, {{0.1f, 270, 260, 'i'}, {0.1f, 260, 250, 'u'}, {0.18f, 255, 220, 'a'}});
     }},
    {"take", kPickup, [](uint32_t s) { return Blip(s, 600, 900, 0.12f, W::Triangle); }},
    {"take_chip", kPickup, [](uint32_t s) {
       EffectTrack t(0.16f, s);
       t.Note(0, 0.06f, 1800, 2400, W::Sine, 0.5f, 0.002f, 0.03f);
       t.Note(0.08f, 0.06f, 2000, 2600, W::Sine, 0.4f, 0.002f, 0.03f);
       return t;
     }},
    {"take_rabbit", kPickup, [](uint32_t s) { return Blip(s, 700, 1100, 0.15f, W::Saw); }},
    {"boat_start", kVehicle, [](uint32_t s) {
       EffectTrack t(1.0f, s);
       t.Pulses(0, 1.0f, 180, 1400, 7, 11, 1.0f);
       t.Note(0, 1.0f, 160, 210, W::Saw, 0.3f, 0.1f);
       t.Noise(0, 1.0f, 400, 2500, 0.2f, 0.2f, 0);
       return t;
     }},
    {"boat_stop", kVehicle, [](uint32_t s) {
       EffectTrack t(1.0f, s);
       t.Pulses(0, 1.0f, 180, 1400, 11, 5, 1.0f);
       t.Note(0, 1.0f, 210, 150, W::Saw, 0.3f, 0.01f, 0.5f);
       return t;
     }},
    {"heli_start", kVehicle, [](uint32_t s) {
       EffectTrack t(1.2f, s);
       t.Pulses(0, 1.2f, 250, 2500, 6, 15, 1.0f);
       t.Note(0, 1.2f, 900, 1600, W::Triangle, 0.15f, 0.3f);
       return t;
     }},
    {"heli_stop", kVehicle, [](uint32_t s) {
       EffectTrack t(1.2f, s);
       t.Pulses(0, 1.2f, 250, 2500, 15, 5, 1.0f);
       t.Note(0, 1.2f, 1600, 700, W::Triangle, 0.15f, 0.01f, 0.6f);
       return t;
     }},
    {"train_start", kVehicle, [](uint32_t s) {
       EffectTrack t(1.2f, s);
       t.Pulses(0, 1.2f, 300, 3000, 3, 7, 1.0f);
       t.Note(0, 1.2f, 160, 190, W::Saw, 0.2f, 0.2f);
       return t;
     }},
    {"train_stop", kVehicle, [](uint32_t s) {
       EffectTrack t(1.0f, s);
       t.Note(0, 1.0f, 2300, 2100, W::Triangle, 0.25f, 0.1f, 0.6f);
       t.Noise(0, 1.0f, 700, 2500, 0.6f, 0.05f, 0.4f);
       t.Pulses(0, 1.0f, 300, 2000, 5, 1.5f, 0.6f);
       return t;
     }},
    {"train_signal", kUi, [](uint32_t s) {
       EffectTrack t(0.8f, s);
       for (int i = 0; i < 2; ++i) {
         const float f = Midi(i ? 71 : 74);
         t.Note(0.3f * float(i), 0.45f, f, f, W::Saw, 0.3f, 0.02f, 0.2f);
         t.Note(0.3f * float(i), 0.45f, f * 1.26f, f * 1.26f, W::Saw, 0.2f, 0.02f, 0.2f);
       }
       return t;
     }},
};

// What a building plays as it reaches a level, by the start sound its kind's row names.
const Effect kStartSounds[] = {
    {"house_start", kWorld, [](uint32_t s) {
       EffectTrack t(0.55f, s);
       for (int i = 0; i < 3; ++i) Knock(t, 0.16f * float(i), 300, 2500, 220.0f - 15.0f * float(i), 0.04f);
       return t;
     }},
    {"sawmill_start", kWorld, [](uint32_t s) {
       EffectTrack t(0.7f, s);
       t.Note(0, 0.7f, 180, 420, W::Saw, 0.6f, 0.02f);
       t.Noise(0.1f, 0.6f, 1500, 6000, 0.3f, 0.1f, 0);
       return t;
     }},
    // The bar opens: its bell rings over the crackle of the fat in the pan.
    {"burger_start", kWorld, [](uint32_t s) {
       EffectTrack t(0.6f, s);
       t.Note(0, 0.6f, 1320, 1320, W::Sine, 0.7f, 0.002f, 0.2f);
       t.Note(0, 0.4f, 1320 * 2.76f, 1320 * 2.76f, W::Sine, 0.25f, 0.002f, 0.08f);
       t.Pulses(0.02f, 0.58f, 1200, 4500, 35, 20, 0.5f);
       return t;
     }},
    {"gas_start", kVehicle, [](uint32_t s) {
       EffectTrack t(0.8f, s);
       t.Pulses(0, 0.8f, 200, 1500, 6, 9, 1.0f);
       t.Note(0, 0.8f, 180, 260, W::Saw, 0.35f, 0.05f);
       return t;
     }},
};

}  // namespace

uint32_t SoundSeed(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return hash;
}

std::vector<SoundItem> Seeded(const std::vector<SoundRecipe>& recipes) {
  std::vector<SoundItem> items;
  for (const SoundRecipe& r : recipes) {
    const uint32_t seed = SoundSeed(r.name);
    auto make = r.make;
    items.push_back({r.folder, r.name, [make, seed] { return make(seed); }});
  }
  return items;
}

std::vector<SoundRecipe> SoundRecipes() {
  std::vector<SoundRecipe> s;
  auto add = [&](const std::string& name, float loudness, std::function<EffectTrack(uint32_t)> make) {
    s.push_back({"sound", name, [make, loudness](uint32_t seed) { return make(seed).Stereo(loudness); }});
  };
  for (const Effect& e : kEffects) add(e.name, e.loudness, e.make);
  for (const cWorldKind& kind : kBuildingKinds) {
    if (!kind.economy.startSound) continue;
    const Effect* recipe = std::find_if(std::begin(kStartSounds), std::end(kStartSounds),
                                        [&](const Effect& e) { return std::string(e.name) == kind.economy.startSound; });
    if (recipe == std::end(kStartSounds))
      throw std::invalid_argument(std::string("no start sound \"") + kind.economy.startSound + "\"");
    add(recipe->name, recipe->loudness, recipe->make);
  }
  for (int i = 0; i < 3; ++i) {
    add("salute0" + std::to_string(i), kBig, [i](uint32_t seed) { return Firework(seed, i); });
    add("explosion0" + std::to_string(i), kBig, [i](uint32_t seed) { return Explosion(seed, i); });
  }
  // Coins of an earning, in takes played in turn.
  for (int take = 0; take < kIncomeSoundTakes; ++take)
    add(take ? "res_income" + std::to_string(take) : std::string("res_income"), kIncome,
        [take](uint32_t seed) { return Coins(seed, take); });
  for (const std::string& job : JobSounds())
    for (int take = 0; take < kJobSoundTakes; ++take)
      add(take ? job + std::to_string(take) : job, kJob, [job, take](uint32_t seed) { return JobTake(seed, job, take); });
  // The beds loop: the rain and the storm for as long as the weather lasts, a ground's for as
  // long as its screen shows.
  const struct {
    const char* name;
    float loudness;
    AmbienceStyle style;
  } ambis[] = {{"ambi_rain", kWeather, {1.0f, 2500, 0.3f, 9, 0.1f, {}, 20}},
               {"storm", kWeather, {1.0f, 1500, 0.5f, 5, 0.4f, {}, 16}},
               // Waves that hiss as they break over a low wash.
               {"ambi_sea", kSea, {1.0f, 1000, 0.7f, 7, 0.5f, {}, kAmbiencePeriodSeconds, 80, 0.25f}},
               {"ambi_jungle", kBed, {0.5f, 1800, 0.4f, 6, 0.1f, {79, 84, 81}, kAmbiencePeriodSeconds}},
               // Gusts of dark wind with a whistle in them.
               {"ambi_mountain", kBed, {0.6f, 600, 0.4f, 8, 0.1f, {}, kAmbiencePeriodSeconds, 0, 0, 0.08f, 700}},
               // A thin, high, icy wind that howls higher, and now and then a tick of ice.
               {"ambi_winter", kBed, {0.7f, 5000, 0.7f, 6, 0.05f, {}, kAmbiencePeriodSeconds, 1500, 0, 0.06f, 1400, 3}},
               // A low, dry wind full of blown sand.
               {"ambi_sands", kBed, {0.7f, 350, 0.4f, 10, 0.25f, {}, kAmbiencePeriodSeconds, 0, 0, 0, 0, 60}}};
  for (const auto& a : ambis) {
    const AmbienceStyle style = a.style;
    const float loudness = a.loudness;
    s.push_back({"sound", a.name, [style, loudness](uint32_t seed) { return RenderAmbience(style, loudness, seed); }});
  }
  // A track is composed from its number, which its name holds.
  for (int i = 0; i < kMusicTracks; ++i)
    s.push_back({"music", "music" + std::to_string(i), [i](uint32_t) { return RenderScore(ComposeTrack(i)); }});
  return s;
}

std::vector<SoundItem> SoundCatalogue() { return Seeded(SoundRecipes()); }


}  // namespace datagen
