/*
 * Shows the system messages held by the message manager in a table whose rows open to their full
 * text when touched. The manager's list is copied into dataSource_ on each reload, and the table
 * callbacks read from that copy. Once the layer has entered it listens for list, delete and award
 * answers and then asks for a fresh list. Award and delete taps are passed to the target, and the
 * list changes only when an answer arrives.
 */
#include "ui/views/message/MessageAlertLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/models/message/MessageManager.h"
#include "services/network/NetCode.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/render/Label.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {

namespace {

constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_xinxi.png";
constexpr const char* kEmptyImage = "#public_message.png";
constexpr float kSide = 20;
constexpr float kTableBottom = 24;
constexpr float kTableTop = 92;  // the frame's title band above the list

std::int64_t playerId() {
  const pf::Table& uid = VKData().value(kUid, pf::Table());
  // A uid that is missing or not stored as an integer gives 0.
  return uid.is_number_integer() ? uid.get<std::int64_t>() : 0;
}

}  // namespace

std::shared_ptr<MessageAlertLayer> MessageAlertLayer::create() {
  auto layer = LayerBase::create<MessageAlertLayer>();
  // Kept out of the constructor because it calls shared_from_this, which needs the shared_ptr to
  // exist.
  layer->initLayout();
  return layer;
}

MessageAlertLayer::MessageAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setId(AlertId::kMessageAlertLayer);
  setEnableOutside(true);
}

void MessageAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frame_ = std::make_shared<SubAlertFrameNode>(
      pf::Table{{"titleUrl", kTitleImage}, {"size", {{"width", kWidth}, {"height", kHeight}}}});
  frame_->setTarget(std::static_pointer_cast<MessageAlertLayer>(shared_from_this()));
  root->addChild(frame_, 0);

  TableViewParams table;
  // The list fills the frame between the bottom margin and the title band: a height of 600 would
  // leave 600 - 92 - 24 = 484.
  table.viewSize = pf::Size(MessageCell::getMessageWidth(), kHeight - kTableTop - kTableBottom);
  table.bottomLeftPos = pf::Vec2(kSide, kTableBottom);
  // The callbacks hold a plain `this`: the layer keeps the table, so a shared_ptr captured here
  // would form a cycle.
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_.size(); };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  table.cellSizeForTable = [this](pf::TableView& view, std::size_t index) { return cellSizeForTable(view, index); };
  table.tableCellTouched = [this](pf::TableView& view, pf::TableViewCell& cell) { tableCellTouched(view, cell); };
  tableView_ = DisplayHelpers::newTableView(table);
  root->addChild(tableView_, 1);

  emptyTip_ = std::make_shared<pf::Node>();
  // Centres the tip on the list and not on the frame. At a height of 600 the list would run from
  // 24 to 508, and its middle is 266.
  emptyTip_->setPosition(kWidth / 2, (kHeight - kTableTop + kTableBottom) / 2);
  emptyTip_->addChild(CompatDisplay::newSprite(kEmptyImage, pf::Vec2(0, 30)));
  auto tip = pf::Label::createWithSystemFont(kEmptyTip, "", 24);
  tip->setTextColor(pf::Color4B(91, 24, 5, 255));
  tip->setPosition(0, -60);
  emptyTip_->addChild(tip);
  root->addChild(emptyTip_, 2);

  // Comes last, because it uses both tableView_ and emptyTip_.
  reloadListView(false);
}

pf::TableViewCellPtr MessageAlertLayer::cellAtIndex(pf::TableView& table, std::size_t index) {
  // With no cell to reuse, or one of another type, the cast gives null and a new cell is made.
  auto cell = std::dynamic_pointer_cast<MessageCell>(table.dequeueCell());
  if (!cell) {
    cell = std::make_shared<MessageCell>();
    cell->setTarget(std::static_pointer_cast<MessageAlertLayer>(shared_from_this()));
  }
  const MessageDataPtr message = index < dataSource_.size() ? dataSource_[index] : nullptr;
  // A reused cell still carries its former row, so both the message and its open state are set
  // every time. An index past the end gives a null message, shown as collapsed.
  cell->resetData(message, message && isExpanded(message->getId()));
  return cell;
}

// Has to agree with cellAtIndex on which rows are open, or a row's content would not match its
// height.
pf::Size MessageAlertLayer::cellSizeForTable(pf::TableView&, std::size_t index) const {
  const pf::Size collapsed(MessageCell::getMessageWidth(), MessageCell::getMessageHeight());
  if (index >= dataSource_.size() || !dataSource_[index]) return collapsed;
  MessageData& message = *dataSource_[index];
  if (!isExpanded(message.getId())) return collapsed;
  // Must run before the height is read: getTextHeight is dereferenced below and measure is what
  // provides it.
  MessageCell::measure(message);
  return pf::Size(collapsed.width, *message.getTextHeight() + MessageCell::getDeltaHeight() + 10);
}

