/*
 * Shows the room's players in a side panel and reports row taps and close requests to its target.
 * The constructor settles the size, then initLayout builds the catcher, frame, header, table and
 * tab from it. The table's callbacks read the data source when asked, so a caller sets the players
 * first and then calls reloadListView. The tab and the catcher both end in closeOnClicked, which
 * only tells the target; the panel leaves when hide is called, and from then on further taps are
 * ignored.
 */
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/LayerBase.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/private_layers.plist";
constexpr float kTitleBelowTop = 34;
constexpr float kFirstLineBelowTop = 78;
constexpr float kLineGap = 32;
// The third header line sits 78 + 2 * 32 = 142 below the top, which leaves 38 down to the rows.
constexpr float kRowsBelowTop = 180;
constexpr float kTitleFontSize = 28;
constexpr float kTabPressedScale = 1.06f;

pf::LabelPtr headerLabel(const std::string& text, float size, pf::Node& parent, float x, float y) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(x, y);
  parent.addChild(label, 1);
  return label;
}

}  // namespace

PrivateRoomPlayerInfoListViewPtr PrivateRoomPlayerInfoListView::create(const pf::Table& params) {
  auto list = NodeBase::create<PrivateRoomPlayerInfoListView>(params);
  list->initLayout(params);
  return list;
}

PrivateRoomPlayerInfoListView::PrivateRoomPlayerInfoListView(const pf::Table& params) : NodeBase(params) {
  // The atlas is added here, before initLayout asks for the panel's images.
  KitAtlas::addPlist(kAtlas);
  const pf::Table& size = pf::TableReader::field(params, "size");
  const auto width = pf::TableReader::fieldAs<float>(size, "width");
  const auto height = pf::TableReader::fieldAs<float>(size, "height");
  // Both measures must be given: a width alone still yields the default 360 by 640. The test is
  // for presence, so a given 0 is taken as it is.
  size_ = width && height ? pf::Size(*width, *height) : kDefaultSize;
  setContentSize(size_);
}

void PrivateRoomPlayerInfoListView::initLayout(const pf::Table& params) {
  // Needs the shared pointer made in create, which is why the layout is not done in the
  // constructor.
  auto self = std::static_pointer_cast<PrivateRoomPlayerInfoListView>(shared_from_this());
  // An invisible catcher under the panel: a tap anywhere outside it closes the list.
  catcher_ = LayerBase::create<BlockLayer>();
  catcher_->setTarget(self);
  addChild(catcher_, -1);

  auto frame = pf::Scale9Sprite::create("#private_layers_list_bg.png", pf::Rect(16, 16, 16, 16));
  frame->setAnchorPoint(pf::Vec2(0, 0));
  frame->setContentSize(size_);
  // Keeps taps on the panel itself from reaching the catcher beneath, which would close the list.
  NodeHelpers::setBlock(*frame, true);
  addChild(frame, 0);
  addHeader(params);

  const float rowWidth = PrivateCardFriendCell::kSize.width;
  TableViewParams table;
  // At the default height of 640 the rows get 640 - 180 - 12 = 448; the next line centres them
  // across the panel.
  table.viewSize = pf::Size(rowWidth, size_.height - kRowsBelowTop - kPadding);
  table.bottomLeftPos = pf::Vec2((size_.width - rowWidth) / 2, kPadding);
  table.cellSize = PrivateCardFriendCell::kSize;
  table.numberOfCellsInTableView = [this](pf::TableView&) { return dataSource_.size(); };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  table.tableCellTouched = [this](pf::TableView&, pf::TableViewCell& cell) { rowTouched(cell); };
  tableView_ = DisplayHelpers::newTableView(table);
  addChild(tableView_, 1);

  closeButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#private_layers_list_tab.png"), kTabPressedScale);
  closeButton_->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Anchored at its left edge, the tab sticks out of the panel's right side and overlaps it by 2.
  closeButton_->setPosition(size_.width - 2, size_.height / 2);
  closeButton_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  addChild(closeButton_, 2);
}

