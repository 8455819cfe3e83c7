#include "services/ManagerRegistry.h"

#include "services/utils/Log.h"

namespace mj {

std::shared_ptr<void> ManagerRegistry::getManager(const std::string& path) {
  return entryFor(path).object;
}

ManagerBase* ManagerRegistry::getManagerBase(const std::string& path) { return entryFor(path).base; }

ManagerRegistry::Entry& ManagerRegistry::entryFor(const std::string& path) {
  auto stored = tmpManagers_.find(path);
  if (stored != tmpManagers_.end()) return stored->second;
  auto factory = factories_.find(path);
  if (factory == factories_.end()) throw std::runtime_error("manager module not found: " + path);
  // A manager whose init asks for itself would otherwise be created without end.
  if (!creating_.insert(path).second) {
    throw std::logic_error("manager " + path + " asked for itself during its init");
  }
  Entry entry = factory->second.create();
  try {
    factory->second.init(entry.object.get());
  } catch (...) {
    creating_.erase(path);  // not stored: the next request runs init again
    throw;
  }
  creating_.erase(path);
  return tmpManagers_.insert_or_assign(path, std::move(entry)).first->second;
}

void ManagerRegistry::clearManager(const std::string& path) {
  auto stored = tmpManagers_.find(path);
  if (stored == tmpManagers_.end()) return;
  const Entry entry = stored->second;  // kept alive while it clears
  if (entry.base) entry.base->clear();
  tmpManagers_.erase(path);
}

void ManagerRegistry::initPublishListener() {
  print_manager("push listeners start: %d managers", static_cast<int>(getPublishManagerPaths().size()));
  for (const auto& path : getPublishManagerPaths()) {
    // Start-up refuses such a gap; a registry without the client's managers (a lower layer's
    // test) starts the listeners it has.
    if (!hasFactory(path)) {
      print_manager("ERROR push listeners of %s not started: no manager registered", path);
      continue;
    }
    if (ManagerBase* manager = getManagerBase(path)) manager->initPublishListener();
  }
}

void ManagerRegistry::clearPublishListener() {
  for (const auto& path : getPublishManagerPaths()) {
    if (!hasFactory(path)) continue;
    if (ManagerBase* manager = getManagerBase(path)) manager->clearPublishListener();
  }
}

void ManagerRegistry::reloadConfig() {
  std::vector<std::shared_ptr<void>> keep;  // a reload may clear or create managers
  std::vector<ManagerBase*> managers;
  for (const auto& [path, entry] : tmpManagers_) {
    if (!entry.base) continue;
    keep.push_back(entry.object);
    managers.push_back(entry.base);
  }
  for (ManagerBase* manager : managers) manager->reloadConfig();
}

const std::vector<std::string>& ManagerRegistry::getPublishManagerPaths() {
  static const std::vector<std::string> paths = {
      kAchievementManagerPath, kMarqueeManagerPath,   kPackageManagerPath,     kPayManagerPath,
      kSeatManagerPath,        kTaskManagerPath,      kTitleManagerPath,       kVipManagerPath,
      kActivityManagerPath,    kFriendManagerPath,    kArenaManagerPath,       kReliefManagerPath,
      kPrivateManagerPath,     kPrivateHallManagerPath, kCardFriendManagerPath, kGameOnlineManagerPath,
      kSpeechManagerPath,      kGameArenaManagerPath, kRankmatchManagerPath,   kRankarenaManagerPath,
      kRankManagerPath,        kBagManagerPath,       kUserManagerPath,        kPackageManagerPath,
  };
  return paths;
}

namespace {
std::unique_ptr<ManagerRegistry>& instance() {
  static std::unique_ptr<ManagerRegistry> registry;
  return registry;
}

ManagerRegistry::Composition& composition() {
  static ManagerRegistry::Composition registrations;
  return registrations;
}
}  // namespace

void ManagerRegistry::setComposition(Composition registrations) { composition() = std::move(registrations); }

ManagerRegistry& gMgr() {
  if (!instance()) {
    instance() = std::make_unique<ManagerRegistry>();
    if (composition()) composition()(*instance());
  }
  return *instance();
}

void resetManagerRegistry() { instance().reset(); }

}  // namespace mj
