#pragma once
#include "platform/files/FileUtils.h"

namespace testsupport {

// Puts the source tree's res/ folder on the search paths, as the client's own res/ would be.
inline void useSourceResources() { pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR "/res/"); }

}  // namespace testsupport
