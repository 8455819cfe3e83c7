#pragma once
#include <string>

namespace mj {

// Where the forbidden-word list lives among the resources: one text of words separated by ",".
inline constexpr const char* kSensitiveWordConfigFile = "config/SensitiveWordConfig.txt";

// The word list text, read through the search paths (so a resource update can replace it); the
// empty text, with a log line, when the file is missing.
std::string SensitiveWordConfig();

}  // namespace mj
