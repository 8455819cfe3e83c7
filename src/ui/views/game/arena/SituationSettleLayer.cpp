/*
 * Builds the standings panel once, then refills it from each standings record. create() lays out
 * the window, list, totals and buttons and shows the panel; reloadView() passes the rows to the
 * list and the totals to the four plates, and lets the all-done flag pick the title, the again
 * button and whether outside taps close it. Taps leave by two routes: the panel's own go to the
 * alert target, row taps to the current screen. Both listeners are found by a cast at the moment
 * of the tap, so one that doesn't fit drops the call.
 */
#include "ui/views/game/arena/SituationSettleLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/DialogFrameBase.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/LayerBase.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr float kTitleBarWidth = 380;
constexpr float kTitleBelowTop = 8;
constexpr float kFadeHeight = 40;
constexpr float kAgainY = 34;

// Asked for on each tap and not kept, so a change of screen is followed. Null without an
// application or when the screen doesn't implement the interface.
std::shared_ptr<SituationSettleControllerTarget> controllerTarget() {
  AppContext* application = app();
  return application ? std::dynamic_pointer_cast<SituationSettleControllerTarget>(application->getScreen()) : nullptr;
}

}  // namespace

std::shared_ptr<SituationSettleLayer> SituationSettleLayer::create() {
  auto layer = LayerBase::create<SituationSettleLayer>();
  // Can't move into the constructor: initLayout() calls shared_from_this(), which needs a
  // shared_ptr that already owns the layer.
  layer->initLayout();
  layer->show();
  return layer;
}

SituationSettleLayer::SituationSettleLayer() {
  // The atlases are added before initLayout() makes sprites from "#" frame names.
  KitAtlas::addPlist("texture/arena_icon.plist");
  KitAtlas::addPlist("texture/table_settle.plist");
}

void SituationSettleLayer::initLayout() {
  addBlockLayer();
  root_ = addCentredRootNode(pf::Size(kWidth, kHeight));
  // The window holds the taps on it, so only taps beside it count as outside taps.
  auto window = std::make_shared<DialogFrameBase>();
  window->setContentSize(pf::Size(kWidth, kHeight));
  auto face = pf::Scale9Sprite::create("#alert_public_f_04.png", pf::Rect(30, 30, 30, 30));
  face->setPreferredSize(pf::Size(kWidth, kHeight));
  face->setAnchorPoint(pf::Vec2(0, 0));
  window->addChild(face);
  root_->addChild(window, 0);
  auto titleBar = pf::Scale9Sprite::create("#alert_title_big.png", pf::Rect(30, 20, 30, 23));
  titleBar->setPreferredSize(pf::Size(kTitleBarWidth, 63));
  titleBar->setPosition(kWidth / 2, kHeight - kTitleBelowTop);
  root_->addChild(titleBar, 1);
  // The title constants carry no "#": creating a sprite needs the prefix, while setSpriteFrame()
  // in reloadView() takes the bare name.
  titleImage_ = pf::Sprite::create(std::string("#") + kLiveTitle);
  titleImage_->setPosition(titleBar->getPosition());
  root_->addChild(titleImage_, 2);
  const float left = (kWidth - SituationGroupListView::kWidth) / 2;
  listView_ = SituationGroupListView::create();
  listView_->setPosition(left, kListBottom);
  listView_->setTarget(std::static_pointer_cast<SituationSettleLayer>(shared_from_this()));
  root_->addChild(listView_, 1);
  auto strip = pf::Sprite::create(kFadeImage);
  strip->setAnchorPoint(pf::Vec2(0, 0));
  // Stretches the picture to the list's width and to kFadeHeight; one 80 points high gets a y
  // scale of 40 / 80 = 0.5. The floor of 1 avoids dividing by a zero size.
  strip->setScaleX(SituationGroupListView::kWidth / std::max(1.0f, strip->getContentSize().width));
  strip->setScaleY(kFadeHeight / std::max(1.0f, strip->getContentSize().height));
  strip->setPosition(left, kListBottom);
  strip->setVisible(false);
  root_->addChild(strip, 2);
  fadeStrip_ = strip;
  // Column 0 is the player's own team, with its own title and a plate stretched 1.51 times. Each
  // total is centred under its list column.
  for (int column = 0; column < 4; ++column) {
    const bool mine = column == 0;
    auto total = SituationTotalGoldNode::create(mine ? "我的队伍合计" : "队伍合计", mine ? kMyTotalScale : 1);
    total->setPosition(left + SituationGroupListView::columnLeft(column) + SituationGroupListView::columnWidth(column) / 2, kTotalsY);
    root_->addChild(total, 1);
    totals_[column] = total;
  }
  initButtons();
}

