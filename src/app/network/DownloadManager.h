#pragma once
#include <optional>
#include <string>

namespace mj {

// The local cache of images kept on servers (mostly players' head images), in the folder "image"
// under the writable directory. So far it maps an address to its local file; downloading is not
// built yet, so only files already in the folder are found.
class DownloadManager {
 public:
  static DownloadManager& getInstance();

  // The cache file name of an address: its last path piece when that ends in a dot followed by
  // letters and digits, else the text after the last "/" with ".jpg" added; none for an empty one.
  static std::optional<std::string> getFileNameWithUrl(const std::string& url);

  // The image folder, ending in "/".
  std::string getImageDirPath() const;
  std::string getImageSavePath(const std::string& fileName) const;
  // The name found along the search paths; the save path when no such file exists.
  std::string getImageFullPath(const std::string& fileName) const;
  // Where the image of the address is or would be kept; none for an empty address. Callers test
  // whether the file exists.
  std::optional<std::string> getImageFullPathWithUrl(const std::string& url) const;
};

}  // namespace mj
