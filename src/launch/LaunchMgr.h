#pragma once
#include <functional>
#include <string>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace pf {
class NativeCall;
}

namespace mj::launch {

class LaunchHttpManager;
class LaunchAppMiddleManager;
class LaunchUserDefaultManager;
class LaunchOnlineParamManager;
class UpdateManager;
class RegengLaunchManager;
class STManager;

// The launcher registry (gLaunchMgr): one manager per kind, created and initialised on first use,
// kept after the hand-over. A factory set for a kind replaces its built-in class (tests set the
// answers of the update managers this way).
class LaunchMgr {
 public:
  LaunchHttpManager& getHttpManager();
  LaunchAppMiddleManager& getAppMiddleManager();
  LaunchUserDefaultManager& getUserDefaultManager();
  LaunchOnlineParamManager& getOnlineParamManager();
  UpdateManager& getUpdateManager();
  RegengLaunchManager& getRegengManager();
  STManager& getSTManager();

  // The bridge variant by the engine's platform name: "ios", "android", or the desktop's for any
  // other; the phone variants reach their native layer through the call.
  void bindPlatform(const std::string& platformName, pf::NativeCall* call);

  template <typename T>
  T& getManager();
  // Clears the manager (when created) and forgets it; a later get creates a fresh one.
  template <typename T>
  void clearManager();
  template <typename T>
  void setFactory(std::function<std::shared_ptr<T>()> factory) {
    factories_[typeid(T)] = [factory = std::move(factory)]() -> std::shared_ptr<void> { return factory(); };
  }

 private:
  struct Entry {
    std::shared_ptr<void> manager;
    std::function<void()> clear;
  };
  std::unordered_map<std::type_index, Entry> managers_;
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> factories_;
};

LaunchMgr& gLaunchMgr();
// Clears every manager and drops the registry; for tests.
void resetLaunchMgr();

template <typename T>
T& LaunchMgr::getManager() {
  auto it = managers_.find(typeid(T));
  if (it == managers_.end()) {
    auto factory = factories_.find(typeid(T));
    std::shared_ptr<T> manager = factory != factories_.end() ? std::static_pointer_cast<T>(factory->second())
                                                             : std::make_shared<T>();
    T* raw = manager.get();
    it = managers_.emplace(typeid(T), Entry{manager, [raw] { raw->clear(); }}).first;
    raw->init();
  }
  return *static_cast<T*>(it->second.manager.get());
}

template <typename T>
void LaunchMgr::clearManager() {
  auto it = managers_.find(typeid(T));
  if (it == managers_.end()) return;
  Entry entry = std::move(it->second);
  managers_.erase(it);
  entry.clear();
}

}  // namespace mj::launch
