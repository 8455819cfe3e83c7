/*
 * Keeps the storage box, a list of running offers in memory, and the red points, a saved pair of
 * goods and award lights per package kind. Server lists are merged into the box and pruned, single
 * triggers are added one by one, and expired entries go when the box is read. Each of these paths
 * also adjusts the red points, whose total is cached until dirtyData_ marks it stale. The box is
 * null until the first list or entry arrives, so the methods check for an array before walking it.
 */
#include <algorithm>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {

constexpr const char* kRedPoints = "storageRedPointData";

using pf::TableReader;

int pidOf(const pf::Table& entry) { return TableReader::fieldOr(entry, "pid", 0); }
bool keeps(const pf::Table& entry) { return TableReader::fieldOr(entry, "needKeep", false); }
// An entry without an end counts as ending at 0, so it sorts first.
std::int64_t endOf(const pf::Table& entry) { return TableReader::fieldOr(entry, "endTimestamp", std::int64_t{0}); }
bool hasEnd(const pf::Table& entry) { return TableReader::field(entry, "endTimestamp").is_number(); }

// Gives the first entry of the kind or null. The callers here only test the result for presence.
const pf::Table* findKind(const pf::Table& box, int pid) {
  for (const pf::Table& entry : TableReader::asList(box)) {
    if (pidOf(entry) == pid) return &entry;
  }
  return nullptr;
}

}  // namespace

// An id that is not a whole number counts as not on sale, as does one the goods manager does not
// know.
bool PackageManager::goodsOnSale(const pf::Table& gid) {
  const auto id = TableReader::asWhole(gid);
  return id && gMgr().getGoodsManager()->getGoodsWithId(*id) != nullptr;
}

void PackageManager::completeEntry(pf::Table& entry) {
  if (const pf::Table* row = TriggerPackageConfig().get().find(pidOf(entry))) {
    entry["iconUrl"] = TableReader::fieldOr(*row, "iconUrl", "");
  }
  if (!hasEnd(entry)) entry["isForever"] = true;
}

// Anything but a list leaves the box alone and merely makes sure the red points exist. A list is
// copied first because applyStorageList moves entries out of it.
void PackageManager::setStorageInfo(const pf::Table& offers) {
  if (!offers.is_array()) {
    getStorageRedPointData();
    return;
  }
  pf::Table list = offers;
  applyStorageList(list);
}

// With a box present, entries marked needKeep survive, the others are dropped, and the storable
// offers are merged in. A box of A (kept) and B with a list of A and C ends as A with its new end
// and goods, followed by C. Without a box the whole list becomes the box and pruning does the
// filtering. In both cases the caller's list is changed.
void PackageManager::applyStorageList(pf::Table& list) {
  const bool boxExisted = storageInfo_.is_array();
  if (boxExisted) {
    pf::Table kept = pf::Table::array();
    for (pf::Table& entry : storageInfo_) {
      if (keeps(entry)) kept.push_back(std::move(entry));
    }
    storageInfo_ = std::move(kept);
    pf::Table storable = pf::Table::array();
    for (pf::Table& offer : list) {
      if (isStoragePackage(pidOf(offer))) storable.push_back(std::move(offer));
    }
    list = std::move(storable);
    // A kept entry takes over just the end and the goods, so its needKeep mark survives the merge.
    for (const pf::Table& offer : list) {
      auto same = std::find_if(storageInfo_.begin(), storageInfo_.end(),
                               [&](const pf::Table& entry) { return pidOf(entry) == pidOf(offer); });
      if (same == storageInfo_.end()) {
        storageInfo_.push_back(offer);
        continue;
      }
      (*same)["endTimestamp"] = TableReader::field(offer, "endTimestamp");
      (*same)["gids"] = TableReader::field(offer, "gids");
    }
  } else {
    storageInfo_ = list;
  }
  pruneStorage();
  if (!boxExisted) list = storageInfo_;  // the list is the box: the caller's ordering orders the box
  getStorageRedPointData(&storageInfo_);
}

