// The friends window's invite tab: the share panel, the hand-over to the native bridge, the share
// results and the daily share reward.
#include "ui/views/friend/FriendLayer.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

// Without a parameter manager the switch counts as off, so the feature behind it stays hidden.
bool switchOn(const char* key) {
  auto params = gMgr().getOnlineParamManager();
  return params && params->getBoolValueWithVersionCode(key);
}

bool today(const char* key) { return getTodayValue(key) == true; }

}  // namespace

// Appends the channel id as the query, so a base address with channel 7 ends in "?channel=7". The
// base must not carry a query of its own. snprintf cuts the result at 511 characters, and the
// return value copies it out of the local buffer.
std::string FriendLayer::shareLink() {
  char link[512];
  std::snprintf(link, sizeof link, "%s?channel=%d", kShareUrl.c_str(), gAppMiddleMgr().device_getChannelId());
  return link;
}

// The panel is built on the first visit and only shown again later. Its switch, link and button
// state are read at that moment; afterwards shareSucc and getShareRewardSucc change the button.
void FriendLayer::friendInvieTabOnClicked() {
  beginTab(friendInvieTab_);
  if (!friendInviePanel_) {
    friendInviePanel_ = std::make_shared<FriendInvitePanel>(panel_->getContentSize().height, switchOn(kConfigShareOpenQC), shareLink());
    friendInviePanel_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
    friendInviePanel_->setPosition(kColumnWidth, 0);
    friendInviePanel_->showButton(FriendInvitePanel::buttonFor(today(kIsTodayDidShared), today(kIsTodayDidGetedShareReward)));
    panel_->addChild(friendInviePanel_, 4);
  }
  friendInviePanel_->setVisible(true);
}

void FriendLayer::friendSharePanelVisible(bool visible) {
  if (friendSharePanel_) friendSharePanel_->setVisible(visible);
}

// Built on the first tap and then reused, so the two channel switches are read once per window.
void FriendLayer::shareOnClicked() {
  if (friendSharePanel_) {
    friendSharePanel_->setVisible(true);
    return;
  }
  friendSharePanel_ = std::make_shared<FriendSharePanel>(switchOn(kConfigShareOpenWX), switchOn(kConfigShareOpenQQ));
  friendSharePanel_->setTarget(std::static_pointer_cast<FriendLayer>(shared_from_this()));
  friendSharePanel_->setPosition(besidePanelCentre());
  addChild(friendSharePanel_, 100);
}

// Counts the invite for statistics, then hands the link to the native bridge. The scene also picks
// the app: a negative one means QQ, while 0 and 1 are passed on to WeChat for a friend or for
// Moments. The outcome arrives later through onShareResult.
void FriendLayer::share(const char* label, int scene) {
  if (STManager* st = gVKSTMgr()) st->stFriendInvite(pf::Table(label));
  const bool qq = scene < 0;
  const ShareResult result = qq ? gAppMiddleMgr().share_web2QQ(shareLink(), kShareFriendTitle, kShareFriendDescription, "")
                                : gAppMiddleMgr().share_web2WX(shareLink(), kShareFriendTitle, kShareFriendDescription, "", scene);
  // The hint appears only when the app is known to be installed yet the share did not start. An
  // unknown install state counts as not installed and shows nothing here.
  if (!result.started && result.installed.value_or(false)) toast(qq ? "不支持分享链接到QQ好友" : "不支持分享链接到微信");
}

void FriendLayer::sharePanelWxShareOnClicked() { share("微信好友", 0); }
void FriendLayer::sharePanelPyqShareOnClicked() { share("微信朋友圈", 1); }
void FriendLayer::sharePanelQqShareOnClicked() { share("QQ好友", -1); }

void FriendLayer::onShareResult(const BusPayload& msg) {
  if (pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK) shareSucc();
}

// Once today's reward has been taken, another share only puts the share button back. Otherwise the
// share is stored for today first, so a panel built later also offers the reward, and an existing
// panel switches at once.
void FriendLayer::shareSucc() {
  if (today(kIsTodayDidGetedShareReward)) {
    getShareRewardSucc();
    return;
  }
  setTodayValue(kIsTodayDidShared, true);
  if (friendInviePanel_) friendInviePanel_->showButton(FriendInvitePanel::kGetReward);
}

void FriendLayer::getShareRewardSucc() {
  if (friendInviePanel_) friendInviePanel_->showButton(FriendInvitePanel::kShare);
}

void FriendLayer::getShareRewardOnClicked() { gMgr().getFriendManager()->requestFriendGetShareReward(); }

void FriendLayer::onShareReward(const BusPayload& msg) {
  const int code = pf::TableReader::fieldOr(msg.data, "code", 0);
  if (code == NetCode::OK) {
    const auto* award = msg.getObject<std::shared_ptr<AwardData>>();
    // The award dialog needs an AlertRootLayer as parent. With another parent, or without an award
    // in the message, the dialog is skipped but the button still changes.
    auto* alerts = dynamic_cast<AlertRootLayer*>(getParent());
    if (alerts && award && *award) RewardAlertOpeners(*alerts).showGainAwardAlert((*award)->toTable());
    getShareRewardSucc();
  } else if (code == NetCode::USR::ALREADY_GET_SHARED_AWARD) {
    getShareRewardSucc();
    toast("今天已经领取过了");
  }
}

}  // namespace mj
