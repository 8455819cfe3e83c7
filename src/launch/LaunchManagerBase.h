#pragma once

namespace mj::launch {

// Base of the launcher's managers (not the app's manager base): init registers the manager's
// launcher-bus listeners, clear drops every listener it owns.
class LaunchManagerBase {
 public:
  virtual ~LaunchManagerBase() = default;
  virtual void init() { initEventListener(); }
  virtual void clear() { clearEventListener(); }
  virtual void initEventListener() {}
  virtual void clearEventListener();
};

}  // namespace mj::launch
