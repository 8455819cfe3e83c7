#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"

namespace pf {

class HttpRequest;

// Brings a folder of downloaded files up to date with a remote manifest.
//
// A manifest is JSON: {"version": text, "packageUrl": the address the files are fetched from,
// "remoteManifestUrl": the address of the newest manifest, "assets": {relative path: {"md5": 32 hex
// digits}}}. The local manifest is the one the storage folder holds from the last update, else the
// bundled one found through the search paths. An update fetches the remote manifest; when its
// version differs from the local one it fetches every file whose digest changed, checks each against
// the remote digest, and only when all are good writes them into the storage folder, and the remote
// manifest after them. Files are taken as data only: nothing fetched is ever run.
//
// Refused as unsafe: an asset path that is absolute, empty or holds a ".." part, and addresses that
// are not http(s). One update at a time; reports arrive on the main thread from the HTTP poll.
class AssetUpdater {
 public:
  // How an update ends (every kind but UpdateProgression ends it). The numbers are the codes the
  // owners announce.
  enum class Event {
    ErrorNoLocalManifest = 0,
    ErrorDownloadManifest = 1,
    ErrorParseManifest = 2,
    AlreadyUpToDate = 3,
    UpdateProgression = 4,
    UpdateFinished = 5,
    ErrorUpdating = 6,
  };
  struct Report {
    Event event;
    std::string assetId;  // the file of an ErrorUpdating or UpdateProgression report
    float percent = 0;    // files done of the files to fetch, 0 to 100
    std::string message;
  };
  using Listener = std::function<void(const Report&)>;

  struct Manifest {
    std::string version;
    std::string packageUrl;
    std::string remoteManifestUrl;
    std::map<std::string, std::string> assets;  // path → md5
  };

  // The file name under which the storage folder keeps the manifest of its files.
  static constexpr const char* kStoredManifestName = "project.manifest";

  AssetUpdater(std::string localManifestPath, std::string storagePath);
  ~AssetUpdater();
  AssetUpdater(const AssetUpdater&) = delete;
  AssetUpdater& operator=(const AssetUpdater&) = delete;

  // Reads the local manifest; false when there is none or it is not a valid manifest.
  bool loadLocalManifest();
  // Starts the update; a report of each step goes to the listener. Without a loaded local manifest
  // it reports ErrorNoLocalManifest at once.
  void update(Listener listener);
  bool isUpdating() const { return updating_; }

  const std::string& getStoragePath() const { return storagePath_; }
  const std::optional<Manifest>& getLocalManifest() const { return local_; }

  // A manifest from its JSON form, none when it is not one or names an unsafe path or address.
  static std::optional<Manifest> parseManifest(const Table& table);
  static bool isSafeAssetPath(const std::string& path);
  static bool isHttpUrl(const std::string& url);

 private:
  void onRemoteManifest(long status, const std::string& body);
  void fetchNext();
  void onAsset(const std::string& path, long status, const std::string& body);
  bool install();
  void finish(Event event, std::string assetId = {}, std::string message = {});
  // A GET whose completion gets the status and body; a request that cannot be sent ends the update
  // with `failure`.
  void get(const std::string& url, Event failure, std::function<void(long, const std::string&)> done);

  std::string localManifestPath_;
  std::string storagePath_;
  std::optional<Manifest> local_;
  std::optional<Manifest> remote_;
  std::string remoteText_;
  std::vector<std::string> toFetch_;
  std::size_t fetched_ = 0;
  std::map<std::string, std::string> received_;
  Listener listener_;
  bool updating_ = false;
  std::shared_ptr<HttpRequest> inFlight_;
};

}  // namespace pf
