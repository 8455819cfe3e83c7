/*
 * Builds the VIP window and keeps it in step with the VIP model. create() lays out the frame, top
 * bar, level pages and gift strip, then reloadView fills them. Taps in the children come back
 * through the target interfaces this layer implements; a gift claim goes out as a model request
 * and its answer returns as a bus message. Those messages are heard from onEnterTransitionFinish
 * until onExitTransitionStart, and the handlers take level and gift state from the model.
 */
#include "ui/views/vip/VipAlertLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/item/ItemData.h"
#include "services/models/st/STManager.h"
#include "services/models/vip/VipManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/system/SystemAlertOpeners.h"
#include "ui/views/vip/VipTaskAtlas.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

// At the default height of 567 the bar's bottom lies at 567 - 57 - 85 = 425 and the pages reach
// from 14 + 130 = 144 up to 422, so 3 points stay free between them.
constexpr float kTopBarWidth = 924;
constexpr float kTopBarHeight = 85;
constexpr float kTopBarTop = 57;  // below the frame's title band
constexpr float kPagesWidth = 662;
constexpr float kPagesHeight = 278;
constexpr float kGiftHeight = 130;
constexpr float kGiftBottom = 14;

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

// The uid is part of the key, so accounts on one device keep separate entries; without a uid the
// bare prefix is the key.
std::string giftInfoKey() {
  const auto uid = storedUid();
  return std::string(kTodayDidVipGetGiftInfo) + (uid ? std::to_string(*uid) : std::string());
}

ScreenContextPtr screenNow() { return app() ? app()->getScreen() : nullptr; }

}  // namespace

void VipAlertLayer::registerView() {
  AlertViewRegistry::registerView("VipAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// Layout is a second step because initLayout calls shared_from_this, which throws while no
// shared_ptr owns the object yet, as in the constructor.
std::shared_ptr<VipAlertLayer> VipAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<VipAlertLayer>(params);
  layer->initLayout();
  return layer;
}

VipAlertLayer::VipAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  size_ = pf::Size(pf::TableReader::fieldOr(size, "width", kWidth), pf::TableReader::fieldOr(size, "height", kHeight));
  setId(AlertId::kVipAlertLayer);
  KitAtlas::addPlist(PlistResConfig::SUBPAGE_PLIST);
  KitAtlas::addPlist(PlistResConfig::ALERT_PLIST);
  KitAtlas::addPlist(kVipTaskAtlas);
  auto vip = gMgr().getVipManager();
  // Asked for only while the daily award is open and nothing is stored for today under this
  // account's key; handleGiftInfo takes the answer.
  if (vip->isOpenDayAward() && getTodayValue(giftInfoKey()).is_null()) vip->requestVipDayGiftInfo(storedUid());
}

void VipAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(size_);
  auto self = std::static_pointer_cast<VipAlertLayer>(shared_from_this());
  frame_ = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"titleUrl", kTitleImage}, {"showFrameBg", true}, {"size", {{"width", size_.width}, {"height", size_.height}}}});
  frame_->setTarget(self);
  root->addChild(frame_, 0);

  topBar_ = std::make_shared<VipTopBarNode>(pf::Table{{"width", kTopBarWidth}, {"height", kTopBarHeight}});
  topBar_->setPosition((size_.width - kTopBarWidth) / 2, size_.height - kTopBarTop - kTopBarHeight);
  topBar_->setTarget(self);
  root->addChild(topBar_, 1);

  pages_ = std::make_shared<VipDetailPageView>(pf::Table{{"size", {{"width", kPagesWidth}, {"height", kPagesHeight}}}});
  pages_->setPosition((size_.width - kPagesWidth) / 2, kGiftBottom + kGiftHeight);
  root->addChild(pages_, 1);

  reward_ = std::make_shared<VipRewardNode>(pf::Table{{"size", {{"width", size_.width - 30}, {"height", kGiftHeight}}}});
  reward_->setPosition(15, kGiftBottom);
  reward_->setTarget(self);
  // The strip exists even when hidden, so reloadView and the message handlers can use it without a
  // null check.
  reward_->setVisible(gMgr().getVipManager()->isOpenDayAward());
  root->addChild(reward_, 1);
  // Has to come last, because it writes to the top bar, the pages and the strip.
  reloadView(true);
}

