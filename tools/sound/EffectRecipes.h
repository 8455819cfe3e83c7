#pragma once
#include <string>
#include <vector>

#include "Pcm.h"

namespace mjsound {

// One synthesised sound: the file stem below the audio folders and how it is made.
struct Recipe {
  std::string stem;
  Pcm (*make)();
};

// The interface, tile and celebration effects ("sound/...") and the start-up jingle.
const std::vector<Recipe>& effectRecipes();
// The background loops of the hall, the tables and the arena ("back_music/...").
const std::vector<Recipe>& musicRecipes();

// The frequency of a MIDI note number.
double noteHz(int note);

}  // namespace mjsound
