#pragma once
#include <string>
#include <vector>

#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ToastNode.h"
#include "ui/views/ToastRootLayer.h"

namespace testsupport {

// The texts of a screen's toasts, oldest first.
inline std::vector<std::string> toastTexts(const mj::ControllerBase& screen) {
  std::vector<std::string> texts;
  for (const auto& child : screen.getToastRootLayer()->getStackNode()->getChildren()) {
    if (auto* toast = dynamic_cast<mj::ToastNode*>(child.get())) texts.push_back(toast->getLabel()->getString());
  }
  return texts;
}

// The numbers of a screen's open dialogs in the order of opening; -1 for a dialog without one.
inline std::vector<int> openDialogIds(const mj::ControllerBase& screen) {
  std::vector<int> ids;
  for (const auto& alert : screen.getAlertRootLayer()->getAlertArr()) ids.push_back(alert->getId().value_or(-1));
  return ids;
}

}  // namespace testsupport
