/*
 * Puts one player's settlement detail panel, chosen by game type, in a dialog with his head at the
 * panel's top-left corner. The touch path has two levels: the body swallows what lands on it, and
 * the block layer behind it gets the rest. Events leave by two ways. The panel's own callbacks
 * close the dialog, while a tap on the head goes to whichever target offers
 * ArenaSettleDetailTarget.
 */
#include "ui/views/game/arena/ArenaPlayerSettleDetailAlertLayer.h"

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/arena/PlayerSettleDetailHeadNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/ErRenPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHePlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiPlayerSettleDetailNode.h"
#include "ui/views/game/settle/SettleCellGroup.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"

namespace mj {

std::shared_ptr<ArenaPlayerSettleDetailAlertLayer> ArenaPlayerSettleDetailAlertLayer::create(
    std::shared_ptr<SeatLocalSettlePlayerData> playerSettleData, int gameType, ArenaMemberDataPtr playerData) {
  auto layer = LayerBase::create<ArenaPlayerSettleDetailAlertLayer>(std::move(playerSettleData), gameType,
                                                                    std::move(playerData));
  // The layout calls shared_from_this, which works only once a shared_ptr owns the layer, so it
  // runs here and not in the constructor.
  layer->initLayout();
  layer->show(true);
  return layer;
}

ArenaPlayerSettleDetailAlertLayer::ArenaPlayerSettleDetailAlertLayer(std::shared_ptr<SeatLocalSettlePlayerData> playerSettleData,
                                                                     int gameType, ArenaMemberDataPtr playerData)
    : settleData_(std::move(playerSettleData)), gameType_(gameType), playerData_(std::move(playerData)) {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

PlayerSettleDetailNodeBasePtr ArenaPlayerSettleDetailAlertLayer::newPlayerSettleDetailNode(
    int gameType, const PlayerSettleDetailNodeBase::Params& params) {
  // All the panels get the same params and differ only by class. A type without a case falls to
  // the plain base panel, so a new game with a panel of its own needs a line here.
  switch (gameType) {
    case kGuoBiaoErRenGame: return PlayerSettleDetailNodeBase::create<ErRenPlayerSettleDetailNode>(params);
    case kGuoBiaoDaZhongGame: return PlayerSettleDetailNodeBase::create<DaZhongPlayerSettleDetailNode>(params);
    case kSiChuanXueLiuGame: return PlayerSettleDetailNodeBase::create<XueLiuChengHePlayerSettleDetailNode>(params);
    case kSiChuanFengKuangGame: return PlayerSettleDetailNodeBase::create<FengKuangXueZhanPlayerSettleDetailNode>(params);
    case kGuiYangZhuoJiGame: return PlayerSettleDetailNodeBase::create<GuiYangZhuoJiPlayerSettleDetailNode>(params);
    case kSiChuanXueZhanGame: return PlayerSettleDetailNodeBase::create<XueZhanDaoDiPlayerSettleDetailNode>(params);
    default: return PlayerSettleDetailNodeBase::create(params);
  }
}

void ArenaPlayerSettleDetailAlertLayer::initLayout() {
  addBlockLayer();
  // Root, panel and head position all take this one size, so the head stays on the panel's corner
  // if the size changes.
  const pf::Size body = SettleCellGroup::kDetailSize;
  pf::NodePtr root = addCentredRootNode(body);
  PlayerSettleDetailNodeBase::Params params;
  params.playerSettleData = settleData_;
  params.size = body;
  params.isDontNeedShowAmin = true;
  detailNode_ = newPlayerSettleDetailNode(gameType_, params);
  // The panel reports through this target, which is how its events reach cellOnClicked and
  // settleDetailOnClosed.
  detailNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(detailNode_);
  // Both steps work on getRootNode(), so they come after the root is made above.
  addHead(body);
  swallowBodyTouches();
}

void ArenaPlayerSettleDetailAlertLayer::addHead(const pf::Size& body) {
  headNode_ = PlayerSettleDetailHeadNode::create();
  // The y axis points up: on a body 500 high the head stands at (0, 500), the top-left corner.
  headNode_->setPosition(0, body.height);
  if (settleData_) {
    headNode_->setSex(settleData_->getSex());
    // Without an address the picture of the sex shows.
    const std::string& url = settleData_->getSmallIconUrl();
    headNode_->setIconUrl(url.empty() ? std::nullopt : std::optional<std::string>(url));
    const std::string nickname = settleData_->getNickname();
    if (!nickname.empty()) headNode_->setNickname(nickname, kNicknameWidth);
  }
  // The layer owns the head and the head holds the listener; a strong pointer in the lambda would
  // close a cycle and keep the dialog alive for good.
  std::weak_ptr<ArenaPlayerSettleDetailAlertLayer> self =
      std::static_pointer_cast<ArenaPlayerSettleDetailAlertLayer>(shared_from_this());
  headNode_->setClickedListener([self](VKButton& button, bool) {
    if (auto dialog = self.lock()) dialog->clickedHeadNode(static_cast<HeadButtonNode&>(button));
  });
  getRootNode()->addChild(headNode_, 2);
}

void ArenaPlayerSettleDetailAlertLayer::swallowBodyTouches() {
  // The body sits above the shade and is asked first; a touch inside it never reaches the shade.
  const pf::NodePtr& body = getRootNode();
  body->setLocalZOrder(1);
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The node is captured as a bare pointer, so the listener must not outlive it; it is registered
  // with the same node below.
  listener->onTouchBegan = [node = body.get()](const pf::Touch& touch) {
    // The test runs in the body's own coordinates, so it holds wherever the body stands. On a body
    // 800 by 500, a touch at (10, 20) is swallowed and one at (-5, 20) goes on to the shade.
    const pf::Vec2 at = node->convertToNodeSpace(touch.getLocation());
    const pf::Size size = node->getContentSize();
    return pf::Rect(0, 0, size.width, size.height).containsPoint(at);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, body.get());
}

void ArenaPlayerSettleDetailAlertLayer::clickedHeadNode(HeadButtonNode& head) {
  // The dialog stack makes the controller the target; one who opened the dialog by hand may have
  // set itself as the alert target instead.
  auto target = target_.as<ArenaSettleDetailTarget>();
  // A target of another kind gives null here too and falls back to the alert target. If neither
  // fits, the tap has no effect.
  if (!target) target = std::dynamic_pointer_cast<ArenaSettleDetailTarget>(getAlertTarget());
  if (target) target->clickedSituationPlayerHeadNode(*this, head);
}

// Whatever cell the panel reports, the dialog closes just as it does by the close button.
void ArenaPlayerSettleDetailAlertLayer::cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node* sender) {
  (void)detail;
  close(sender);
}

void ArenaPlayerSettleDetailAlertLayer::settleDetailOnClosed(pf::Node* sender) { close(sender); }

}  // namespace mj
