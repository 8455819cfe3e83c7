#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace pf {
class HttpRequest;
}

namespace mj {

// The local cache of images kept on servers (mostly players' head images), in the folder "image"
// under the writable directory. It downloads an image by its address, tells the waiting views by the
// bus event named after the address, and maps an address to its local file.
//
// The folder stays off the engine's search paths: a downloaded file is found only by its path, so a
// download never stands in for a packaged resource of the same name.
class DownloadManager {
 public:
  static DownloadManager& getInstance();
  // Forgets the downloads in flight and the clean-up timer; for tests.
  static void reset();

  DownloadManager();
  ~DownloadManager();
  DownloadManager(const DownloadManager&) = delete;
  DownloadManager& operator=(const DownloadManager&) = delete;

  // The cache file name of an address, none for an empty one. The name is the address's last path
  // piece (".jpg" added when that has no extension of letters and digits), every character outside
  // [A-Za-z0-9._-] made "_", behind the first 8 hex digits of the whole address's MD5 and a "_".
  // So no address can name a path outside the folder, and two addresses with the same last piece
  // keep apart.
  static std::optional<std::string> getFileNameWithUrl(const std::string& url);

  // Starts a download of the address; false when it has no file name. True also when that file is
  // already being downloaded (then nothing new starts). A download answered 200 with a picture
  // (Image::decode) of at most kMaxImageBytes is written to the save path and announced by the bus
  // event named by the address, with no payload; any other answer leaves no file and is announced
  // by kDownloadImageFailed with {url}, as is an address that is not asked for (no host) or a
  // request that cannot be sent, so that a view waiting for the picture can stop waiting.
  bool downloadImage(const std::string& url);

  // The bus event of a download that ended without a picture; payload {url}.
  static constexpr const char* kDownloadImageFailed = "DownloadImageFailed";

  // The largest answer taken as a picture.
  static constexpr std::size_t kMaxImageBytes = 8 * 1024 * 1024;
  static constexpr double kDefaultTimeoutSeconds = 20;
  // Seconds a download may take before it fails, so that a silent server cannot hold its address in
  // flight for the rest of the run.
  void setTimeout(double seconds) { timeoutSeconds_ = seconds; }

  // The image folder, ending in "/".
  std::string getImageDirPath() const;
  std::string getImageSavePath(const std::string& fileName) const;
  // The file in the image folder when it is there, else the name along the search paths, else the
  // save path.
  std::string getImageFullPath(const std::string& fileName) const;
  // Where the image of the address is or would be kept; none for an empty address. Callers test
  // whether the file exists.
  std::optional<std::string> getImageFullPathWithUrl(const std::string& url) const;
  // The picture the client ships under the address's own plain picture name ("icon_item_gold.jpg"),
  // in its folder of item pictures along the search paths; none when it ships none. Only read: the
  // cache never writes there.
  std::optional<std::string> getPackagedPictureWithUrl(const std::string& url) const;
  static constexpr const char* kPackagedPictureFolder = "image/icon/";

  // Deletes the file of that name in the image folder; a name that is no plain file name does nothing.
  void removeDownloadImage(const std::string& fileName);
  // With six or more head images ("_b.jpg", "_s.jpg") in the folder, deletes all of them about 1.1 s
  // later; with fewer, nothing.
  void removeUserHeaderIcon();

 private:
  void didDownload(const std::string& url, const std::string& fileName, const pf::HttpRequest& request);
  // Whether the answer was kept as the address's picture.
  bool keepPicture(const std::string& fileName, const pf::HttpRequest& request);
  static void announceFailure(const std::string& url);
  std::vector<std::string> headImagePaths(std::size_t limit) const;
  void tryStartHeadImageRemoval();
  void removeHeadImages();

  std::map<std::string, bool> downloadFileDict_;  // file names in flight
  pf::Timer cleanTimer_;
  bool removingHeadImages_ = false;
  double timeoutSeconds_ = kDefaultTimeoutSeconds;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // completions after reset are dropped
};

}  // namespace mj
