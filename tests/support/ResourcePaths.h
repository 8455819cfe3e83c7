#pragma once
#include <string>

#include "services/configs/ImageFolders.h"
#include "platform/files/FileUtils.h"
#include "support/SourceTree.h"

namespace testsupport {

// Puts the source tree's sound folders on the search paths, as the client's start-up puts its
// own: "sound/click.mp3" is found in res/audio/mp3/, "sound/click.ogg" in res/audio/ogg/.
inline void useSourceAudio() {
  for (const char* folder : {"/res/audio/mp3/", "/res/audio/ogg/"}) {
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + folder, true);
  }
}

// Puts the source tree's res/ folder on the search paths, as the client's own res/ would be, and
// the source root after it, as the client's folder holding res/ is: names given as "res/..." are
// found there. The picture folders go first, as the client's start-up puts them, so that bare
// names ("majiang_public.plist") are found as the client finds them.
inline void useSourceResources() {
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/res/");
  pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/");
  for (const char* folder : mj::kImageFolders) {
    pf::FileUtils::getInstance().addSearchPath(MJ_SOURCE_DIR + "/" + folder, true);
  }
  useSourceAudio();
}

}  // namespace testsupport
