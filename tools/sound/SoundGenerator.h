#pragma once
// Writes the client's generated sounds and music under <res root>/ in the audio format the
// platforms play.
#include <string>

void writeSounds(const std::string& resRoot);
