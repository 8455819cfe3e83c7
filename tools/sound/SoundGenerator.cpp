#include "sound/SoundGenerator.h"

// No sound is generated yet: the package's sounds are written by the sound generator that replaces
// this body.
void writeSounds(const std::string& /*resRoot*/) {}
