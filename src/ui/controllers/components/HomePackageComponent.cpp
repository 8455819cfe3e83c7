/*
 * Runs the gift-package offers of the home screen: bus events start or stop the offer countdowns,
 * open the dialog of a fired offer or refresh the package button. The countdowns and the storage
 * box are kept by the PackageManager, so this class holds nothing but a reference to the home
 * controller and reads the box anew for each refresh. A tap on the button opens a single stored
 * offer directly, while several offers go to the board, which stands in for the button's UI until
 * it closes. The controller's layers are fetched at each use and tested for null first.
 */
#include "ui/controllers/components/HomePackageComponent.h"

#include <algorithm>
#include <array>
#include <string>

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/controllers/HomeController.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "ui/uikit/AlertViewArgs.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKTime.h"
#include "ui/views/package/PackageAlertOpeners.h"

namespace mj {
namespace {

// The dialogs under which the offers go on counting down.
constexpr std::array<const char*, 5> kCountingDialogs{"FriendLayer", "MessageAlertLayer", "TaskAlertLayer",
                                                       "TitleAlertLayer", "VipAlertLayer"};

// A feature dialog is its own class.
std::string alertClassName(const AlertLayerBase& alert) {
  // The list above holds bare class names, so a qualified one is cut after its last scope:
  // "mj::VipAlertLayer" becomes "VipAlertLayer".
  std::string name = NodeHelpers::className(alert);
  const auto scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// A null table stands in for a missing `gid`, so a row that is no object, or whose `gid` is absent
// or not a number, gives nullptr.
std::shared_ptr<GoodsData> goodsOfRow(const pf::Table& row) {
  const pf::Table gid = row.is_object() ? row.value("gid", pf::Table()) : pf::Table();
  return gid.is_number() ? gMgr().getGoodsManager()->getGoodsWithId(gid.get<int>()) : nullptr;
}

// The kind of a storage-box entry or board icon; none without one.
std::optional<int> kindOf(const pf::Table& entry) {
  const pf::Table pid = entry.is_object() ? entry.value("pid", pf::Table()) : pf::Table();
  return pid.is_number() ? std::optional<int>(pid.get<int>()) : std::nullopt;
}

// The centre of a node in screen points.
pf::Vec2 centreOf(const pf::Node& node) {
  const pf::Vec2 origin = node.convertToWorldSpace(pf::Vec2(0, 0));
  // Half the size is multiplied by the node's own scale: an 80 x 60 node at scale 0.5 with its
  // origin at (100, 50) has its centre at (120, 65).
  return origin + pf::Vec2(node.getContentSize().width / 2 * node.getScaleX(),
                           node.getContentSize().height / 2 * node.getScaleY());
}

}  // namespace

void HomePackageComponent::initEventListener() {
  regHandler(EVENT_RESPONSE_KUANG_HUAN_PACKAGE_TRIGGER, &HomePackageComponent::handleKuangHuanPackageTrigger);
  regHandler(EVENT_RESPONSE_XIAN_LIANG_PACKAGE_TRIGGER, &HomePackageComponent::handleXianLiangPackageTrigger);
  regHandler(EVENT_HONG_FU_BAO_XIANG_PACKAGE_TRIGGER, &HomePackageComponent::handleHongFuBaoXiangPackageTrigger);
  regHandler(EVENT_FU_DAI_PACKAGE_TRIGGER, &HomePackageComponent::handleFuDaiPackageTrigger);
  regHandler(EVENT_UI_DID_PUSH_ALERT, &HomePackageComponent::handleUiDidPushAlert);
  regHandler(EVENT_UI_CLOSE_ALL_ALERT, &HomePackageComponent::handleUiCloseAllAlert);
  regHandler(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, &HomePackageComponent::handleGetPackageConditions);
  // These four events share one handler because it ignores the payload and rereads the storage box
  // from the manager.
  for (const char* name : {EVENT_RESPONSE_COMMON_GET_INFO, EVENT_UPDATE_STORAGE_INFO,
                           EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO, EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO}) {
    regHandler(name, &HomePackageComponent::handleCommonGetInfo);
  }
}

bool HomePackageComponent::isGuideShown() const {
  const auto guides = home_.getGuideRootLayer();
  return guides && guides->getGuideLayer();
}

// Does not look at the guide itself: the three handlers that call it test isGuideShown() first,
// and a new caller has to do the same.
void HomePackageComponent::startPackageTimers() {
  auto packages = gMgr().getPackageManager();
  packages->startTickKuangHuanPackageTime();
  packages->startTickXianLiangPackageTime();
  packages->startTickHongFuBaoXiangPackageTime();
}

void HomePackageComponent::stopPackageTimers() {
  auto packages = gMgr().getPackageManager();
  packages->stopTickKuangHuanPackageTime();
  packages->stopTickXianLiangPackageTime();
  packages->stopTickFuDaiPackageTime();
  packages->stopTickHongFuBaoXiangPackageTime();
}

void HomePackageComponent::handleUiDidPushAlert(const BusPayload& event) {
  const auto* alert = event.getObject<AlertLayerBasePtr>();
  // An event that carries no dialog leaves the countdowns as they are.
  if (!alert || !*alert) return;
  const std::string name = alertClassName(**alert);
  const bool counting = std::find(kCountingDialogs.begin(), kCountingDialogs.end(), name) != kCountingDialogs.end();
  // A dialog outside the list stops the countdowns, and so does a listed one while the guide is
  // up. Two listed dialogs pushed in a row call start twice with no stop between.
  if (counting && !isGuideShown()) startPackageTimers();
  else stopPackageTimers();
}

void HomePackageComponent::handleUiCloseAllAlert(const BusPayload&) {
  // With the dialogs closed, the guide is the one thing left that can hold the countdowns back.
  if (!isGuideShown()) startPackageTimers();
}

void HomePackageComponent::handleGetPackageConditions(const BusPayload&) {
  const auto alerts = home_.getAlertRootLayer();
  // Stricter than the push handler: here even a listed dialog prevents the start, and the timers
  // are left alone rather than stopped. Without an alert layer no dialog counts as open.
  if (isGuideShown() || (alerts && alerts->isExistsAlert())) return;
  startPackageTimers();
}

void HomePackageComponent::handleCommonGetInfo(const BusPayload&) { reloadPackageBtn(); }

void HomePackageComponent::openTriggeredOffer(const BusPayload& event, const pf::Table& row, bool limited) {
  const pf::Table& answer = event.data;
  // An answer without a `code` is read as code 0.
  if (!answer.is_object() || answer.value("code", 0) != NetCode::OK) return;
  const pf::Table data = answer.value("data", pf::Table());
  if (!data.is_object()) return;
  // Goods are required here, so a row whose goods cannot be found opens no dialog;
  // openClientOffer() goes on without them.
  const auto goods = goodsOfRow(row);
  const auto alerts = home_.getAlertRootLayer();
  if (!goods || !alerts) return;
  // Joins two sources: the row kept by the manager and the end time from the answer, which goes in
  // as null when the answer has none.
  const pf::Table record{{"alertInfo", row}, {"endTimestamp", data.value("endTimestamp", pf::Table())}};
  if (limited)
    PackageAlertOpeners(*alerts).showXianLiangPackageAlertLayer(record, goods, true);
  else
    PackageAlertOpeners(*alerts).showKuangHuanPackageAlertLayer(record, goods, true);
}

void HomePackageComponent::handleKuangHuanPackageTrigger(const BusPayload& event) {
  openTriggeredOffer(event, gMgr().getPackageManager()->getKuangHuanPackageAlertInfo(), false);
}

void HomePackageComponent::handleXianLiangPackageTrigger(const BusPayload& event) {
  openTriggeredOffer(event, gMgr().getPackageManager()->getXianLiangPackageAlertInfo(), true);
}

// The event carries the goods as an object, or the row names them by its goods id.
void HomePackageComponent::openClientOffer(const BusPayload& event, bool chest) {
  const pf::Table row = event.data.is_object() ? event.data.value("alertInfo", pf::Table()) : pf::Table();
  const auto alerts = home_.getAlertRootLayer();
  if (row.is_null() || !alerts) return;
  std::shared_ptr<const GoodsData> goods;
  // Pointers to const and to mutable goods are different payload types, so the event is asked for
  // each in turn.
  if (const auto* carried = event.getObject<std::shared_ptr<const GoodsData>>()) goods = *carried;
  else if (const auto* mutableGoods = event.getObject<std::shared_ptr<GoodsData>>()) goods = *mutableGoods;
  // Also reached when the carried pointer is itself null. The goods may still be null afterwards
  // and are handed to the opener that way.
  if (!goods) goods = goodsOfRow(row);
  const pf::Table record{{"alertInfo", row}};
  if (chest)
    PackageAlertOpeners(*alerts).showHongFuBaoXiangPackageAlertLayer(record, goods);
  else
    PackageAlertOpeners(*alerts).showFuDaiPackageAlertLayer(record, goods);
}

void HomePackageComponent::handleHongFuBaoXiangPackageTrigger(const BusPayload& event) { openClientOffer(event, true); }
void HomePackageComponent::handleFuDaiPackageTrigger(const BusPayload& event) { openClientOffer(event, false); }

pf::Table HomePackageComponent::storageRecord() {
  auto packages = gMgr().getPackageManager();
  return {{"info", packages->getStorageInfo()},
          {"totalRedPoint", packages->getTotalRedPoint()},
          {"redPointData", packages->getStorageRedPointData()}};
}

void HomePackageComponent::reloadPackageBtn() {
  if (auto root = home_.getHomeRootLayer()) root->reloadPackageBtn(storageRecord());
}

// The button is not changed directly: the box is read again, so the button shows what the manager
// holds once the countdown is over.
void HomePackageComponent::homePackageCountDownFinish(HomePackageNode&) { reloadPackageBtn(); }

// The tap may come from the menu's button or from the storage-box guide's copy of it; the
// countdown and the board belong to the menu's button.
void HomePackageComponent::homeMenuPackageOnClicked(pf::Node&, VKButton& tapped) {
  // Without a network the tap ends here, before it is recorded and before a dialog or the board
  // opens.
  if (!home_.checkNetword()) return;
  auto packages = gMgr().getPackageManager();
  auto* button = dynamic_cast<HomePackageNode*>(&tapped);
  const auto menu = home_.getHomeMenu();
  // The guide's copy fails the cast above, so the menu's button takes its place. Without a menu
  // `button` stays null, which the code below has to allow for.
  if (!button && menu) button = menu->getPackageButton().get();
  const pf::Table redPoints = packages->getStorageRedPointData();
  const bool hasRedPoints = redPoints.is_object() && !redPoints.empty();
  // No button, or a button without a countdown, counts as an end of 0. With an end of 1000 and a
  // current time of 940 the statistics get 60 as the time left.
  const std::int64_t end = button ? button->getEndTimestamp().value_or(0) : 0;
  if (STManager* st = gVKSTMgr()) {
    st->stLEHomeMenuClicked("触发礼包", hasRedPoints, end - VKTime::GetCurrentTime());
  }
  const pf::Table entries = packages->getStorageInfo();
  if (AppContext* application = app()) application->checkIsSameDay();
  if (!entries.is_array() || entries.empty()) {
    // An empty box leaves the button nothing to open, so it disappears.
    if (button) button->setVisible(false);
    return;
  }
  if (entries.size() == 1) {
    const pf::Table& entry = entries.front();
    // Done before reloadPackageBtn() below, so the record sent to the button is read after the
    // guide id is gone.
    if (const auto kind = kindOf(entry)) packages->removeStorageGuideId(*kind);
    if (auto alerts = home_.getAlertRootLayer()) PackageAlertOpeners(*alerts).showPackageAlertById(entry, false);
    reloadPackageBtn();
    return;
  }
  auto root = home_.getHomeRootLayer();
  // The board is laid out around the button's centre, so without a button there is no place to
  // open it.
  if (!button || !root) return;
  // homePackageBoardLayerDidClosed() is the counterpart that shows the package UI again.
  button->showUI(false);
  const pf::Vec2 centre = centreOf(*button);
  root->showPackageBoardLayer({{"pos", {{"x", centre.x}, {"y", centre.y}}},
                               {"storageList", entries},
                               {"redPointData", redPoints}});
}

void HomePackageComponent::homePackageBoardOnClickd(HomePackageBoardNode&, HomePackageIconNode& icon) {
  // The tap on a board icon only clears the guide id of its kind and refreshes the button; no
  // offer is opened from here.
  if (const auto kind = kindOf(icon.getData())) gMgr().getPackageManager()->removeStorageGuideId(*kind);
  reloadPackageBtn();
}

void HomePackageComponent::homePackageBoardLayerDidClosed(HomePackageBoardLayer&) {
  home_.showStartAlert();
  // The record is built again at this point because taps on the board may have removed guide ids
  // since it opened.
  if (auto root = home_.getHomeRootLayer()) root->showPackageUI(true, storageRecord());
}

}  // namespace mj
