#include "launch/models/regeng/RegengManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchConfig.h"
#include "platform/base/Json.h"
#include "platform/base/ListNotation.h"
#include "launch/utils/LaunchAppMiddleManager.h"
#include "launch/utils/LaunchLog.h"
#include "launch/utils/LaunchUserDefaultManager.h"
#include "launch/utils/LaunchUtils.h"
#include "launch/configs/LaunchStrings.h"
#include "platform/base/Md5.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/base/TableReader.h"

namespace mj::launch {
namespace {

constexpr const char* kFlistZip = "flist.zip";
constexpr const char* kFlistTxt = "flist.txt";
constexpr const char* kJournalHead = "local flist = {";
constexpr const char* kJournalTail = "\n}\nreturn flist";

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<pf::Table> parseLogged(const std::string& text) {
  auto table = pf::ListNotation::parse(text);
  if (!table) print_launch("无法解析");
  return table;
}

std::map<std::string, std::string> toMap(const std::vector<RegengManager::Entry>& entries) {
  std::map<std::string, std::string> map;
  for (const auto& e : entries) map[e.file] = e.md5;
  return map;
}

// What a failed download wrote; nothing of it is kept.
void dropPartial(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

// One line for all the unsafe paths of a list, however many it holds; the first is shown escaped and
// cut short, since it may hold a line break or be of any length.
void logUnsafe(std::size_t count, const std::string& first) {
  constexpr std::size_t kShown = 80;
  print_launch("unsafe paths dropped: " + std::to_string(count) + ", the first " +
               pf::dumpJson(pf::Table(first.substr(0, kShown))) +
               (first.size() > kShown ? "..." : ""));
}

std::optional<std::string> readWhole(const std::string& path) {
  auto& files = pf::FileUtils::getInstance();
  return files.isFileExist(path) ? files.readFile(path) : std::nullopt;
}

}  // namespace

std::string RegengManager::getRegengDirectory() const {
  return pf::FileUtils::getInstance().getWritablePath() + RegengInstaller::kRegengDir;
}

std::string RegengManager::getTempDirectory() const {
  return pf::FileUtils::getInstance().getWritablePath() + RegengInstaller::kTempDir;
}

int RegengManager::networkType() const { return gLaunchMgr().getAppMiddleManager().app_getNetworkType(); }

bool RegengManager::isSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find_first_of(std::string("\\\"\n\r\0", 5)) != std::string::npos) return false;
  std::size_t from = 0;
  while (true) {
    const auto slash = path.find('/', from);
    const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return LaunchUtils::getFilenameFromFullpath(path).has_value();
}

std::vector<RegengManager::Entry> RegengManager::listEntries(const std::optional<pf::Table>& document,
                                                             bool topArray) {
  std::vector<Entry> entries;
  if (!document) return entries;
  const pf::Table* files = nullptr;
  if (topArray) {
    files = &*document;
  } else if (document->is_object() && document->contains("files")) {
    files = &document->at("files");
  }
  if (!files || !files->is_array()) return entries;
  std::size_t unsafe = 0;
  std::string firstUnsafe;
  for (const pf::Table& item : *files) {
    if (!item.is_object()) continue;
    Entry entry{pf::TableReader::fieldOr(item, "file", ""), pf::TableReader::fieldOr(item, "md5", ""), 0};
    if (!isSafePath(entry.file)) {
      if (unsafe++ == 0) firstUnsafe = entry.file;
      continue;
    }
    const auto size = item.find("size");
    if (size != item.end() && size->is_number()) entry.size = size->get<double>();
    entries.push_back(std::move(entry));
  }
  if (unsafe > 0) logUnsafe(unsafe, firstUnsafe);
  return entries;
}

std::optional<pf::Table> RegengManager::readCompressedList(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  const auto text = LaunchUtils::unzip(*bytes);
  if (!text) {
    print_launch("无法解析");
    return std::nullopt;
  }
  return parseLogged(*text);
}

bool RegengManager::initServerFlist() {
  const auto bytes = readWhole(getTempDirectory() + kFlistZip);
  if (!bytes) print_launch("Error: flist不存在");
  const auto document = readCompressedList(bytes);
  serverFlist_ = listEntries(document);
  return document.has_value();
}

std::map<std::string, std::string> RegengManager::initApkFlist() const {
  auto& files = pf::FileUtils::getInstance();
  const std::string path = files.fullPathForFilename(kFlistZip);
  const auto bytes = path.empty() ? std::nullopt : files.readFile(path);
  if (!bytes) print_launch("src里面的flist不存在");
  return toMap(listEntries(readCompressedList(bytes)));
}

std::map<std::string, std::string> RegengManager::initUpdateFlist() const {
  const auto text = readWhole(getRegengDirectory() + kFlistTxt);
  return text ? toMap(listEntries(parseLogged(*text))) : std::map<std::string, std::string>{};
}

// A journal cut off by a kill no longer reads; it starts again and its files are fetched again.
std::map<std::string, std::string> RegengManager::initTempFlist() {
  const std::string path = getTempDirectory() + kFlistTxt;
  const auto text = readWhole(path);
  if (text) {
    if (auto table = parseLogged(*text + kJournalTail); table && table->is_array()) {
      return toMap(listEntries(table, true));
    }
  }
  createFolderByFile(path);
  LaunchUtils::writeFile(path, kJournalHead);
  return {};
}

bool RegengManager::appendToTemp(const std::string& path, const std::string& md5) {
  return LaunchUtils::appendToFile(getTempDirectory() + kFlistTxt,
                                   "\n\t{file=\"" + path + "\", md5=\"" + md5 + "\"},");
}

void RegengManager::deleteTempFile() { LaunchUtils::removeDirectory(getTempDirectory()); }

bool RegengManager::createFolderByFile(const std::string& path) const {
  const auto dir = LaunchUtils::getPathFromFullpath(path);
  return dir && LaunchUtils::createDirectory(*dir);
}

// Digests are compared without regard to letter case: the servers write either.
bool RegengManager::compareMd5(const std::string& bytes, const std::string& md5) {
  const std::string computed = lower(LaunchUtils::md5(bytes));
  if (computed == lower(md5)) return true;
  print_launch("md5不一样 " + computed + " " + md5);
  return false;
}

bool RegengManager::compareFileMd5(const std::string& path, const std::string& md5) {
  const std::optional<std::string> computed = pf::md5HexOfFile(path);
  if (computed && lower(*computed) == lower(md5)) return true;
  print_launch("md5不一样 " + computed.value_or("(unreadable)") + " " + md5);
  return false;
}

RegengManager::Limit RegengManager::downloadLimit(const Entry& entry) {
  if (entry.size >= 1 && entry.size <= static_cast<double>(kMaxFileBytes)) {
    return {static_cast<std::size_t>(entry.size), true};
  }
  return {kMaxFileBytes, false};
}

std::string RegengManager::getFailReasonText() const {
  switch (failReason_) {
    case FailReason::NETWORK: return LaunchStrings::get("StrRegengFailNetwork");
    case FailReason::DAMAGED: return LaunchStrings::get("StrRegengFailDamaged");
    case FailReason::STALLED: return LaunchStrings::get("StrRegengFailStalled");
    case FailReason::TOO_LARGE: return LaunchStrings::get("StrRegengFailTooLarge");
    case FailReason::STORAGE: return LaunchStrings::get("StrRegengFailStorage");
    case FailReason::NONE: break;
  }
  return "";
}

void RegengManager::fail(FailReason reason, const std::string& file, const std::string& message) {
  failReason_ = reason;
  print_launch("热更失败: " + getFailReasonText() + " " + file + (message.empty() ? "" : " (" + message + ")"));
  if (reason == FailReason::TOO_LARGE) deleteTempFile();
  dispatchStatus(RegengStatus::FAIL, std::nullopt);
}

const RegengManager::Entry* RegengManager::firstOverLimit() const {
  for (const Entry& entry : queue_) {
    if (entry.size > static_cast<double>(kMaxFileBytes)) return &entry;
  }
  return nullptr;
}

bool RegengManager::isDidDownloadServerFlist() const {
  const auto bytes = readWhole(getTempDirectory() + kFlistZip);
  return bytes && lower(LaunchUtils::md5(*bytes)) == lower(getNewResFlistMd5());
}

void RegengManager::start() {
  if (isDidDownloadServerFlist()) return didDownloadFlist();
  downloadFlist();
}

void RegengManager::downloadFlist() {
  failReason_ = FailReason::NONE;
  dispatchStatus(RegengStatus::FLIST_DOWNLOADING, 0.0);
  downloadFile(getNewResUrl() + kFlistZip, getTempDirectory() + kFlistZip, getNewResFlistMd5(),
               Limit{kMaxListBytes, false}, kTries, [this](FailReason reason, const std::string& message) {
                 if (reason == FailReason::NONE) return didDownloadFlist();
                 fail(reason, kFlistZip, message);
               });
}

// A server list that cannot be read, inflated or parsed fails the update as a damaged file does:
// taken as listing no files, it would install the new version with none of its files, and that
// version would never be fetched again. The staged copy goes, so that the next try fetches it anew.
void RegengManager::didDownloadFlist() {
  if (!initServerFlist()) {
    dropPartial(getTempDirectory() + kFlistZip);
    return fail(FailReason::DAMAGED, kFlistZip, "the list cannot be read, inflated or parsed");
  }
  apkFlist_ = initApkFlist();
  updateFlist_ = initUpdateFlist();
  tempFlist_ = initTempFlist();
  replace_.clear();
  queue_.clear();
  totalSize_ = 0;
  reverified_ = false;
  for (const Entry& entry : serverFlist_) {
    const auto installed = updateFlist_.find(entry.file);
    const auto packaged = apkFlist_.find(entry.file);
    const bool replace = installed != updateFlist_.end()
                             ? lower(installed->second) != lower(entry.md5)
                             : packaged == apkFlist_.end() || lower(packaged->second) != lower(entry.md5);
    if (!replace) continue;
    replace_.push_back(entry);
    totalSize_ += entry.size;
    const auto journaled = tempFlist_.find(entry.file);
    if (journaled == tempFlist_.end() || lower(journaled->second) != lower(entry.md5)) queue_.push_back(entry);
  }
  dispatchStatus(RegengStatus::FLIST_COMPLETE, 0.0);
}

double RegengManager::getProgress() const {
  if (replace_.empty()) return 1;
  return static_cast<double>(replace_.size() - queue_.size()) / static_cast<double>(replace_.size());
}

void RegengManager::startDownloadFile() {
  if (!isDidDownloadServerFlist()) return downloadFlist();
  failReason_ = FailReason::NONE;
  dispatchStatus(backDownLoad_ ? RegengStatus::BACK_DOWNLOADING : RegengStatus::DOWNLOADING, 0.0);
  if (const Entry* big = firstOverLimit()) {
    return fail(FailReason::TOO_LARGE, big->file,
                std::to_string(static_cast<long long>(big->size)) + " > " + std::to_string(kMaxFileBytes) + " bytes");
  }
  loopDownloadFile();
}

void RegengManager::loopDownloadFile() {
  if (queue_.empty()) return updateComplete();
  const Entry head = queue_.front();
  downloadFile(getNewResUrl() + head.file, getTempDirectory() + head.file, head.md5, downloadLimit(head), kTries,
               [this, head](FailReason reason, const std::string& message) {
                 if (reason != FailReason::NONE) return fail(reason, head.file, message);
                 appendToTemp(head.file, head.md5);
                 queue_.pop_front();
                 const double progress = getProgress();
                 dispatchStatus(backDownLoad_ ? RegengStatus::BACK_DOWNLOADING : RegengStatus::DOWNLOADING,
                                backDownLoad_ ? progress : 0.9 * progress);
                 if (queue_.empty()) return updateComplete();
                 if (networkType() != 1 && !isSmallResDownload() && !nonWifiDownload_) {
                   return dispatchStatus(RegengStatus::PAUSE, std::nullopt);
                 }
                 if (kIsDebug) return applyDebugOptions();
                 loopDownloadFile();
               });
}

// Developer builds can fail the update when the queue reaches a chosen length, or slow it down to a
// file every so many seconds.
void RegengManager::applyDebugOptions() {
  auto& store = gLaunchMgr().getUserDefaultManager();
  for (const char* key : {kDebugDownloadFailIndex1, kDebugDownloadFailIndex2}) {
    const pf::Table index = store.getValueForKey(key);
    if (index.is_number() && index.get<double>() == static_cast<double>(queue_.size())) {
      return dispatchStatus(RegengStatus::FAIL, std::nullopt);
    }
  }
  const pf::Table delay = store.getValueForKey(kDebugMinDownloadDuration);
  if (delay.is_number() && delay.get<double>() > 0) {
    pf::Director::getInstance().getScheduler().scheduleOnce(
        [this, alive = std::weak_ptr<int>(alive_)] {
          if (!alive.expired()) loopDownloadFile();
        },
        delay.get<float>());
    return;
  }
  loopDownloadFile();
}

RegengManager::FailReason RegengManager::judgeDownload(const pf::HttpRequest& request, const std::string& savePath,
                                                      const std::string& md5, Limit limit) {
  switch (request.getFailure()) {
    case pf::HttpRequest::Failure::Stalled: return FailReason::STALLED;
    case pf::HttpRequest::Failure::TooLong: return limit.listed ? FailReason::DAMAGED : FailReason::TOO_LARGE;
    case pf::HttpRequest::Failure::Storage: return FailReason::STORAGE;
    default: break;
  }
  if (request.getReadyState() != pf::HttpRequest::kDone || request.getStatusCode() != 200) return FailReason::NETWORK;
  return compareFileMd5(savePath, md5) ? FailReason::NONE : FailReason::DAMAGED;
}

void RegengManager::downloadFile(const std::string& url, const std::string& savePath, const std::string& md5,
                                 Limit limit, int tries, Done done) {
  // A staged write never follows a link out of the writable folder.
  if (const auto link = pf::FileUtils::getInstance().linkBelowWritablePath(savePath)) {
    print_launch("热更文件不写入符号链接: " + *link);
    return done(FailReason::STORAGE, "symbolic link: " + *link);
  }
  if (!createFolderByFile(savePath)) return done(FailReason::STORAGE, "cannot create the folder of " + savePath);
  const HttpLimits limits{limit.bytes, 0, savePath, kStallSeconds, kStallMinBytes};
  const auto sent = LaunchUtils::createHTTPRequest(
      [this, alive = std::weak_ptr<int>(alive_), url, savePath, md5, limit, tries,
       done](const std::shared_ptr<pf::HttpRequest>& request) {
        if (alive.expired()) return;
        const FailReason reason = judgeDownload(*request, savePath, md5, limit);
        if (reason == FailReason::NONE) return done(reason, "");
        dropPartial(savePath);
        const bool again = reason == FailReason::NETWORK || reason == FailReason::DAMAGED;
        if (!again || tries - 1 <= 0) {
          return done(reason, request->getErrorMessage().empty() ? "download failed: " + url : request->getErrorMessage());
        }
        downloadFile(url, savePath, md5, limit, tries - 1, done);
      },
      url, "GET", {}, "", limits);
  if (sent) return;
  dropPartial(savePath);
  done(FailReason::STORAGE, "cannot write " + savePath);
}

std::vector<RegengManager::Entry> RegengManager::staleStagedFiles() const {
  std::vector<Entry> stale;
  for (const Entry& entry : replace_) {
    // Read in pieces: a staged file may be larger than any whole-file read.
    const auto digest = pf::md5HexOfFile(getTempDirectory() + entry.file);
    if (!digest || lower(*digest) != lower(entry.md5)) stale.push_back(entry);
  }
  return stale;
}

RegengInstaller::Plan RegengManager::installPlan() {
  RegengInstaller::Plan plan;
  plan.writable = pf::FileUtils::getInstance().getWritablePath();
  for (const Entry& entry : replace_) plan.replaced.push_back(entry.file);
  flistToUpdate(plan);
  return plan;
}

void RegengManager::flistToUpdate(RegengInstaller::Plan& plan) {
  pf::Table files = pf::Table::array();
  for (const Entry& entry : serverFlist_) files.push_back({{"file", entry.file}, {"md5", entry.md5}, {"size", entry.size}});
  plan.flistText = LaunchUtils::tableToString(pf::Table{{"files", files}}, "flist");
}

// Before anything is installed every staged file is checked once more against its list: one missing
// or changed since it was fetched is fetched again, once; a second mismatch fails the update.
void RegengManager::updateComplete() {
  if (backDownLoad_) return dispatchStatus(RegengStatus::BACK_COMPLETE, 1.0);
  const auto stale = staleStagedFiles();
  if (!stale.empty()) {
    if (reverified_) return fail(FailReason::DAMAGED, stale.front().file, "changed after it was fetched");
    reverified_ = true;
    for (auto it = stale.rbegin(); it != stale.rend(); ++it) queue_.push_front(*it);
    return loopDownloadFile();
  }
  RegengInstaller installer(installPlan());
  if (!installer.install()) {
    // What was staged for it goes too: the next start fetches the update again and tries once
    // more, instead of failing the same installation at every start, and a full disk gets back
    // the room the staged copies took.
    deleteTempFile();
    return fail(FailReason::STORAGE, RegengInstaller::kRegengDir, installer.error());
  }
  installed();
}

void RegengManager::dispatchStatus(int status, std::optional<double> progress) {
  (void)progress;
  status_ = status;
}

}  // namespace mj::launch
