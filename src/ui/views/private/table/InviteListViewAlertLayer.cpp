/*
 * Builds the invite dialog and keeps it in one of two states: a table of friend rows, or a tip
 * with share buttons. The layout must exist before the first reloadListView, which is why create
 * runs initLayout first and shows the dialog last. A refill swaps dataSource_ and reloads the
 * table, which then asks back here for the row count, size and cells. Taps on rows and share
 * buttons go on to the target, which is looked up afresh at each tap.
 */
#include "ui/views/private/table/InviteListViewAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kTipFontSize = 26;
constexpr float kTipLineGap = 40;
constexpr float kTipAboveMiddle = 70;
constexpr float kShareBelowMiddle = 60;
constexpr float kShareGap = 110;  // from the middle to each of two buttons
constexpr float kShareWidth = 180;
constexpr pf::Color4B kTipColor{90, 50, 20, 255};

// Holds the one pair for the whole program, first QQ and then WeChat. Empty means not read yet,
// which is not the same as both switches being off.
std::optional<std::pair<bool, bool>>& readSwitches() {
  static std::optional<std::pair<bool, bool>> switches;
  return switches;
}

pf::LabelPtr tipLine(const char* text, float y) {
  auto line = pf::Label::createWithSystemFont(text, "", kTipFontSize);
  line->setTextColor(kTipColor);
  line->setPosition(InviteListViewAlertLayer::kListWidth / 2, y);
  return line;
}

}  // namespace

std::pair<bool, bool> InviteListViewAlertLayer::shareSwitches() {
  auto& switches = readSwitches();
  if (!switches) {
    auto params = gMgr().getOnlineParamManager();
    switches = std::make_pair(params->getBoolValueWithVersionCode(kConfigShareOpenQQ),
                              params->getBoolValueWithVersionCode(kConfigShareOpenWX));
  }
  return *switches;
}

// The next shareSwitches call reads the parameters again. Share buttons already built in an open
// dialog stay as they are.
void InviteListViewAlertLayer::resetShareSwitches() { readSwitches().reset(); }

InviteListViewAlertLayerPtr InviteListViewAlertLayer::create(const std::optional<Players>& cardFriendList,
                                                             int direction) {
  auto layer = LayerBase::create<InviteListViewAlertLayer>();
  layer->setDirection(direction);
  layer->initLayout();
  layer->reloadListView(cardFriendList);
  layer->show(true);
  return layer;
}

void InviteListViewAlertLayer::registerView() {
  AlertViewRegistry::registerView("InviteListViewAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    const auto list = DataBase::createDataArrWithList<PrivatePlayerData>(pf::TableReader::field(args.params, "cardFriendList"));
    return create(list, pf::TableReader::fieldOr(args.params, "direction", 0));
  });
}

InviteListViewAlertLayer::InviteListViewAlertLayer() {
  setId(AlertId::kPrivateInviteList);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void InviteListViewAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  frameNode_ = std::make_shared<FrameNode>(pf::Table{
      {"title", kTitle}, {"showCloseNode", true}, {"containerSize", {{"width", kListWidth}, {"height", kListHeight}}}});
  auto root = addCentredRootNode(frameNode_->getContentSize());
  // shared_from_this needs a dialog that a shared pointer already owns, so this layout can't move
  // into the constructor.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);

  listRoot_ = pf::Node::create();
  listRoot_->setContentSize(pf::Size(kListWidth, kListHeight));
  listRoot_->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  root->addChild(listRoot_, 1);
  tableView_ = pf::TableView::create(this, pf::Size(kListWidth, kListHeight));
  tableView_->setDirection(pf::ScrollDirection::Vertical);
  tableView_->setVerticalFillOrder(pf::VerticalFillOrder::TopDown);
  listRoot_->addChild(tableView_, 0);
}

void InviteListViewAlertLayer::reloadListView(const std::optional<Players>& cardFriendList) {
  const bool empty = !cardFriendList || cardFriendList->empty();
  showEmptyState(empty);
  // The new data must be in place before the reload, which asks numberOfCellsInTableView for the
  // count. An empty list is reloaded too, so the old rows go away behind the tip.
  dataSource_ = empty ? Players{} : *cardFriendList;
  // Rows are filled afresh, so every row shows its new friend unlocked.
  tableView_->reloadData();
}

void InviteListViewAlertLayer::showEmptyState(bool empty) {
  // The empty state is built at the first empty list and afterwards only shown or hidden. A dialog
  // that has never been empty has no tip, so there is nothing to hide.
  if (empty && !tipNode_) makeEmptyState();
  if (!tipNode_) return;
  tipNode_->setVisible(empty);
  for (const VKButtonPtr& button : {qqButton_, wxButton_}) {
    // A button is null when its switch was off.
    if (button) button->setVisible(empty);
  }
}

void InviteListViewAlertLayer::makeEmptyState() {
  const float middle = kListHeight / 2;
  tipNode_ = pf::Node::create();
  // With a middle of 210 the two lines sit at 300 and 260, and the share buttons at 150.
  tipNode_->addChild(tipLine(kTipFirstLine, middle + kTipAboveMiddle + kTipLineGap / 2));
  tipNode_->addChild(tipLine(kTipSecondLine, middle + kTipAboveMiddle - kTipLineGap / 2));
  listRoot_->addChild(tipNode_, 1);
  const auto [qq, wx] = shareSwitches();
  const float centre = kListWidth / 2;
  const bool both = qq && wx;
  // The list is 600 wide, so two buttons centre on 190 and 410; at 180 wide each they leave 40
  // between them. A single button centres on 300.
  if (qq) qqButton_ = addShareButton(kQQText, both ? centre - kShareGap : centre, true);
  if (wx) wxButton_ = addShareButton(kWXText, both ? centre + kShareGap : centre, false);
}

VKButtonPtr InviteListViewAlertLayer::addShareButton(const char* text, float x, bool qq) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(kNewGreenButton, text, kShareWidth);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(x, kListHeight / 2 - kShareBelowMiddle);
  button->setClickedListener([this, qq](VKButton&, bool) {
    auto target = listTarget();
    if (!target) return;
    if (qq) target->privateTableQQShareClicked(*this);
    else target->privateTableWXShareClicked(*this);
  });
  listRoot_->addChild(button, 2);
  return button;
}

std::shared_ptr<InviteListViewTarget> InviteListViewAlertLayer::listTarget() const {
  return target_.as<InviteListViewTarget>();
}

void InviteListViewAlertLayer::invitedOnClicked(InviteListViewCell& row) {
  if (auto target = listTarget()) target->inviteListViewInvitedOnClicked(*this, row);
}

void InviteListViewAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(false); }

std::size_t InviteListViewAlertLayer::numberOfCellsInTableView(pf::TableView&) { return dataSource_.size(); }

pf::Size InviteListViewAlertLayer::cellSizeForTable(pf::TableView&) {
  // The gap belongs to the cell: 100 + 8 makes 108 per row, so the 420 high list shows not quite
  // four rows at once.
  return pf::Size(InviteListViewCell::kWidth, InviteListViewCell::kHeight + kRowGap);
}

pf::TableViewCellPtr InviteListViewAlertLayer::tableCellAtIndex(pf::TableView& table, std::size_t idx) {
  // A reused row keeps its target and only gets new data; resetData also drops the lock left from
  // its earlier friend.
  auto cell = std::dynamic_pointer_cast<InviteListViewCell>(table.dequeueCell());
  if (!cell) {
    cell = InviteListViewCell::create();
    cell->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  }
  if (idx < dataSource_.size()) cell->resetData(dataSource_[idx]);
  return cell;
}

}  // namespace mj