// Drops entries whose kind is not storable, is switched off or has no goods on sale; one sold item
// among the gids is enough to stay. Entries marked needKeep skip these checks but are completed
// like the rest.
void PackageManager::pruneStorage() {
  // Runs backwards so that an erase shifts only entries already visited.
  for (std::size_t i = storageInfo_.size(); i-- > 0;) {
    pf::Table& entry = storageInfo_[i];
    const int pid = pidOf(entry);
    if (!keeps(entry)) {
      const bool closed = !isStoragePackage(pid) || !isOpenById(pid);
      const pf::Table& gids = TableReader::listField(entry, "gids");
      const bool onSale = std::any_of(gids.begin(), gids.end(),
                                      [this](const pf::Table& goods) { return goodsOnSale(TableReader::field(goods, "gid")); });
      if (closed || !onSale) {
        storageInfo_.erase(storageInfo_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
    }
    completeEntry(entry);
  }
}

// A kind that cannot be stored is refused even with force. Force does get past a closed switch and
// a missing goods id, but a given goods id must be on sale in any case. An entry of the same kind
// is overwritten, so the box gains no second one here.
void PackageManager::addStorageInfo(std::optional<int> pid, std::optional<std::int64_t> endTimestamp,
                                    std::optional<int> gid, bool force, bool needKeep) {
  if (!pid || !isStoragePackage(*pid)) return;
  if (!isOpenById(*pid) && !force) return;
  if (gid ? !goodsOnSale(*gid) : !force) return;
  if (!storageInfo_.is_array()) storageInfo_ = pf::Table::array();
  const pf::Table end = endTimestamp ? pf::Table(*endTimestamp) : pf::Table();
  pf::Table goods = pf::Table::object();
  if (gid) goods["gid"] = *gid;
  auto same = std::find_if(storageInfo_.begin(), storageInfo_.end(),
                           [&](const pf::Table& entry) { return pidOf(entry) == *pid; });
  if (same == storageInfo_.end()) {
    storageInfo_.push_back({{"pid", *pid}, {"endTimestamp", end}, {"gids", pf::Table::array({goods})}, {"needKeep", needKeep}});
    // The push may move the whole list in memory, so the old iterator cannot be used and the new
    // entry is looked up at the end.
    same = storageInfo_.end() - 1;
  } else {
    (*same)["endTimestamp"] = end;
    (*same)["needKeep"] = needKeep;
    (*same)["gids"] = pf::Table::array({goods});
  }
  completeEntry(*same);
  addStorageRedPointDataByPid(*pid);
  // Comes after the last use of the iterator, because sorting moves entries to other places.
  std::stable_sort(storageInfo_.begin(), storageInfo_.end(),
                   [](const pf::Table& a, const pf::Table& b) { return endOf(a) < endOf(b); });
  sendMsg(EVENT_UPDATE_STORAGE_INFO);
}

// The kind is read before the erase, which destroys the entry. Both lights go out, and only the
// second call asks for a save, which writes the two changes together.
void PackageManager::dropExpiredEntry(std::size_t index) {
  const int pid = pidOf(storageInfo_[index]);
  storageInfo_.erase(storageInfo_.begin() + static_cast<std::ptrdiff_t>(index));
  updateStorageRedPointData(false, pid, Goods, false);
  updateStorageRedPointData(false, pid, Award, true);
}

void PackageManager::removeStorageInfo(std::optional<int> pid) {
  if (!pid || !isStoragePackage(*pid) || !storageInfo_.is_array()) return;
  for (std::size_t i = 0; i < storageInfo_.size(); ++i) {
    if (pidOf(storageInfo_[i]) != *pid) continue;
    dropExpiredEntry(i);
    sendMsg(EVENT_UPDATE_STORAGE_INFO);
    return;
  }
}

// An entry is dropped once its end lies before now: at time 1000 an end of 999 goes and an end of
// 1000 stays. No event is sent, since this runs on plain reads of the box.
void PackageManager::updateStorageInfo() {
  if (!storageInfo_.is_array()) return;
  const std::int64_t now = VKTime::GetCurrentTime();
  for (std::size_t i = storageInfo_.size(); i-- > 0;) {
    const pf::Table& entry = storageInfo_[i];
    if (TableReader::fieldOr(entry, "isForever", false) || !hasEnd(entry)) continue;
    if (endOf(entry) < now) dropExpiredEntry(i);
  }
}

pf::Table PackageManager::getStorageInfo() {
  updateStorageInfo();
  return storageInfo_;
}

bool PackageManager::isExistStorageInfo(int pid) const { return findKind(storageInfo_, pid) != nullptr; }

// Two kinds depend on server data and ask for it again; the others simply get their goods light
// switched on.
void PackageManager::updateStorageChangeDay(const pf::Table& entry, bool save) {
  const int pid = pidOf(entry);
  if (pid == PackageIdConfig::kJuBaoPen) requestJuBaoPenGetInfo();
  else if (pid == PackageIdConfig::kHuiGui) requestHuiGuiInfo();
  else updateStorageRedPointData(true, pid, Goods, save);
}

// Sets all kinds to unlit if the saved data has no points, or once when a reload is wanted. The
// one-time flag is cleared only after a real build, so a call made before the configuration is
// loaded does not use it up.
void PackageManager::rebuildRedPoints(bool& ran) {
  const bool missing = !content_->contains(kRedPoints);
  if (!missing && !(needReloadPackageData_ && firstReloadPackageData_)) return;
  ran = true;
  // The kind table is read only once something else loaded it; a later call builds the points.
  if (!isConfigLoaded()) return;
  pf::Table points = pf::Table::object();
  for (const pf::Table& row : TriggerPackageConfig().get().rows()) {
    points[std::to_string(TableReader::fieldOr(row, "id", 0))] = pf::Table::array({0, 0});
  }
  (*content_)[kRedPoints] = std::move(points);
  firstReloadPackageData_ = false;
}

// Without a list this returns the stored points, building them if needed. With a list, each kind
// is worked out afresh: one absent from it becomes [0, 0], and the goods light also needs
// needReloadPackageData_.
pf::Table PackageManager::getStorageRedPointData(const pf::Table* list) {
  bool changed = false;
  rebuildRedPoints(changed);
  pf::Table* points = content_->contains(kRedPoints) ? &(*content_)[kRedPoints] : nullptr;
  if (list && points && points->is_object()) {
    for (auto it = points->begin(); it != points->end(); ++it) {
      const int pid = std::stoi(it.key());
      int goods = 0, award = 0;
      if (findKind(*list, pid)) {
        // Must be a query only, since otherwise the call would write to the very table being
        // walked here.
        const auto [goodsRule, awardRule] = addStorageRedPointDataByPid(pid, true);
        goods = goodsRule && needReloadPackageData_ ? 1 : 0;
        award = awardRule ? 1 : 0;
      }
      it.value() = pf::Table::array({goods, award});
    }
    changed = true;
  }
  if (changed) {
    savePackageFile();
    dirtyData_ = true;
  }
  return points ? *points : pf::Table();
}

// Changes one light of a kind and leaves the other as it was. A kind without a stored pair is
// logged and skipped. Callers making several changes pass save on the last one.
void PackageManager::updateStorageRedPointData(bool on, int pid, int slot, bool save) {
  getStorageRedPointData();
  pf::Table* points = content_->contains(kRedPoints) ? &(*content_)[kRedPoints] : nullptr;
  const std::string key = std::to_string(pid);
  if (!points || !points->is_object() || !points->contains(key) || !(*points)[key].is_array()) {
    printInfo("PackageManager:updateStorageRedPointData 数据不存在");
    return;
  }
  pf::Table& pair = (*points)[key];
  while (pair.size() < 2) pair.push_back(0);
  pair[slot == Goods ? 0 : 1] = on ? 1 : 0;
  dirtyData_ = true;
  if (save) savePackageFile();
}

// Works out which lights a kind deserves when it appears: goods by default, with exceptions for
// three kinds. It switches lights on but never off, and with queryOnly it just returns the pair.
std::pair<bool, bool> PackageManager::addStorageRedPointDataByPid(int pid, bool queryOnly) {
  bool goods = true, award = false;
  if (pid == PackageIdConfig::kJuBaoPen) {
    goods = false;
  } else if (pid == PackageIdConfig::kHuiGui) {
    // Lit while the returning player's offer is held and not bought.
    goods = huiGuiInfo_.is_object() && TableReader::fieldOr(huiGuiInfo_, "didBuy", 0) == 0;
    award = huiGuiInfo_.is_object() && !TableReader::fieldOr(huiGuiInfo_, "didSign", false);
  } else if (pid == PackageIdConfig::kNewbieSign) {
    goods = false;
    award = !gMgr().getSignManager()->getTodayIsSigned();
  }
  if (!queryOnly) {
    if (award) updateStorageRedPointData(true, pid, Award, true);
    if (goods) updateStorageRedPointData(true, pid, Goods, true);
  }
  return {goods, award};
}

// A kind counts once however many of its lights are on: [1, 1], [0, 1] and [0, 0] add up to 2. The
// points are fetched before the dirty check because fetching can itself rebuild them and set the
// flag.
int PackageManager::getTotalRedPoint() {
  const pf::Table points = getStorageRedPointData();
  if (dirtyData_ || !totalRedPoint_) {
    int total = 0;
    if (points.is_object()) {
      for (const pf::Table& pair : points) {
        int lit = 0;
        for (const pf::Table& point : TableReader::asList(pair)) lit += TableReader::valueOr(point, 0);
        total += std::min(lit, 1);
      }
    }
    totalRedPoint_ = total;
    dirtyData_ = false;
  }
  return *totalRedPoint_;
}

}  // namespace mj