void SituationSettleLayer::initButtons() {
  // The listeners hold the panel weakly: it owns the buttons and they own the listeners, so a
  // strong pointer here would be a cycle that never frees the panel.
  std::weak_ptr<SituationSettleLayer> weak = std::static_pointer_cast<SituationSettleLayer>(shared_from_this());
  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), kClosePressedScale);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setPosition(kWidth - 20, kHeight - 20);
  closeButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  root_->addChild(closeButton_, 5);
  againButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "再打一局");
  // This button can be null, so the close button is set up first and reloadView() tests the
  // pointer.
  if (!againButton_) return;
  againButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  againButton_->setPosition(kWidth / 2, kAgainY);
  againButton_->setVisible(false);
  againButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->backTeamOnClicked();
  });
  root_->addChild(againButton_, 5);
}

// {300, -50, 300, 0} gives red for the first and third, as ties share the lead. {-20, 0, -5, 0}
// gives none, since the best isn't above 0.
std::array<bool, 4> SituationSettleLayer::redTotals(const std::array<long long, 4>& totals) {
  const long long best = *std::max_element(totals.begin(), totals.end());
  std::array<bool, 4> red{};
  for (std::size_t i = 0; i < totals.size(); ++i) red[i] = best > 0 && totals[i] == best;
  return red;
}

void SituationSettleLayer::reloadView(const pf::Table& standings) {
  if (!standings.is_object() || standings.empty()) return;
  // The list reads its rows under the key "list", so they are repacked from "groupInfoArr".
  listView_->reloadView(pf::Table{{"list", TableReader::listField(standings, "groupInfoArr")}});
  fadeStrip_->setVisible(false);
  reloadTotals(standings);
  // A record without the flag counts as live, even after a final one.
  isAllDone_ = TableReader::fieldOr(standings, "isAllDone", false);
  if (againButton_) againButton_->setVisible(isAllDone_);
  setEnableOutside(!isAllDone_);
  titleImage_->setSpriteFrame(isAllDone_ ? kFinalTitle : kLiveTitle);
  closeButton_->setVisible(true);
}

void SituationSettleLayer::reloadTotals(const pf::Table& standings) {
  const pf::Table& list = TableReader::listField(standings, "settleTotlaGoldArr");
  std::array<long long, 4> totals{};
  // Missing entries count as 0 and those past the fourth are ignored: [100, 250] becomes 100, 250,
  // 0, 0, with the second red.
  for (std::size_t i = 0; i < totals.size(); ++i) totals[i] = i < list.size() ? TableReader::valueOr(list[i], 0LL) : 0;
  const auto red = redTotals(totals);
  for (std::size_t i = 0; i < totals.size(); ++i) totals_[i]->reloadView({{"gold", totals[i]}, {"isShowRedBg", red[i]}});
}

// The target is told before the panel hides, and gets the flag to tell leaving live standings from
// leaving a final result.
void SituationSettleLayer::closeOnClicked() {
  if (auto target = getAlertTarget(); auto listener = std::dynamic_pointer_cast<SituationSettleTarget>(target))
    listener->situationBackSeatOnClicked(*this, isAllDone_);
  hide(true);
}

// Doesn't hide the panel; it stays up unless the listener takes it down.
void SituationSettleLayer::backTeamOnClicked() {
  if (auto listener = std::dynamic_pointer_cast<SituationSettleTarget>(getAlertTarget())) listener->situationBackTeamOnClicked(*this);
}

void SituationSettleLayer::close(pf::Node* sender) {
  (void)sender;
  if (auto listener = std::dynamic_pointer_cast<SituationSettleTarget>(getAlertTarget())) listener->situationSettleLayerClose(*this);
  hide(true);
}

void SituationSettleLayer::clickedSituationGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) {
  if (auto target = controllerTarget()) target->clickedSituationSettleLayerGroupMemberHeadNode(cell, member);
}

void SituationSettleLayer::clickedSituationGroupOnlookers(SituationGroupCell& cell, VKButton& button) {
  // Comes before the controller lookup, so the manager hears of the tap even when the screen
  // doesn't handle it.
  if (STManager* st = gVKSTMgr()) st->stArenaSeatBtnClicked("围观");
  if (auto target = controllerTarget()) target->clickedSituationSettleLayerGroupOnlookers(cell, button);
}

void SituationSettleLayer::clickedSituationGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) {
  if (auto target = controllerTarget()) target->clickedSituationSettleLayerGroupRedEnvelope(cell, button);
}

void SituationSettleLayer::situationGroupListViewStretch(SituationGroupListView& list, bool stretched) {
  (void)list;
  fadeStrip_->setVisible(stretched);
}

}  // namespace mj
