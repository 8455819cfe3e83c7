/*
 * Fetches pictures over HTTP into the image folder under the writable path and tells listeners by
 * message when one is there or has failed. The cache name is derived from the address alone, so
 * the download, the lookup of a saved file and the check for a running request agree without an
 * index. A request passes from downloadImage to didDownload, which keeps the answer only if it
 * decodes as a picture. Saved head images are cleared separately, by a timer that starts a delayed
 * removal.
 */
#include "services/network/DownloadManager.h"

#include <cctype>
#include <cstdint>

#include "services/network/NetworkUtils.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Md5.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/Image.h"

namespace mj {

namespace {

constexpr int kHttpOk = 200;
constexpr std::size_t kUrlDigestDigits = 8;
// Keeps a name well inside the file system's limit; the tail is kept, so the extension stays.
constexpr std::size_t kMaxPieceLength = 120;
// Also the limit given to the count in removeUserHeaderIcon, so the search stops as soon as the
// threshold is reached.
constexpr std::size_t kHeadImagesToClean = 6;
constexpr float kCleanRetryInterval = 1.0f;
constexpr float kCleanDelay = 0.1f;

// True when the piece ends in a dot followed by at least one letter or digit and nothing else.
bool hasExtension(const std::string& piece) {
  const auto dot = piece.rfind('.');
  if (dot == std::string::npos || dot + 1 == piece.size()) return false;
  for (std::size_t i = dot + 1; i < piece.size(); ++i) {
    // The cast matters: isalnum is undefined for negative values, which plain char may yield for
    // non-ASCII bytes.
    if (!std::isalnum(static_cast<unsigned char>(piece[i]))) return false;
  }
  return true;
}

// True for an http or https address whose host is given: a build without a download host makes
// addresses like "http:///qymj/res/h.jpg", which must not be asked for.
bool hasHost(const std::string& url) {
  for (const char* scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme)) {
      const std::size_t at = std::char_traits<char>::length(scheme);
      // An address that ends after the scheme, or goes straight on to a path or a port, has no
      // host.
      return at < url.size() && url[at] != '/' && url[at] != ':';
    }
  }
  return false;
}

bool isSafeChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; }

// The picture file that an address names by its last path piece, when that is a plain picture name
// ("icon_item_gold.jpg"): the name under which the client may ship the same picture.
std::optional<std::string> pictureNameOf(const std::string& url) {
  const auto slash = url.rfind('/');
  const std::string piece = slash == std::string::npos ? url : url.substr(slash + 1);
  // A leading dot is refused, and the loop below refuses the characters of a query, so an address
  // with parameters names no shipped picture.
  if (piece.empty() || piece.starts_with(".")) return std::nullopt;
  for (char c : piece) {
    if (!isSafeChar(static_cast<unsigned char>(c))) return std::nullopt;
  }
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    if (piece.ends_with(extension)) return piece;
  }
  return std::nullopt;
}

