/*
 * Gives the privilege dialog tests a screen, the item catalogue and helpers to hold a sign state,
 * step time and find open dialogs. A test calls holdSign first and openDialog after it, then finds
 * what is on the stack with shown.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/item/ItemManager.h"
#include "support/ScreenFixture.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/customized/CustomizedSignAlertLayer.h"
#include "ui/views/customized/CustomizedViews.h"

namespace mj::fixture {

// A plain screen with the item catalogue read and the privilege dialogs registered; the sign
// state and the launch flag are whatever the test holds.
class CustomizedSignDialogFixture : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    loadItems();
  }
  static void loadItems() {
    gMgr().getItemManager()->setItemConfig(
        pf::Table::parse(pf::FileUtils::getInstance().getStringFromFile("config/ItemConfig.json")));
  }
  // Item lines {id, count} for the ids given, two of each.
  static pf::Table itemLines(const std::vector<int>& ids) {
    // Starts as an array, so an empty id list still yields a list.
    pf::Table lines = pf::Table::array();
    for (int id : ids) lines.push_back({{"id", id}, {"count", 2}});
    return lines;
  }
  static void holdSign(bool enableAward, bool fromCentre, const pf::Table& items = itemLines({101, 201, 5005})) {
    auto customized = gMgr().getCustomizedManager();
    // Uses the current resource version, so the data counts as up to date; each call replaces the
    // data held before.
    customized->setCustomizedSignData(CustomizedSignData::create(
        {{"resVer", CustomizedManager::getResVer()}, {"enableAward", enableAward}, {"items", items}}));
    customized->setIsLaunchFromCenter(fromCentre);
  }
  static ControllerBase& controller() { return *runningScene().getController(); }
  static AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  static void frames(double seconds) {
    // The small margin absorbs rounding in the summed steps: 0.2 s is 12 frames, never a 13th.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) step(1.0f / 60);
  }
  template <class Dialog>
  static std::shared_ptr<Dialog> shown() {
    for (const auto& alert : alerts().getAlertArr()) {
      auto found = std::dynamic_pointer_cast<Dialog>(alert);
      // A dialog can still be in the stack while it closes; skipping it makes null mean that none
      // is open.
      if (found && !found->getHiding()) return found;
    }
    return nullptr;
  }
  // The dialog as the registry makes it, pushed and shown, after `wait` seconds.
  std::shared_ptr<CustomizedSignAlertLayer> openDialog(bool isAuto = false, double wait = 0.25) {
    auto made = AlertRootLayer::createView(CustomizedSignAlertLayer::kViewName,
                                           {std::nullopt, pf::Table{{"isAuto", isAuto}}, nullptr});
    auto dialog = std::dynamic_pointer_cast<CustomizedSignAlertLayer>(made);
    // Null also covers a view of another type, so tests assert the result before using it.
    if (!dialog) return nullptr;
    alerts().pushAlertLayer(dialog);
    dialog->show();
    frames(wait);
    return dialog;
  }
};

}  // namespace mj::fixture
