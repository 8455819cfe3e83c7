#pragma once
#include <string>

#include "platform/base/Table.h"

// Files in the engine's writable folder.
namespace mj {

// The writable folder without trailing "/" or "\", the directory separator, then the name.
std::string getFilePath(const std::string& name);
// Writes text unchanged, a map or list as its JSON, anything else as its text form; with the flag
// the name is placed in the writable folder, else it is a path. Whether the write succeeded.
bool saveFile(const std::string& name, const pf::Table& data, bool inWritablePath = true);
bool saveConfigFile(const std::string& name, const pf::Table& data);

}  // namespace mj
