/*
 * Lays out the room search dialog and passes on what happens inside it. The keypad, the side
 * panels and the frame all have the dialog as their target; it forwards their events to its own
 * target with itself as sender, apart from the frame's close, which it handles itself. Both side
 * panels are built at the start and just one is visible, so a later reload can switch from the
 * invite panel to the list without a new layout. The share switches are kept outside the dialogs
 * and shared between them.
 */
#include "ui/views/private/PrivateSearchAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AlertViewRegistry.h"

namespace mj {
namespace {

constexpr float kDividerWidth = 2;
constexpr pf::Color4B kDividerColor{180, 150, 110, 255};

// A function-local static outlives each dialog; an empty optional means the switches have not been
// read yet.
std::optional<std::pair<bool, bool>>& readSwitches() {
  static std::optional<std::pair<bool, bool>> switches;
  return switches;
}

}  // namespace

// The pair holds QQ first and WeChat second. A parameter that changes later goes unnoticed until
// resetShareSwitches empties the store.
std::pair<bool, bool> PrivateSearchAlertLayer::shareSwitches() {
  auto& switches = readSwitches();
  if (!switches) {
    auto params = gMgr().getOnlineParamManager();
    switches = std::make_pair(params->getBoolValueWithVersionCode(kConfigShareOpenQQ),
                              params->getBoolValueWithVersionCode(kConfigShareOpenWX));
  }
  return *switches;
}

void PrivateSearchAlertLayer::resetShareSwitches() { readSwitches().reset(); }

PrivateSearchAlertLayerPtr PrivateSearchAlertLayer::create(bool haveFriend,
                                                           std::optional<CardFriendManager::CardFriendList> list) {
  auto layer = LayerBase::create<PrivateSearchAlertLayer>();
  // The layout calls shared_from_this, which needs an owning shared pointer, so it cannot run in
  // the constructor.
  layer->initLayout(haveFriend, std::move(list));
  layer->show(true);
  return layer;
}

void PrivateSearchAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivateSearchAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    auto list = DataBase::createDataArrWithList<CardFriendData>(pf::TableReader::field(args.params, "data"));
    return create(pf::TableReader::fieldOr(args.params, "haveFriend", false), std::move(list));
  });
}

PrivateSearchAlertLayer::PrivateSearchAlertLayer() {
  setId(AlertId::kPrivateHallSearchAlertLayer);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void PrivateSearchAlertLayer::initLayout(bool haveFriend, std::optional<CardFriendManager::CardFriendList> list) {
  addBlockLayer(kAlertBgColor);
  // Two gaps separate the keypad from the side panel, leaving room for the divider in the middle.
  const float width = PrivateNumPadNode::kWidth + 2 * kGap + SearchNoCardFriendNode::kWidth;
  const float height = std::max(PrivateNumPadNode::kHeight, SearchNoCardFriendNode::kHeight);
  frameNode_ = std::make_shared<FrameNode>(
      pf::Table{{"title", "查找房间"}, {"showCloseNode", true}, {"containerSize", {{"width", width}, {"height", height}}}});
  auto root = addCentredRootNode(frameNode_->getContentSize());
  // The children report to the dialog through this pointer, so it is taken before any of them is
  // wired.
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());

  numPad_ = PrivateNumPadNode::create();
  numPad_->setTarget(self);
  numPad_->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  root->addChild(numPad_, 1);

  const auto [qq, wx] = shareSwitches();
  const pf::Vec2 right(FrameNode::kMargin + PrivateNumPadNode::kWidth + 2 * kGap, FrameNode::kMargin);
  noFriend_ = SearchNoCardFriendNode::create({{"qq", qq}, {"wx", wx}});
  listView_ = SearchInviteListView::create();
  // Both panels take the same place and start hidden; the one matching haveFriend is shown once
  // the list is filled.
  for (const pf::NodePtr& side : {pf::NodePtr(noFriend_), pf::NodePtr(listView_)}) {
    side->setVisible(false);
    side->setPosition(right);
    root->addChild(side, 1);
  }
  noFriend_->setTarget(self);
  listView_->setTarget(self);
  // The list is filled even when the invite panel is the one shown: haveFriend alone decides which
  // is visible, not the list's contents.
  listView_->setDataSource(std::move(list));
  listView_->resetData();
  (haveFriend ? pf::NodePtr(listView_) : pf::NodePtr(noFriend_))->setVisible(true);

  auto divider = pf::LayerColor::create(kDividerColor, kDividerWidth, height);
  // The middle of the gap lies 30 left of the side panel; taking off another half of the divider's
  // width, 1, centres the line there.
  divider->setPosition(right.x - kGap - kDividerWidth / 2, FrameNode::kMargin);
  root->addChild(divider, 1);

  frameNode_->setTarget(self);
  root->addChild(frameNode_, 0);
}

void PrivateSearchAlertLayer::reloadData(const std::optional<CardFriendManager::CardFriendList>& list) {
  // An empty result returns before any panel is touched, so a list already on show keeps its rows.
  if (!list || list->empty()) return;
  noFriend_->setVisible(false);
  listView_->setVisible(true);
  listView_->setDataSource(list);
  listView_->resetData();
}

// The keypad's optional is passed on unchanged, so the target has to deal with a search pressed
// with nothing typed.
void PrivateSearchAlertLayer::searchOnClicked(const std::optional<std::string>& number) {
  if (auto target = target_.as<PrivateSearchTarget>()) target->searchOnClicked(*this, number);
}

void PrivateSearchAlertLayer::numberOnClicked() {
  if (auto target = target_.as<PrivateSearchTarget>()) target->numberOnClicked(*this);
}

void PrivateSearchAlertLayer::enterBtnClick(SearchCell& row) {
  if (auto target = target_.as<PrivateSearchTarget>()) target->listViewEnterOnClicked(*this, row);
}

void PrivateSearchAlertLayer::onQQSpriteClicked(pf::Node&) {
  // Sharing goes through a different interface from searching, so a target may answer one without
  // the other.
  if (auto target = target_.as<SearchShareTarget>()) target->onQQSpriteClicked(*this);
}

void PrivateSearchAlertLayer::onWXSpriteClicked(pf::Node&) {
  if (auto target = target_.as<SearchShareTarget>()) target->onWXSpriteClicked(*this);
}

void PrivateSearchAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
