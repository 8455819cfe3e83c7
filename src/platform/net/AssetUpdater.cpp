/*
 * Runs an update as a chain of HTTP requests, one at a time, each completion starting the next
 * step. loadLocalManifest must succeed first; update then fetches the remote manifest, lists the
 * files to fetch, and downloads them one by one into memory. Files reach the storage folder only
 * after the last digest has matched. Every ending, good or bad, passes through finish, which frees
 * the updater for another run.
 */
#include "platform/net/AssetUpdater.h"

#include <cctype>
#include <filesystem>

#include "platform/base/Json.h"
#include "platform/base/Md5.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/net/HttpRequest.h"

namespace pf {
namespace {

std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

AssetUpdater::AssetUpdater(std::string localManifestPath, std::string storagePath)
    : localManifestPath_(std::move(localManifestPath)), storagePath_(withSlash(std::move(storagePath))) {}

AssetUpdater::~AssetUpdater() {
  // The pending completion holds a bare pointer to this updater, so the request must not outlive
  // it.
  if (inFlight_) inFlight_->abort();
}

bool AssetUpdater::isSafeAssetPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // The check goes by whole path parts: "a/../b" is refused, while "a..b" passes.
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

bool AssetUpdater::isHttpUrl(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::optional<AssetUpdater::Manifest> AssetUpdater::parseManifest(const Table& table) {
  if (!table.is_object()) return std::nullopt;
  Manifest manifest{TableReader::fieldOr(table, "version", ""),
                    TableReader::fieldOr(table, "packageUrl", ""),
                    TableReader::fieldOr(table, "remoteManifestUrl", ""),
                    {}};
  if (!isHttpUrl(manifest.packageUrl) || !isHttpUrl(manifest.remoteManifestUrl)) return std::nullopt;
  const auto assets = table.find("assets");
  if (assets == table.end() || !assets->is_object()) return std::nullopt;
  for (auto it = assets->begin(); it != assets->end(); ++it) {
    // One bad entry rejects the whole manifest, not just that file.
    if (!isSafeAssetPath(it.key()) || !it.value().is_object()) return std::nullopt;
    std::string md5 = TableReader::fieldOr(it.value(), "md5", "");
    // Digests are compared as text, so both manifests are brought to lower case here.
    for (char& c : md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    manifest.assets[it.key()] = md5;
  }
  return manifest;
}

bool AssetUpdater::loadLocalManifest() {
  FileUtils& files = FileUtils::getInstance();
  local_.reset();
  const std::string stored = storagePath_ + kStoredManifestName;
  // The stored manifest comes first because it describes files already updated; a stored one that
  // does not parse is logged and the bundled one is tried.
  for (const std::string& path : {stored, localManifestPath_}) {
    if (!files.isFileExist(path)) continue;
    if (auto table = parseJson(files.getStringFromFile(path), path)) {
      local_ = parseManifest(*table);
      if (local_) return true;
    }
    platformLog(LogLevel::Error, "AssetUpdater: not a valid manifest: " + path);
  }
  return false;
}

void AssetUpdater::update(Listener listener) {
  // While an update runs, a second call is ignored and its listener is never called.
  if (updating_) return;
  listener_ = std::move(listener);
  if (!local_) {
    finish(Event::ErrorNoLocalManifest);
    return;
  }
  // Set before the request, because a failed send calls finish within get, and finish must be the
  // last to write the flag.
  updating_ = true;
  get(local_->remoteManifestUrl, Event::ErrorDownloadManifest,
      [this](long status, const std::string& body) { onRemoteManifest(status, body); });
}

void AssetUpdater::onRemoteManifest(long status, const std::string& body) {
  if (status != 200) {
    finish(Event::ErrorDownloadManifest, {}, "status " + std::to_string(status));
    return;
  }
  auto table = parseJson(body, "remote manifest");
  remote_ = table ? parseManifest(*table) : std::nullopt;
  if (!remote_) {
    finish(Event::ErrorParseManifest);
    return;
  }
  if (remote_->version == local_->version) {
    finish(Event::AlreadyUpToDate);
    return;
  }
  // The text is kept as received, to be stored unchanged once the files are in place.
  remoteText_ = body;
  toFetch_.clear();
  received_.clear();
  fetched_ = 0;
  for (const auto& [path, md5] : remote_->assets) {
    // A file is fetched when it is new, when its digest differs, or when the storage folder lacks
    // it, even if the local manifest lists the same digest.
    const auto held = local_->assets.find(path);
    const bool present = FileUtils::getInstance().isFileExist(storagePath_ + path);
    if (held == local_->assets.end() || held->second != md5 || !present) toFetch_.push_back(path);
  }
  fetchNext();
}

void AssetUpdater::fetchNext() {
  // With nothing to fetch this holds at once, and install only stores the new manifest.
  if (fetched_ == toFetch_.size()) {
    if (install()) finish(Event::UpdateFinished);
    return;
  }
  const std::string path = toFetch_[fetched_];
  get(remote_->packageUrl + path, Event::ErrorUpdating,
      [this, path](long status, const std::string& body) { onAsset(path, status, body); });
}

void AssetUpdater::onAsset(const std::string& path, long status, const std::string& body) {
  if (status != 200) {
    finish(Event::ErrorUpdating, path, "status " + std::to_string(status));
    return;
  }
  if (md5Hex(body) != remote_->assets[path]) {
    finish(Event::ErrorUpdating, path, "digest differs");
    return;
  }
  received_[path] = body;
  ++fetched_;
  if (listener_) {
    // After the first of four files this gives 25.
    const float percent = 100.0f * static_cast<float>(fetched_) / static_cast<float>(toFetch_.size());
    listener_({Event::UpdateProgression, path, percent, {}});
  }
  fetchNext();
}

bool AssetUpdater::install() {
  FileUtils& files = FileUtils::getInstance();
  // A failed write leaves the files written before it in place. The local manifest is still the
  // old one then, so the next update finds their digests changed and fetches them again.
  for (const auto& [path, bytes] : received_) {
    const std::string full = storagePath_ + path;
    const std::string folder = std::filesystem::path(full).parent_path().string();
    if (!files.createDirectory(folder) || !files.writeDataToFile(bytes, full)) {
      finish(Event::ErrorUpdating, path, "cannot write");
      return false;
    }
  }
  // Written last, so that the stored manifest never names new files before they have all been
  // written.
  if (!files.writeStringToFile(remoteText_, storagePath_ + kStoredManifestName)) {
    finish(Event::ErrorUpdating, kStoredManifestName, "cannot write");
    return false;
  }
  local_ = remote_;
  return true;
}

void AssetUpdater::finish(Event event, std::string assetId, std::string message) {
  // Cleared before the report, so isUpdating() is already false inside the listener.
  updating_ = false;
  received_.clear();
  if (listener_) listener_({event, std::move(assetId), 0, std::move(message)});
}

void AssetUpdater::get(const std::string& url, Event failure, std::function<void(long, const std::string&)> done) {
  inFlight_ = HttpRequest::create(HttpRequest::Method::Get, url,
                                  [this, done = std::move(done)](const std::shared_ptr<HttpRequest>& request) {
                                    // Released before `done` runs, since `done` may start the next
                                    // request and store it in the same member; a later reset would
                                    // drop that one.
                                    inFlight_.reset();
                                    done(request->getStatusCode(), request->getResponseData());
                                  });
  if (!inFlight_->send()) {
    inFlight_.reset();
    finish(failure, {}, "cannot send " + url);
  }
}

}  // namespace pf
