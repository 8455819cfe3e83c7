/*
 * Stacks a title, an online count, the friend list and a share panel drawn above the list. The
 * share panel is built once in the constructor, where the online switches decide its parts, and
 * reloadView then shows or hides it according to whether the list is empty. Taps in the list
 * bypass this node and go to the target set on the list.
 */
#include "ui/views/arena/team/ArenaTeamInviteNode.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/CustomConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kTitleFromTop = 30;
constexpr float kCountFromTop = 72;
constexpr float kListTop = 92;
constexpr float kListBottom = 10;
constexpr float kLabelFontSize = 22;
constexpr float kQrMargin = 8;
constexpr pf::Color4B kOnlineGreen{60, 220, 60, 255};
constexpr pf::Color4B kPanelColour{40, 22, 10, 170};

}  // namespace

ArenaTeamInviteNode::ArenaTeamInviteNode(const pf::Table& params) : NodeBase(params) {
  setContentSize(pf::Size(kWidth, kHeight));
  addChild(pf::LayerColor::create(kPanelColour, kWidth, kHeight), 0);
  auto title = pf::Sprite::create(kTitleImage);
  title->setPosition(kWidth / 2, kHeight - kTitleFromTop);
  addChild(title, 1);
  auto online = pf::Label::createWithSystemFont(kOnlineText, "", kLabelFontSize);
  online->setTextColor(kOnlineGreen);
  // The word ends 4 left of the middle and the count starts 4 right of it, so a longer count grows
  // to the right without moving the word.
  online->setAnchorPoint(pf::Vec2(1, 0.5f));
  online->setPosition(kWidth / 2 - 4, kHeight - kCountFromTop);
  addChild(online, 1);
  countLabel_ = pf::Label::createWithSystemFont("0/0", "", kLabelFontSize);
  countLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  countLabel_->setPosition(kWidth / 2 + 4, kHeight - kCountFromTop);
  addChild(countLabel_, 1);
  // The list gets 500 - 92 - 10 = 398 of height, between the count line and the bottom margin.
  listView_ = std::make_shared<ArenaTeamInviteListView>(pf::Size(ArenaTeamInviteCell::kWidth, kHeight - kListTop - kListBottom));
  listView_->setPosition((kWidth - ArenaTeamInviteCell::kWidth) / 2, kListBottom);
  addChild(listView_, 1);
  addSharePanel();
}

std::string ArenaTeamInviteNode::shareLink() {
  // The channel id goes into the address as a query value: for id 7 it ends in "?channel=7".
  return kShareUrl + "?channel=" + std::to_string(gAppMiddleMgr().device_getChannelId());
}

void ArenaTeamInviteNode::addSharePanel() {
  sharePanel_ = std::make_shared<pf::Node>();
  sharePanel_->setContentSize(getContentSize());
  addChild(sharePanel_, 2);
  auto params = gMgr().getOnlineParamManager();
  // Half of the area below the header, (500 - 92) / 2 = 204; the parts of the share panel are
  // placed from here.
  const float middle = (kHeight - kListTop) / 2;
  // The logo appears only while this switch is off. Both switches are read just here, so a later
  // change does not alter a panel already built.
  if (!params->getBoolValueWithVersionCode(kConfigMjOpen)) {
    auto logo = pf::Sprite::create(kLogoImage);
    logo->setPosition(kWidth / 2, middle + 120);
    sharePanel_->addChild(logo);
  }
  auto text = pf::Label::createWithSystemFont(kNoFriendText, "", kShareFontSize);
  text->setPosition(kWidth / 2, middle + 40);
  sharePanel_->addChild(text);
  // Leaving here keeps qrCode_ empty, so users of getQrCode must expect none.
  if (!params->getBoolValueWithVersionCode(kConfigShareOpenQC)) return;
  // The white square is 150 + 2 * 8 = 166 wide; the light border around the code helps scanners
  // find it. Its bottom edge lies at 204 - 30 - 166 = 8, just inside the panel.
  const float side = kQrSide + 2 * kQrMargin;
  auto square = pf::LayerColor::create(pf::Color4B(255, 255, 255, 255), side, side);
  square->setPosition(20, middle - 30 - side);
  sharePanel_->addChild(square);
  qrCode_ = pf::QrCodeNode::create(shareLink(), kQrSide);
  // If no code could be made, the white square and the caption still show.
  if (qrCode_) {
    qrCode_->setPosition(side / 2, side / 2);
    square->addChild(qrCode_);
  }
  auto caption = pf::Label::createWithSystemFont(kQrCaption, "", kLabelFontSize);
  caption->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Starts 10 right of the square's edge (20 + 166 = 186) and is level with its middle, 204 - 30 -
  // 83 = 91.
  caption->setPosition(30 + side, middle - 30 - side / 2);
  sharePanel_->addChild(caption);
}

void ArenaTeamInviteNode::reloadView(int onlineCount, int inviteListSize, std::vector<FriendDataPtr> inviteList) {
  countLabel_->setString(std::to_string(onlineCount) + "/" + std::to_string(inviteListSize));
  // Must come before the move below, which hands the list's contents away. The list itself
  // decides, not the two counts, which the caller supplies separately.
  sharePanel_->setVisible(inviteList.empty());
  // An empty list is passed on too, so that old rows do not remain beneath the share panel.
  listView_->reloadView(std::move(inviteList));
}

// The list forwards taps only to an ArenaTeamRootTarget; with another kind of target they are
// dropped.
void ArenaTeamInviteNode::setListTarget(const ViewTargetPtr& target) { listView_->setTarget(target); }

}  // namespace mj
