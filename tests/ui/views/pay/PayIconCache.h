#pragma once
#include <string>

#include "platform/files/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/network/DownloadManager.h"
#include "support/SourceTree.h"

namespace testsupport {

// Every pay type's icon already in the download cache, copied from the generated pictures, so the
// pay-type cells show them without a download.
class PayIconCache {
 public:
  PayIconCache() {
    auto& files = pf::FileUtils::getInstance();
    auto& downloads = mj::DownloadManager::getInstance();
    files.createDirectory(downloads.getImageDirPath());
    for (const auto& [id, record] : mj::gMgr().getPayManager()->getPayTypeDataDict()) {
      const auto target = downloads.getImageFullPathWithUrl(record->getIconUrl());
      const auto picture = files.getDataFromFile(MJ_SOURCE_DIR + "/res/image/pay/" + record->getIcon());
      if (target && !picture.empty()) files.writeDataToFile(picture, *target);
    }
  }
  // Lets the cached pictures load and show.
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      pf::TextureCache::getInstance().waitForAsyncLoads();
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
    }
  }
};

}  // namespace testsupport
