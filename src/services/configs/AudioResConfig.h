#pragma once
#include <map>
#include <string>

// The audio resource table holds no entries: callers build sound file names themselves.
namespace mj {

inline const std::map<std::string, std::string>& AudioResConfig() {
  static const std::map<std::string, std::string> table;
  return table;
}

}  // namespace mj
