/*
 * Shows the settlement rows of the bottom seat in a dialog, with their sum below. initLayout
 * builds the frame, the empty tip, the total widgets and a one-column grid, then reloadView fills
 * them from the seat data. reloadView copies the rows into dataSource_, has the grid rebuild
 * through gridCellAtIndex and hands the same rows to resetTotalLabel. While the layer is on
 * screen, the settlement event calls reloadView again. Closing goes to the dialog's target when
 * that one handles it; otherwise the layer hides itself.
 */
#include "ui/views/game/table/RealTimeSettleLayer.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/GameModeConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManager.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/MsgManager.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr pf::Color4B kInk{64, 24, 0, 255};
constexpr pf::Color4B kTipColor{180, 106, 0, 255};
constexpr float kTotalY = 50;
constexpr float kCellWidth = 720, kCellHeight = 60, kCellMid = 30;
const pf::Rect kFrameInsets(9, 9, 1, 1);
const pf::Rect kNameBgInsets(4, 9, 1, 1);

// The anchor is the middle of the left edge, so x is where the strip begins and it grows to the
// right by size.width.
pf::Scale9SpritePtr stretched(const std::string& file, const pf::Rect& insets, const pf::Size& size, float x, float y) {
  auto image = pf::Scale9Sprite::create(file, insets);
  image->setPreferredSize(size);
  image->setAnchorPoint(pf::Vec2(0, 0.5f));
  image->setPosition(x, y);
  return image;
}

pf::LabelPtr text(const std::string& value, float size, const pf::Color4B& color) {
  auto label = pf::Label::createWithSystemFont(value, "", size);
  label->setTextColor(color);
  return label;
}

// The currency icon at half size followed by the amount: "+" and green when 0 or more, red with
// its minus sign when negative.
std::string amountMarkup(const std::string& icon, long long amount) {
  const bool gain = amount >= 0;
  return "<img src='" + icon + "' visible=true scale=0.5 /><div fontcolor='" + (gain ? "#1f6627" : "#ff0000") + "'>" +
         (gain ? "+" : "") + std::to_string(amount) + "</div>";
}

}  // namespace

// initLayout cannot move into the constructor: it calls shared_from_this, which works only once a
// shared_ptr owns the layer.
std::shared_ptr<RealTimeSettleLayer> RealTimeSettleLayer::create(const pf::Table& params) {
  auto layer = std::make_shared<RealTimeSettleLayer>(params);
  layer->initLayout();
  return layer;
}

void RealTimeSettleLayer::registerView() {
  AlertViewRegistry::registerView("RealTimeSettleLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

RealTimeSettleLayer::RealTimeSettleLayer(const pf::Table& params) : AlertLayerBase(params) {
  // Here the mode is used only to pick the currency icon; a missing parameter gives 0.
  modeType_ = params.value("modeType", 0);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

// The message handler captures a raw this, so it must be gone before the layer is, even if no exit
// transition ran.
RealTimeSettleLayer::~RealTimeSettleLayer() { unregAllMsg(this); }

void RealTimeSettleLayer::initLayout() {
  KitAtlas::addPlist("res/texture/alert.plist");
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  root->setPositionY(root->getPositionY() + kRaise);
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);

  nilTip_ = text(kNilTip, 25, kTipColor);
  nilTip_->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(nilTip_, 1);

  // This strip covers x 180 to 290 and the caption ends at 269 inside it; the amount's strip
  // covers 366 to 542 and the amount ends at 514. Both texts are anchored at their right edge, so
  // a longer amount grows to the left.
  totalbg_ = stretched("res/image/alert/alert_frame_15.png", kFrameInsets, pf::Size(110, 38), 180, kTotalY);
  totalCountbg_ = stretched("res/image/alert/alert_frame_10.png", kFrameInsets, pf::Size(176, 38), 366, kTotalY);
  totablLabel_ = text("合计", 30, kInk);
  totablLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
  totablLabel_->setPosition(269, kTotalY);
  totalCount_ = RichLabel::create(pf::Table{{"fontSize", 30}});
  totalCount_->setAnchorPoint(pf::Vec2(1, 0.5f));
  totalCount_->setPosition(514, kTotalY);
  for (const pf::NodePtr& node : {pf::NodePtr(totalbg_), pf::NodePtr(totalCountbg_), pf::NodePtr(totablLabel_),
                                  pf::NodePtr(totalCount_)}) {
    root->addChild(node, 1);
  }

  gridViewLayer_ = std::make_shared<GridViewLayer>();
  gridViewLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  gridViewLayer_->setColumn(1);
  gridViewLayer_->setCellSize(pf::Size(kCellWidth, kCellHeight));
  gridViewLayer_->setCellPaddingSize(pf::Size(0, 0));
  gridViewLayer_->setViewPaddingRect(pf::Rect(0, 0, 0, 0));
  gridViewLayer_->setIsFillTopDown(true);
  gridViewLayer_->setIsFillLeftRight(true);
  gridViewLayer_->setOnceUpdateCellCount(-1);
  // A height of 300 shows five rows of 60 at once; placed at y 100, the grid ends at 400 and stays
  // clear of the total line at 50.
  gridViewLayer_->setSize(pf::Size(kCellWidth, 300));
  gridViewLayer_->setAnchorPoint(pf::Vec2(0.5f, 0));
  gridViewLayer_->setPosition(kWidth / 2, 100);
  root->addChild(gridViewLayer_, 1);
  // Must follow the creation of the frame, tip, totals and grid, since it writes to them all.
  reloadView();
  // Opens as every dialog does: the body pops in over the dimming shade.
  show();
}

void RealTimeSettleLayer::onEnterTransitionDidFinish() {
  AlertLayerBase::onEnterTransitionDidFinish();
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadView(); }, EVENT_ON_REAL_TIME_SETTLE);
}

