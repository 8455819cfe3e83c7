#pragma once
#include <string>

// Writes every sound the client plays into the resource folder `resRoot` (the repository's res/):
// effects, music loops and both seats' voices, under audio/ogg/ and audio/mp3/. Needs espeak-ng,
// oggenc and lame on the PATH; throws std::runtime_error when one is missing or fails.
void writeSounds(const std::string& resRoot);
