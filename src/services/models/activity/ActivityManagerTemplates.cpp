/*
 * Keeps the activity templates up to date, one queued download at a time. checkActivityTpl queues
 * a template that needs work, loopUpdateActivityTpls takes the front entry, and updateActivityTpl
 * runs it. Both endings go through releaseAssetsManager, which starts the next entry, so one
 * failure does not stop the queue. Three records must agree: ams_ holds the download objects,
 * updateingActivityTplIds_ the ids queued or running, and updateFialedTpls_ the ids whose last
 * download failed.
 */
#include "services/models/activity/ActivityManager.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/models/st/STManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/net/AssetUpdater.h"

// The template packages of the server activities: which are missing, older than their activity
// needs or failed last time, and their downloads one after another through the manifest download,
// which checks every file against its digest and refuses unsafe paths. Packages are data only:
// they are read from their folder by explicit path and never put on the search paths.
namespace mj {

namespace {

// A template that was not installed has no old version, which statistics and messages carry as
// null.
pf::Table optionalVer(const std::optional<int>& ver) { return ver ? pf::Table(*ver) : pf::Table(); }

}  // namespace

// The folder, the manifest and the version lookup are all built on this name, so id 7 means
// "activity_tpl_7" in each of them.
std::string ActivityManager::activityTplName(int tplId) { return "activity_tpl_" + std::to_string(tplId); }

std::string ActivityManager::activityTplManifest(int tplId) {
  return "manifest/activity_tpl/" + activityTplName(tplId) + ".manifest";
}

std::string ActivityManager::activityTplDir(int tplId) const {
  return pf::FileUtils::getInstance().getWritablePath() + activityTplName(tplId);
}

// Gives no version when the file is missing, cannot be parsed or holds no usable number;
// checkActivityTpl then treats the template as not installed.
std::optional<int> ActivityManager::getActivityTplVer(const std::string& tplName) const {
  const std::string path = pf::FileUtils::getInstance().getWritablePath() + tplName + "/config/VersionConfig.json";
  const auto text = pf::FileUtils::readRegularFile(path, 4096);
  if (!text) return std::nullopt;
  const std::optional<pf::Table> value = pf::parseJson(text.value(), path);
  if (!value) return std::nullopt;
  // The file may hold a bare number such as 3 or an object such as {"version": 3}; both give 3.
  if (value->is_number_integer()) return value->get<int>();
  return pf::TableReader::fieldAs<int>(*value, "version");
}

void ActivityManager::checkActivityTpl(const ActivityData& record) {
  const int tplId = record.getTplId();
  const std::optional<int> installed = getActivityTplVer(activityTplName(tplId));
  const bool failed = getUpdateFialedTplId(tplId).has_value();
  // With version 4 needed, an installed 3 is queued and an installed 4 is not, unless its last
  // download failed. An id already queued or running is left alone in either case.
  if ((installed && *installed >= record.getTplVer() && !failed) || getUpdateingActivityTplById(tplId)) return;
  // A failed download still holds its object; it goes now, or the queued start would do nothing.
  if (failed) {
    if (auto held = ams_.find(tplId); held != ams_.end()) {
      retired_.push_back(held->second);
      ams_.erase(held);
    }
  }
  pf::FileUtils::getInstance().createDirectory(activityTplDir(tplId));
  // Marked when queued, not when started, so a second activity with the same template does not
  // queue it twice.
  addUpdateingActivityTplId(tplId);
  needUpdateActivityTpls_.push_back({tplId, record.getTId(), record.getTplVer(), installed});
  print_manager("ActivityManager:checkActivityTpl %d queued, %zu waiting", tplId, needUpdateActivityTpls_.size());
}

void ActivityManager::loopUpdateActivityTpls() {
  if (needUpdateActivityTpls_.empty()) return;
  // The entry is copied and erased before the start. A start can fail at once and come back into
  // this method, which must then find the next entry at the front.
  const TplEntry entry = needUpdateActivityTpls_.front();
  needUpdateActivityTpls_.erase(needUpdateActivityTpls_.begin());
  updateActivityTpl(entry.tplId, entry.aid, entry.ver, entry.oldVer);
}

void ActivityManager::updateActivityTpl(int tplId, int aid, int ver, std::optional<int> oldVer) {
  if (ams_.count(tplId)) return;
  const TplEntry entry{tplId, aid, ver, oldVer};
  auto updater = std::make_shared<pf::AssetUpdater>(activityTplManifest(tplId), activityTplDir(tplId) + "/");
  // Stored before anything can fail, as the map keeps the object alive while its download runs.
  ams_[tplId] = updater;
  if (!updater->loadLocalManifest()) {
    // This failure is reported directly, before update is called, with code 0 in place of an
    // event's number.
    activityTplUpdateFialed(entry, 0);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  updater->update([this, alive, entry](const pf::AssetUpdater::Report& report) {
    // The report may arrive after the manager is gone. The weak pointer has to be checked before
    // any member is touched, since the captured this would then be dangling.
    if (alive.expired()) return;
    using Event = pf::AssetUpdater::Event;
    const int code = static_cast<int>(report.event);
    switch (report.event) {
      // Progress is the one event that does not end the download; the others release it and move
      // the queue on.
      case Event::UpdateProgression:
        print_manager("ActivityManager:activity_tpl_%d %.0f%%", entry.tplId, report.percent);
        break;
      case Event::AlreadyUpToDate:
        activityTplUpdateFinished(entry, code, false);
        break;
      case Event::UpdateFinished:
        activityTplUpdateFinished(entry, code, true);
        break;
      case Event::ErrorNoLocalManifest:
      case Event::ErrorDownloadManifest:
      case Event::ErrorParseManifest:
      case Event::ErrorUpdating:
        activityTplUpdateFialed(entry, code);
        break;
    }
  });
}

// With release false the object stays in ams_, which blocks another start for that id until
// checkActivityTpl or resetUpdateActivityTpl takes it out. The next queued template starts in both
// cases.
void ActivityManager::releaseAssetsManager(int tplId, bool release) {
  if (release) {
    // The object may be reporting right now: it is dropped after its report has returned.
    if (auto held = ams_.find(tplId); held != ams_.end()) {
      retired_.push_back(held->second);
      ams_.erase(held);
    }
  }
  loopUpdateActivityTpls();
}

void ActivityManager::activityTplUpdateFinished(const TplEntry& entry, int code, bool updated) {
  releaseAssetsManager(entry.tplId, true);
  removeUpdateingActivityTplId(entry.tplId);
  removeUpdateFialedTplId(entry.tplId);
  // A template that was already up to date sends the same message to the pages but is not counted
  // as an update in the statistics.
  if (updated) {
    if (auto st = gMgr().getSTManager())
      st->stLEActivityUpdateSucc(entry.tplId, entry.aid, entry.ver, optionalVer(entry.oldVer), code);
  }
  print_manager("活动模板 %d 更新成功", entry.tplId);
  sendMsg(kTplFinishedEvent,
          pf::Table{{"tplId", entry.tplId}, {"aid", entry.aid}, {"ver", entry.ver}, {"oldVer", optionalVer(entry.oldVer)}});
}

void ActivityManager::activityTplUpdateFialed(const TplEntry& entry, int code) {
  releaseAssetsManager(entry.tplId, false);
  removeUpdateingActivityTplId(entry.tplId);
  // This mark makes checkActivityTpl queue the template again whatever version it finds.
  addUpdateFialedTplId(entry.tplId);
  const std::string dir = activityTplDir(entry.tplId);
  // The whole folder goes, not just the new files, so the next version lookup finds nothing
  // installed.
  if (pf::FileUtils::getInstance().isDirectoryExist(dir)) pf::FileUtils::getInstance().removeDirectory(dir);
  if (auto st = gMgr().getSTManager())
    st->stLEActivityUpdateFail(entry.tplId, entry.aid, entry.ver, optionalVer(entry.oldVer), code);
  print_manager("活动模板 %d 更新失败", entry.tplId);
  // The fields sit under "data" here, while the finished message carries them at its top level;
  // listeners have to read the two differently.
  sendMsg(kTplFailedEvent, pf::Table{{"data", {{"tplId", entry.tplId},
                                               {"aid", entry.aid},
                                               {"ver", entry.ver},
                                               {"oldVer", optionalVer(entry.oldVer)}}}});
}

// A retry for one template: it clears the old object and the failed mark, then starts at once
// instead of waiting in the queue. The old object must leave ams_ first, or updateActivityTpl
// would return without doing anything.
void ActivityManager::resetUpdateActivityTpl(int tplId, int aid, int ver, std::optional<int> oldVer) {
  if (auto held = ams_.find(tplId); held != ams_.end()) {
    retired_.push_back(held->second);
    ams_.erase(held);
  }
  removeUpdateFialedTplId(tplId);
  updateActivityTpl(tplId, aid, ver, oldVer);
}

// Returns the id itself when it is marked and nothing otherwise, so callers test for a value. A
// missing id counts as unmarked.
std::optional<int> ActivityManager::getUpdateingActivityTplById(std::optional<int> tplId) const {
  return tplId && updateingActivityTplIds_.count(*tplId) ? tplId : std::nullopt;
}

std::optional<int> ActivityManager::getUpdateFialedTplId(std::optional<int> tplId) const {
  return tplId && updateFialedTpls_.count(*tplId) ? tplId : std::nullopt;
}

void ActivityManager::addUpdateingActivityTplId(std::optional<int> tplId) {
  if (tplId) updateingActivityTplIds_.insert(*tplId);
}

void ActivityManager::removeUpdateingActivityTplId(std::optional<int> tplId) {
  if (tplId) updateingActivityTplIds_.erase(*tplId);
}

void ActivityManager::addUpdateFialedTplId(std::optional<int> tplId) {
  if (tplId) updateFialedTpls_.insert(*tplId);
}

void ActivityManager::removeUpdateFialedTplId(std::optional<int> tplId) {
  if (tplId) updateFialedTpls_.erase(*tplId);
}

}  // namespace mj
