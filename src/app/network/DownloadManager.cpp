#include "app/network/DownloadManager.h"

#include <cctype>

#include "platform/files/FileUtils.h"

namespace mj {

namespace {

// True when the piece ends in a dot followed by at least one letter or digit and nothing else.
bool hasExtension(const std::string& piece) {
  const auto dot = piece.rfind('.');
  if (dot == std::string::npos || dot + 1 == piece.size()) return false;
  for (std::size_t i = dot + 1; i < piece.size(); ++i) {
    if (!std::isalnum(static_cast<unsigned char>(piece[i]))) return false;
  }
  return true;
}

}  // namespace

DownloadManager& DownloadManager::getInstance() {
  static DownloadManager instance;
  return instance;
}

std::optional<std::string> DownloadManager::getFileNameWithUrl(const std::string& url) {
  if (url.empty()) return std::nullopt;
  const auto slash = url.rfind('/');
  const std::string piece = slash == std::string::npos ? url : url.substr(slash + 1);
  return hasExtension(piece) ? piece : piece + ".jpg";
}

std::string DownloadManager::getImageDirPath() const {
  return pf::FileUtils::getInstance().getWritablePath() + "image/";
}

std::string DownloadManager::getImageSavePath(const std::string& fileName) const {
  return getImageDirPath() + fileName;
}

std::string DownloadManager::getImageFullPath(const std::string& fileName) const {
  auto& files = pf::FileUtils::getInstance();
  // The image folder goes before the search paths, so a downloaded file wins over a packaged one.
  const std::string saved = getImageSavePath(fileName);
  if (files.isFileExist(saved)) return saved;
  if (files.isFileExist(fileName)) return files.fullPathForFilename(fileName);
  return saved;
}

std::optional<std::string> DownloadManager::getImageFullPathWithUrl(const std::string& url) const {
  const auto fileName = getFileNameWithUrl(url);
  if (!fileName) return std::nullopt;
  return getImageFullPath(*fileName);
}

}  // namespace mj