void RealTimeSettleLayer::onExitTransitionDidStart() {
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionDidStart();
}

void RealTimeSettleLayer::reloadView() {
  // The rows stay empty when the seat data is of another kind or nobody sits at the bottom; the
  // view then shows the tip and its default title.
  Rows rows;
  std::string title = kTitle;
  const auto round = std::dynamic_pointer_cast<SiChuanSeatData>(gMgr().getSeatManager()->getSeatData());
  if (round) {
    if (const auto uid = round->getUidWithDirection(kBottomIndex)) {
      rows = round->getRealTimeSettleListWithUid(*uid);
      const auto player = round->getPlayerDataWithUid(*uid);
      // The bottom seat may belong to somebody other than the own player; the title then carries
      // that player's nickname.
      if (player && *uid != round->getSelfUid()) title = player->getNickname() + "的结算信息";
    }
  }
  frameNode_->setTitle(title);
  dataSource_ = rows;
  const int count = static_cast<int>(dataSource_.size());
  gridViewLayer_->setCellNumber(count);
  gridViewLayer_->setDefaultScrollIndex(count);
  gridViewLayer_->reloadView(count, false);
  resetTotalLabel(dataSource_.size(), dataSource_);
}

// count only decides between the tip and the total line; the sum is taken over rows. A null row
// counts as 0: 200, null and -50 give 150, shown as "+150".
void RealTimeSettleLayer::resetTotalLabel(std::size_t count, const Rows& rows) {
  const bool empty = count == 0;
  nilTip_->setVisible(empty);
  for (const pf::NodePtr& node : {pf::NodePtr(totalbg_), pf::NodePtr(totalCountbg_), pf::NodePtr(totablLabel_),
                                  pf::NodePtr(totalCount_)}) {
    node->setVisible(!empty);
  }
  if (empty) return;
  long long total = 0;
  for (const auto& row : rows) total += row ? row->getDeltaGold() : 0;
  totalCount_->setString(amountMarkup(getSourceType(), total));
}

pf::NodePtr RealTimeSettleLayer::gridCellAtIndex(GridViewLayer& /*grid*/, int index) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(kCellWidth, kCellHeight));
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // index is 1-based: with three rows, 1 to 3 map to dataSource_[0] to [2], while 0, 4 or a null
  // row give an empty cell of the normal size.
  if (index < 1 || index > static_cast<int>(dataSource_.size()) || !dataSource_[index - 1]) return cell;
  const auto& row = dataSource_[index - 1];
  cell->addChild(stretched("res/image/alert/alert_frame_14.png", kNameBgInsets, pf::Size(262, 38), 0, kCellMid));
  cell->addChild(stretched("res/image/alert/alert_frame_10.png", kFrameInsets, pf::Size(459, 38), 262, kCellMid));
  auto name = text(row->getPointName(), 23, kInk);
  name->setPosition(130, kCellMid);
  cell->addChild(name, 1);
  // 32 bytes are enough: an int takes at most 11 characters, the suffix 3 bytes in UTF-8 and the
  // terminator 1.
  char multiple[32];
  std::snprintf(multiple, sizeof multiple, "%d倍", row->getAllPoint());
  auto point = text(multiple, 23, kInk);
  point->setAnchorPoint(pf::Vec2(0, 0.5f));
  point->setPosition(280, kCellMid);
  cell->addChild(point, 1);
  for (float x : {340.f, 520.f}) {
    auto separator = pf::Sprite::create("#public_gk.png");
    separator->setAnchorPoint(pf::Vec2(0, 0.5f));
    separator->setPosition(x, kCellMid);
    cell->addChild(separator, 1);
  }
  auto gold = RichLabel::create(pf::Table{{"fontSize", 20}});
  gold->setString(amountMarkup(getSourceType(), row->getDeltaGold()));
  gold->setAnchorPoint(pf::Vec2(0, 0.5f));
  gold->setPosition(380, kCellMid);
  cell->addChild(gold, 1);
  auto from = text(row->getFromName(), 20, kInk);
  from->setPosition(616, kCellMid);
  cell->addChild(from, 1);
  return cell;
}

std::string RealTimeSettleLayer::getSourceType() const {
  return modeType_ == kGameSingleMode ? "image/icon/icon_middle_jindou.png" : "image/icon/icon_middle_gold.png";
}

void RealTimeSettleLayer::close(pf::Node* /*sender*/) {
  // The early return leaves the layer open until the target acts, so an implementer has to hide it
  // itself.
  if (auto target = getAlertTarget()) {
    if (auto closer = std::dynamic_pointer_cast<RealTimeSettleCloseTarget>(target)) {
      closer->onRealTimeSettleClose(*this);
      return;
    }
  }
  hide(true);
}

void RealTimeSettleLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { close(); }

}  // namespace mj