float MessageAlertLayer::getScrolled() const {
  const float view = tableView_->getContentSize().height;
  // The distance scrolled down from the first row. With a view of 400 and content of 1000, the top
  // is at y = -600 and gives 0, while y = -450 gives 150.
  return tableView_->getInnerContainerPosition().y + tableView_->getInnerContainerSize().height - view;
}

void MessageAlertLayer::reloadScrolledTo(float scrolled) {
  tableView_->reloadData();
  // Sizes are read after the reload, as the content height may have changed.
  const float view = tableView_->getContentSize().height;
  const float inner = tableView_->getInnerContainerSize().height;
  const float top = view - inner;  // the position that shows the first row at the top
  // Inverse of getScrolled, kept within the content. Scrolled 150 with content now 1200 and a view
  // of 400 gives y = -650, inside -800 to 0. If the content shrinks to 500, y would be 50 and is
  // cut to 0. For content shorter than the view top is positive, and the max keeps the upper bound
  // from falling below the lower one, which clamp requires.
  const float y = std::clamp(scrolled - inner + view, top, std::max(top, 0.0f));
  tableView_->setInnerContainerPosition(pf::Vec2(tableView_->getInnerContainerPosition().x, y));
}

void MessageAlertLayer::reloadListView(bool keepOffset) {
  auto messages = gMgr().getMessageManager();
  dataSource_ = messages->getSysDataArr();
  // Reported on every reload, including those after a delete or an award.
  messages->didShowAlert();
  emptyTip_->setVisible(dataSource_.empty());
  if (!keepOffset) {
    tableView_->reloadData();
    return;
  }
  // The argument is worked out first, so the offset comes from the old layout before reloadData
  // replaces it.
  reloadScrolledTo(getScrolled());
}

void MessageAlertLayer::tableCellTouched(pf::TableView&, pf::TableViewCell& cell) {
  auto* row = dynamic_cast<MessageCell*>(&cell);
  const MessageDataPtr message = row ? row->getData() : nullptr;
  // Only a message with a summary opens, and touching an open row does not close it again.
  if (!message || !message->getSummary() || isExpanded(message->getId())) return;
  // Stored by message id and not by index, so a row stays open when a reload shifts its position.
  expanded_.insert(message->getId());
  // The rows on screen stay where they were while the opened one grows downward.
  reloadScrolledTo(getScrolled());
}

void MessageAlertLayer::messageCellDidClickedAward(MessageCell& cell) {
  // Holds the layer through the call, in case the target removes it.
  auto keep = shared_from_this();
  if (auto target = target_.as<MessageAlertTarget>()) target->messageAlertDidClickedAward(*this, cell);
}

void MessageAlertLayer::messageCellDidClickedDelete(MessageCell& cell) {
  auto keep = shared_from_this();
  if (auto target = target_.as<MessageAlertTarget>()) target->messageAlertDidClickedDelete(*this, cell);
}

void MessageAlertLayer::close(pf::Node*) {
  auto keep = shared_from_this();
  // A target that handles closing takes over completely; hide runs here only when there is none.
  if (auto target = target_.as<MessageAlertCloseTarget>()) return target->messageAlertDidClickedClose(*this);
  hide(true);
}

void MessageAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void MessageAlertLayer::handleAwardAnswer(const BusPayload& msg) {
  // The list is refreshed even when the answer reports a failure; only the reward dialog below
  // depends on success.
  reloadListView(true);
  if (!msg.data.is_object() || msg.data.value("code", 0) != NetCode::OK) return;
  const pf::Table award = msg.data.value("data", pf::Table());
  if (!award.is_object()) return;
  // The reward dialog opens on the layer's own parent, so it is skipped when that parent is not an
  // AlertRootLayer.
  if (auto* alerts = dynamic_cast<AlertRootLayer*>(getParent())) RewardAlertOpeners(*alerts).showGainAwardAlert(award);
}

void MessageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // A new list starts without restoring the offset, while the delete and award answers keep the
  // player's place.
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadListView(false); },
         MessageManager::kResponseSystemMessageList);
  regMsg(this, [this](const std::string&, const BusPayload&) { reloadListView(true); },
         MessageManager::kDidDeleteMessageData);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { handleAwardAnswer(msg); },
         MessageManager::kResponseMessageAward);
  // Sent after the handlers are registered, so that its answer finds them in place.
  gMgr().getMessageManager()->requestSystemMessageList(playerId());
}

void MessageAlertLayer::onExitTransitionStart() {
  // Handlers go first, so no late answer reloads the list while the layer is leaving.
  unregAllMsg(this);
  // Reports the device time elapsed since stTime_, and skips the report when there is no
  // statistics manager.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration("消息", VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
