#pragma once
#include <string>

// Nicknames fitted to a width in points, measured as the standard text label lays them out.
namespace mj {

// The width the standard label takes for the text at the font size, in the default font.
int getNicknameWidth(const std::string& text, int fontSize = 24);

// The text, or its longest prefix (followed by "..." when `ellipsis`) that the estimate finds
// within the width. Results are cached per width, size and text for the life of the process; the
// first result stored for them is returned whatever the ellipsis flag of later calls.
std::string getNicknameLabelString(int maxWidth = 1000, const std::string& text = "", int fontSize = 24,
                                   bool ellipsis = true);

}  // namespace mj
