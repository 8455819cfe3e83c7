#pragma once
#include "launch/views/update/UpdateAlertMediator.h"

namespace mj::launch {

// The whole-app update alert inside the game: the launcher's alert with the in-game button titles.
class AppUpdateAlertMediator : public UpdateAlertMediator {
 public:
  explicit AppUpdateAlertMediator(const pf::NodePtr& component) : UpdateAlertMediator(component, "StrAppUpdateBtnTitle") {}
};

}  // namespace mj::launch
