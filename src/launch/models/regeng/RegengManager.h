#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launch/LaunchManagerBase.h"
#include "launch/models/regeng/RegengInstaller.h"
#include "platform/base/Table.h"
#include "platform/net/HttpRequest.h"

namespace mj::launch {

// The resource hot update's engine: the server's, the package's and the installed file lists, the
// journal of fetched files, the download queue, the download loop and the installation. One file is
// in flight at a time; every completion arrives on the frame loop. The lists are data only: an entry
// whose path could leave the hot-update or staging directory is dropped when read.
class RegengManager : public LaunchManagerBase {
 public:
  struct Entry {
    std::string file;
    std::string md5;
    double size = 0;
  };
  // Why the update last failed, for the dialog and the log.
  enum class FailReason { NONE, NETWORK, DAMAGED, STALLED, TOO_LARGE, STORAGE };
  // NONE when the file is stored; otherwise the reason and the system's or the server's message.
  using Done = std::function<void(FailReason reason, const std::string& message)>;

  static constexpr int kTries = 3;
  // A download that brings fewer than kStallMinBytes in any kStallSeconds has stalled; a server
  // that sends a byte now and then cannot hold the player on the update screen.
  static constexpr double kStallSeconds = 20;
  static constexpr std::size_t kStallMinBytes = 4096;
  // The largest file the update takes; a listed file above it is refused before anything is fetched.
  static constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
  static constexpr std::size_t kMaxListBytes = std::size_t{16} << 20;

  virtual void start();
  virtual int getNewResVer() const { return 0; }
  virtual std::string getNewResUrl() const { return ""; }
  virtual std::string getNewResFlistMd5() const { return ""; }
  virtual bool isSmallResDownload() const { return true; }
  // Puts the installed list (and, in the launcher's form, the version record) into the plan.
  virtual void flistToUpdate(RegengInstaller::Plan& plan);
  // Sets the status; the launcher's form also reports and announces it.
  virtual void dispatchStatus(int status, std::optional<double> progress);

  int getStatus() const { return status_; }
  FailReason getFailReason() const { return failReason_; }
  // The launcher's text for the last failure's reason; "" when there is none.
  std::string getFailReasonText() const;
  double getProgress() const;
  std::size_t getRemainFileCount() const { return queue_.size(); }
  double getTotalDownloadSize() const { return totalSize_; }
  std::size_t getTotalCount() const { return replace_.size(); }
  const std::deque<Entry>& getQueue() const { return queue_; }
  const std::vector<Entry>& getReplaceList() const { return replace_; }

  bool getBackDownLoad() const { return backDownLoad_; }
  virtual void setBackDownLoad(bool back) { backDownLoad_ = back; }
  bool getIsBackDownLoad() const { return backDownLoad_; }
  bool getNonWifiDownload() const { return nonWifiDownload_; }
  void setNonWifiDownload(bool on) { nonWifiDownload_ = on; }
  bool getIsHideRegeng() const { return hidden_; }
  void setIsHideRegeng(bool on) { hidden_ = on; }
  void hideRegeng() { hidden_ = true; }

  std::string getRegengDirectory() const;
  std::string getTempDirectory() const;

  // Starts or resumes the file downloads (the list first when it is not on disk).
  void startDownloadFile();
  bool isDidDownloadServerFlist() const;
  // The lists read, compared and queued; announces FLIST_COMPLETE.
  void didDownloadFlist();
  // The installation the queue's end runs before the app has started.
  RegengInstaller::Plan installPlan();

  // The list files. The server list: false when it cannot be read, inflated or parsed.
  bool initServerFlist();
  std::map<std::string, std::string> initApkFlist() const;
  std::map<std::string, std::string> initUpdateFlist() const;
  std::map<std::string, std::string> initTempFlist();
  bool appendToTemp(const std::string& path, const std::string& md5);
  void deleteTempFile();
  bool createFolderByFile(const std::string& path) const;
  static bool compareMd5(const std::string& bytes, const std::string& md5);
  // The same for a file, read in pieces; a file that cannot be read never matches.
  static bool compareFileMd5(const std::string& path, const std::string& md5);
  // The most bytes a download may bring. A listed size bounds it exactly: a longer answer is a
  // damaged file, tried again. Otherwise a cap: a longer answer is refused at once.
  struct Limit {
    std::size_t bytes = 0;
    bool listed = false;
  };
  static Limit downloadLimit(const Entry& entry);
  // A relative path below the two directories: no leading "/", no empty, "." or ".." part, no
  // backslash, NUL, quote or line break, and a name with an extension.
  static bool isSafePath(const std::string& path);
  // The entries of a list document's `files` (or of a journal's top array); unsafe paths dropped.
  static std::vector<Entry> listEntries(const std::optional<pf::Table>& document, bool topArray = false);
  static std::optional<pf::Table> readCompressedList(const std::optional<std::string>& bytes);

  // An HTTP GET of url streamed to savePath, kept when the status is 200 and the file's MD5 is md5.
  // The answer is bounded by the limit and by the stall time-out. A failed attempt leaves nothing
  // at savePath and is sent again until `tries` have failed; a stall, an answer over a cap or a
  // write failure ends it at once, since another attempt would meet the same.
  void downloadFile(const std::string& url, const std::string& savePath, const std::string& md5, Limit limit,
                    int tries, Done done);

 protected:
  int networkType() const;
  void downloadFlist();
  void loopDownloadFile();
  void updateComplete();
  void applyDebugOptions();
  static FailReason judgeDownload(const pf::HttpRequest& request, const std::string& savePath, const std::string& md5,
                                  Limit limit);
  // The first queued entry listed above kMaxFileBytes, if any.
  const Entry* firstOverLimit() const;
  // Says why in the log and announces FAIL. A refused file can never be installed, so what the
  // update staged goes with it; after other failures the journaled files stay for the next try.
  void fail(FailReason reason, const std::string& file, const std::string& message);
  // Staged files whose bytes no longer match their list MD5; they go back to the queue.
  std::vector<Entry> staleStagedFiles() const;
  virtual void installed() {}

  int status_ = 0;
  bool backDownLoad_ = false;
  bool nonWifiDownload_ = false;
  bool hidden_ = false;
  bool reverified_ = false;
  FailReason failReason_ = FailReason::NONE;
  std::vector<Entry> serverFlist_;
  std::map<std::string, std::string> apkFlist_, updateFlist_, tempFlist_;
  std::vector<Entry> replace_;
  std::deque<Entry> queue_;
  double totalSize_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace mj::launch