// An unknown level counts as 0, so the top bar is then given level 1 as the next one; at level 3
// it gets level 4. Rebuilding the pages scrolls back to the player's level, so the message
// handlers pass false and the reader keeps the open page.
void VipAlertLayer::reloadView(bool withPages) {
  auto vip = gMgr().getVipManager();
  const int level = vip->getCurrentVipLevel().value_or(0);
  topBar_->reloadView(vip->getCurrentVipData(), vip->getVipDataByLevel(level + 1));
  const pf::Table& items = vip->getCurrentVipDayGift();
  if (items.is_array() && !items.empty()) showVipDayRewardNode(level, items, vip->getHasVipDayGift());
  if (withPages) pages_->setDetailPages(vip->getAllVipData(), level);
}

// Null or empty items leave the icons as they are and change only the button, which
// handleGiftClaim relies on.
void VipAlertLayer::showVipDayRewardNode(int level, const pf::Table& items, bool waiting) {
  if (items.is_array() && !items.empty()) reward_->reloadView(items);
  reward_->enableRewardBtn(level, waiting);
}

void VipAlertLayer::onGetPoints() {
  const ScreenContextPtr screen = screenNow();
  if (screen && screen->getAlertRootLayer()) SystemAlertOpeners(*screen->getAlertRootLayer()).showGetPointAlert();
}

void VipAlertLayer::onGetVipDayReward() { gMgr().getVipManager()->requestGetVipDayGift(storedUid()); }

// The item card stands beside the tapped button.
void VipAlertLayer::onCellClickItem(VKButton& button, ItemNode& item) {
  auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
  if (!alerts || !item.getData()) return;
  const pf::Vec2 corner = button.convertToWorldSpace(pf::Vec2(0, 0));
  // The content size leaves out the button's own scale, so it is multiplied in: 100 points at
  // scale 0.8 give 80.
  const pf::Size size(button.getContentSize().width * button.getScale(), button.getContentSize().height * button.getScale());
  const pf::Table rect{{"x", corner.x}, {"y", corner.y}, {"width", size.width}, {"height", size.height}};
  auto card = AlertViewRegistry::createView("SignCellInfoLayer",
                                            {std::nullopt, pf::Table{{"data", item.getData()->toTable()}, {"itemCellRect", rect}}, nullptr});
  if (card) alerts->pushAlertLayer(card);
}

void VipAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void VipAlertLayer::handleGiftInfo(const BusPayload& msg) {
  // A message without a code yields an empty optional, which differs from OK and is dropped like a
  // failure.
  if (pf::TableReader::fieldAs<int>(msg.data, "code") != NetCode::OK) return;
  auto vip = gMgr().getVipManager();
  const pf::Table& items = vip->getCurrentVipDayGift();
  if (items.is_array() && !items.empty()) {
    showVipDayRewardNode(vip->getCurrentVipLevel().value_or(0), items, vip->getHasVipDayGift());
  }
}

void VipAlertLayer::handleGiftClaim(const BusPayload& msg) {
  if (pf::TableReader::fieldAs<int>(msg.data, "code") != NetCode::OK) return;
  auto vip = gMgr().getVipManager();
  showVipDayRewardNode(vip->getCurrentVipLevel().value_or(0), nullptr, vip->getHasVipDayGift());
  const pf::Table& award = pf::TableReader::field(msg.data, "data");
  auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
  if (alerts && !award.is_null()) RewardAlertOpeners(*alerts).showGainAwardAlert(award);
}

void VipAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  auto reload = [this](const std::string&, const BusPayload&) { reloadView(false); };
  regMsg(this, reload, VipManager::kOnPublishVipLevelUp);
  regMsg(this, reload, "didResponseSelfInfo");
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    if (pf::TableReader::fieldOr(msg.data, "isSelfInfo", false)) reloadView(false);
  }, "didResponseUserInfo");
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleGiftInfo(msg); }, VipManager::kDidResponseVipDayGiftInfo);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleGiftClaim(msg); }, VipManager::kDidResponseGetVipDayGift);
}

void VipAlertLayer::onExitTransitionStart() {
  // The handlers hold this as a raw pointer, so they are removed before the layer goes.
  unregAllMsg(this);
  if (STManager* st = gVKSTMgr()) st->stAlertDuration("vip", VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