// One byte becomes one underscore, so the length is unchanged before the cut. A piece of 130
// characters loses its first 10.
std::string safePiece(std::string piece) {
  for (char& c : piece) {
    if (!isSafeChar(static_cast<unsigned char>(c))) c = '_';
  }
  if (piece.size() > kMaxPieceLength) piece.erase(0, piece.size() - kMaxPieceLength);
  return piece;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Cache names match too, because the digest is put in front and the tail of the address is kept.
bool isHeadImageName(const std::string& name) { return endsWith(name, "_b.jpg") || endsWith(name, "_s.jpg"); }

std::string baseName(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name that stays inside the folder it is joined to.
bool isPlainFileName(const std::string& name) {
  // A zero byte is refused because it would end the path early where it is passed on as a C
  // string.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

pf::Scheduler& scheduler() { return pf::Director::getInstance().getScheduler(); }

std::unique_ptr<DownloadManager>& instanceSlot() {
  static std::unique_ptr<DownloadManager> instance;
  return instance;
}

}  // namespace

DownloadManager& DownloadManager::getInstance() {
  auto& slot = instanceSlot();
  if (!slot) slot = std::make_unique<DownloadManager>();
  return *slot;
}

// References from getInstance() are invalid after this; the next call there builds a new manager.
void DownloadManager::reset() { instanceSlot().reset(); }

DownloadManager::DownloadManager() { pf::FileUtils::getInstance().createDirectory(getImageDirPath()); }

// Callbacks of running requests hold a weak pointer to alive_, so they do nothing once the manager
// is gone. The timers capture this directly and must be taken off the scheduler here.
DownloadManager::~DownloadManager() {
  *alive_ = false;
  scheduler().unscheduleAllForTarget(this);
}

// The digest covers the whole address, so equal last pieces from different folders get different
// names. A last piece "a.jpg?x=1" has no clean extension, becomes "a.jpg?x=1.jpg" and is saved as
// the digest, an underscore and "a.jpg_x_1.jpg".
std::optional<std::string> DownloadManager::getFileNameWithUrl(const std::string& url) {
  if (url.empty()) return std::nullopt;
  const auto slash = url.rfind('/');
  const std::string piece = slash == std::string::npos ? url : url.substr(slash + 1);
  const std::string name = hasExtension(piece) ? piece : piece + ".jpg";
  return pf::md5Hex(url).substr(0, kUrlDigestDigits) + "_" + safePiece(name);
}

bool DownloadManager::downloadImage(const std::string& url) {
  const auto fileName = getFileNameWithUrl(url);
  if (!fileName) return false;
  if (!hasHost(url)) {
    print_http("     not downloaded: the address names no host");
    announceFailure(url);
    return false;
  }
  // A second call while the same name is in flight sends nothing; the message at the end of the
  // first request serves both callers.
  if (downloadFileDict_.count(*fileName)) {
    print_http("     did startDownload");
    return true;
  }
  // Entered before send(), so that a callback finds the entry and removes it however early it
  // comes.
  downloadFileDict_[*fileName] = true;
  print_http("     startDownload...");
  std::weak_ptr<bool> alive = alive_;
  auto request = network::createHTTPRequest(
      [this, alive, url, name = *fileName](const std::shared_ptr<pf::HttpRequest>& done) {
        if (alive.lock()) didDownload(url, name, *done);
      },
      url);
  request->setMaxResponseSize(kMaxImageBytes);
  request->setTimeout(timeoutSeconds_);
  // A request that could not be sent must give up its entry, or later calls for this picture would
  // be taken as already running. The caller still gets true and learns of the failure by message.
  if (!request->send()) {
    downloadFileDict_.erase(*fileName);
    announceFailure(url);
  }
  return true;
}

void DownloadManager::didDownload(const std::string& url, const std::string& fileName,
                                  const pf::HttpRequest& request) {
  // Removed before the messages go out, so a listener can ask for the same address again at once.
  downloadFileDict_.erase(fileName);
  // Success is announced under the address itself as the message name; failure uses one common
  // name and carries the address as data.
  if (keepPicture(fileName, request)) sendMsg(url);
  else announceFailure(url);
}

bool DownloadManager::keepPicture(const std::string& fileName, const pf::HttpRequest& request) {
  if (request.getStatusCode() != kHttpOk) return false;
  // A server may answer 200 with an error page; decoding first keeps such a body out of the cache,
  // where it would be taken for the picture.
  if (!pf::Image::decode(request.getResponseData())) {
    print_http("     not kept: the answer is no picture");
    return false;
  }
  auto& files = pf::FileUtils::getInstance();
  // Repeated here because the folder made by the constructor may have been removed since.
  files.createDirectory(getImageDirPath());
  // A file that could not be written is not there to show, so nobody is told it is. Written here
  // rather than through saveFile, whose log line would carry the cache name and with it the last
  // piece of the address (a query token included).
  return files.writeDataToFile(request.getResponseData(), getImageSavePath(fileName));
}

void DownloadManager::announceFailure(const std::string& url) { sendMsg(kDownloadImageFailed, pf::Table{{"url", url}}); }

std::string DownloadManager::getImageDirPath() const {
  return pf::FileUtils::getInstance().getWritablePath() + "image/";
}

std::string DownloadManager::getImageSavePath(const std::string& fileName) const {
  return getImageDirPath() + fileName;
}

// A saved download wins over a file of the same name on the search paths. When neither exists the
// save path is returned, so a result does not prove that the file is there.
std::string DownloadManager::getImageFullPath(const std::string& fileName) const {
  auto& files = pf::FileUtils::getInstance();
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

// Looks up the plain picture name without the digest, since shipped files carry no cache prefix.
std::optional<std::string> DownloadManager::getPackagedPictureWithUrl(const std::string& url) const {
  const auto picture = pictureNameOf(url);
  if (!picture) return std::nullopt;
  auto& files = pf::FileUtils::getInstance();
  const std::string shipped = std::string(kPackagedPictureFolder) + *picture;
  if (!files.isFileExist(shipped)) return std::nullopt;
  return files.fullPathForFilename(shipped);
}

// Names with a slash are ignored, so nothing outside the image folder can be removed through this
// call.
void DownloadManager::removeDownloadImage(const std::string& fileName) {
  if (!isPlainFileName(fileName)) return;
  pf::FileUtils::getInstance().removeFile(getImageSavePath(fileName));
}

std::vector<std::string> DownloadManager::headImagePaths(std::size_t limit) const {
  std::vector<std::string> paths;
  for (const std::string& path : pf::FileUtils::getInstance().listFiles(getImageDirPath())) {
    if (paths.size() >= limit) break;
    if (path.back() != '/' && isHeadImageName(baseName(path))) paths.push_back(path);
  }
  return paths;
}

// Fewer than six saved head images are left alone.
void DownloadManager::removeUserHeaderIcon() {
  if (headImagePaths(kHeadImagesToClean).size() < kHeadImagesToClean) return;
  cleanTimer_ =
      pf::Timer::schedule(scheduler(), [this](float) { tryStartHeadImageRemoval(); }, this, kCleanRetryInterval);
}

void DownloadManager::tryStartHeadImageRemoval() {
  // While a removal is pending the timer is left running and tries again at its next interval.
  if (removingHeadImages_) return;
  removingHeadImages_ = true;
  cleanTimer_.cancel();
  scheduler().scheduleOnce([this] { removeHeadImages(); }, kCleanDelay, this);
}

// Lists the folder afresh and without a limit, so images saved since the count go too. The flag is
// cleared last, which lets a later clean-up start.
void DownloadManager::removeHeadImages() {
  auto& files = pf::FileUtils::getInstance();
  for (const std::string& path : headImagePaths(SIZE_MAX)) files.removeFile(path);
  removingHeadImages_ = false;
}

}  // namespace mj
