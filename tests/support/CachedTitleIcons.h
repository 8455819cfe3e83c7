#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "services/network/DownloadManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "support/SourceTree.h"

namespace testsupport {

// The title icons as if downloaded: the generated copies put where the download cache keeps them.
inline void cacheTitleIcons(const std::vector<int>& ids) {
  auto& downloads = mj::DownloadManager::getInstance();
  std::filesystem::create_directories(downloads.getImageDirPath());
  for (int id : ids) {
    const std::string name = "icon_chenhao_" + std::to_string(id) + ".png";
    const auto file = mj::DownloadManager::getFileNameWithUrl(mj::NetImageUrl(name));
    std::filesystem::copy_file(std::string(MJ_SOURCE_DIR + "/res/image/title/") + name, downloads.getImageSavePath(*file),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace testsupport