void PrivateRoomPlayerInfoListView::addHeader(const pf::Table& params) {
  auto title = headerLabel(kTitle, kTitleFontSize, *this, 0, size_.height - kTitleBelowTop);
  // headerLabel anchors at the left middle for the lines below, so the title is anchored and
  // placed again to centre it.
  title->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title->setPosition(size_.width / 2, size_.height - kTitleBelowTop);
  title->setTextColor(pf::Color4B(255, 214, 96, 255));
  const auto roomId = pf::TableReader::fieldAs<long long>(params, "roomId");
  const auto count = pf::TableReader::fieldAs<int>(params, "playerCount");
  const std::string round = pf::TableReader::fieldOr(params, "roundStr", "");
  const float y = size_.height - kFirstLineBelowTop;
  // A missing room number leaves the text after the colon empty, while a missing player count
  // shows as 0.
  roomLabel_ = headerLabel("当前房间：" + (roomId ? std::to_string(*roomId) : std::string()), kLineFontSize, *this,
                           2 * kPadding, y);
  roundLabel_ = headerLabel("当前牌局：" + round, kLineFontSize, *this, 2 * kPadding, y - kLineGap);
  countLabel_ = headerLabel("房间人数：" + (count ? std::to_string(*count) : std::string("0")), kLineFontSize, *this,
                            2 * kPadding, y - 2 * kLineGap);
}

void PrivateRoomPlayerInfoListView::onEnter() {
  NodeBase::onEnter();
  // The catcher covers the whole screen wherever the overlay put the list.
  catcher_->setPosition(convertToNodeSpace(pf::Vec2(0, 0)));
}

pf::TableViewCellPtr PrivateRoomPlayerInfoListView::cellAtIndex(pf::TableView& table, std::size_t index) {
  auto cell = std::dynamic_pointer_cast<PrivateCardFriendCell>(table.dequeueCell());
  if (!cell) cell = std::make_shared<PrivateCardFriendCell>();
  // A reused cell may still carry an old highlight, so it is set on every request and is on only
  // for the cell held as selected.
  cell->setSelectBgVisible(cell == selectedCell_);
  // The players may have been replaced by a shorter list since the last reload, so the index is
  // checked first.
  if (index < dataSource_.size()) cell->resetData(dataSource_[index]);
  return cell;
}

void PrivateRoomPlayerInfoListView::reloadListView() {
  // The highlight is cleared before the reload because the cell object may be reused; afterwards
  // no row is selected.
  if (selectedCell_) selectedCell_->setSelectBgVisible(false);
  selectedCell_.reset();
  tableView_->reloadData();
}

void PrivateRoomPlayerInfoListView::rowTouched(pf::TableViewCell& touched) {
  auto* cell = dynamic_cast<PrivateCardFriendCell*>(&touched);
  if (!cell || hiding_) return;
  // The target may remove the list while handling the tap, so this reference keeps it alive until
  // the method returns.
  auto keep = shared_from_this();
  if (selectedCell_ && selectedCell_.get() != cell) selectedCell_->setSelectBgVisible(false);
  cell->setSelectBgVisible(true);
  selectedCell_ = std::static_pointer_cast<PrivateCardFriendCell>(cell->shared_from_this());
  // Told last, so the target already finds the new cell in getSelectedCell. Touching the selected
  // row again reports it again.
  if (auto target = target_.as<PrivateRoomPlayerInfoListViewTarget>()) target->headNodeOnClicked(*cell);
}

void PrivateRoomPlayerInfoListView::closeOnClicked() {
  if (hiding_) return;
  auto keep = shared_from_this();
  if (auto target = target_.as<PrivateRoomPlayerInfoListViewTarget>()) target->roomPlayerInfoOnClickedClose(*this);
}

void PrivateRoomPlayerInfoListView::blockLayerDidClicked(BlockLayer&) { closeOnClicked(); }

void PrivateRoomPlayerInfoListView::hide() {
  if (hiding_) return;
  // Set at once, so taps during the 0.1 s fade do nothing and a second hide starts no second
  // removal.
  hiding_ = true;
  auto keep = shared_from_this();
  catcher_->runAction(pf::FadeOut::create(kCloseTime));
  // Waits as long as the fade takes, so the list is not removed halfway through it.
  NodeHelpers::performWithDelay(*this, [this] { removeFromParent(); }, kCloseTime);
}

}  // namespace mj
