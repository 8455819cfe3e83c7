/*
 * Turns a {rid, game} table into a standings dialog. The constructor only reads the data into
 * fields; create() then runs initLayout(), which stacks a header, a scrolling round table and a
 * totals band in one container. All three bands take their column positions from
 * CurrentRecordCell, so heads, round amounts and totals line up. The game is read once, and the
 * table callbacks later draw their rows from rounds_.
 */
#include "ui/views/private/CurrentRecordAlertLayer.h"

#include "services/configs/AlertIdConfig.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/CurrentRecordCell.h"
#include "ui/views/private/PrivateCellButton.h"
#include "ui/views/private/RecordSummary.h"
#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr float kWidth = CurrentRecordCell::kWidth;
constexpr float kRowsHeight = CurrentRecordCell::kHeight * CurrentRecordAlertLayer::kVisibleRows;
// 150 + 5 * 48 + 50 = 440 high, with a width of 200 + 4 * 165 = 860.
constexpr float kHeight = CurrentRecordAlertLayer::kHeaderHeight + kRowsHeight + CurrentRecordAlertLayer::kTotalHeight;
constexpr float kHeadScale = 0.8f;
constexpr float kNameSize = 20;
const pf::Color4B kTextColor{255, 236, 200, 255};
const pf::Color4B kLineColor{255, 255, 255, 40};

pf::LabelPtr textLabel(const std::string& text, float size, float x, float y) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setTextColor(kTextColor);
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(x, y);
  return label;
}

pf::Scale9SpritePtr panel(const pf::Rect& rect) {
  auto picture = pf::Scale9Sprite::create("#private_panel_bg.png");
  // Anchored at the bottom-left corner, so the rect's origin can serve as the position unchanged.
  picture->setAnchorPoint(pf::Vec2(0, 0));
  picture->setPreferredSize(rect.size);
  picture->setPosition(rect.origin);
  return picture;
}

// The separators of the four place columns over a band of the dialog.
void addSeparators(pf::Node& parent, float bottom, float height) {
  for (std::size_t place = 0; place < 4; ++place) {
    auto line = pf::LayerColor::create(kLineColor, 1, height);
    // The lines mark the left edge of each place column: x = 200, 365, 530 and 695.
    line->setPosition(CurrentRecordCell::kFirstColumn + CurrentRecordCell::kPlaceColumn * place, bottom);
    parent.addChild(line, 1);
  }
}

}  // namespace

CurrentRecordAlertLayerPtr CurrentRecordAlertLayer::create(const pf::Table& values) {
  auto layer = LayerBase::create<CurrentRecordAlertLayer>(values);
  // The layout passes shared_from_this() to the frame, which needs a shared_ptr that already owns
  // the layer, so it cannot run in the constructor.
  layer->initLayout();
  return layer;
}

void CurrentRecordAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

CurrentRecordAlertLayer::CurrentRecordAlertLayer(const pf::Table& values) : AlertLayerBase(values) {
  setId(AlertId::kPrivateCurrentRecordAlertLayer);
  setEnableOutside(true);
  rid_ = RecordSummary::fieldText(values, "rid", "0");
  readGame(pf::TableReader::field(values, "game"));
}

void CurrentRecordAlertLayer::readGame(const pf::Table& game) {
  // A game that is not an object leaves the field defaults: the dialog still opens, with no rows,
  // "-" as the round count, hidden dates and totals of 0.
  if (!game.is_object()) return;
  const std::string roundNum = RecordSummary::fieldText(game, "roundNum", "");
  // An empty text leaves roundNum_ unset, which the header shows as "-".
  if (!roundNum.empty()) roundNum_ = roundNum;
  startTime_ = pf::TableReader::fieldOr<std::int64_t>(game, "time", 0);
  const pf::Table& rounds = pf::TableReader::field(game, "roundList");
  // Returning here keeps endTime_ at 0, which hides the end date. It also guarantees that
  // rounds_.back() below has an element.
  if (!rounds.is_array() || rounds.empty()) return;
  rounds_.assign(rounds.begin(), rounds.end());
  const RecordSummary summary = RecordSummary::of(game);
  for (std::size_t place = 0; place < RecordSummary::kPlaces; ++place) {
    players_[place] = summary.places[place].player;
    totalGold_[place] = summary.places[place].total;
  }
  // The end date comes from the last list entry. Nothing here sorts the rounds or compares their
  // times, so the order of roundList matters.
  endTime_ = pf::TableReader::fieldOr<std::int64_t>(rounds_.back(), "time", 0);
}

void CurrentRecordAlertLayer::initLayout() {
  KitAtlas::addPlist(PrivateCellButton::kAtlas);
  addBlockLayer(kAlertBgColor);
  frame_ = std::make_shared<PrivateFrameNode>(
      pf::Table{{"title", kTitle}, {"showCloseNode", true}, {"containerSize", {{"width", kWidth}, {"height", kHeight}}}});
  // The frame reports a tap on its close button to this target, which is how
  // frameNodeDidClickedClose() is reached.
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  auto root = addCentredRootNode(frame_->getContentSize());
  root->addChild(frame_, 0);

  auto container = pf::Node::create();
  // Shifts the content inside the frame's margin, so that children can use coordinates from 0 to
  // kWidth and kHeight.
  container->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  container->setContentSize(pf::Size(kWidth, kHeight));
  frame_->addChild(container, 5);
  buildHeader(*container, kHeight);

  // The rows' light texts and their yellow and light-blue amounts are written for the dark panel the
  // header and the totals stand on: the list has one too.
  container->addChild(panel(pf::Rect(0, kTotalHeight, kWidth, kRowsHeight)), 0);
  TableViewParams table;
  table.viewSize = pf::Size(kWidth, kRowsHeight);
  // The list sits directly on the totals band: totals cover y 0 to 50, the list 50 to 290 and the
  // header 290 to 440.
  table.bottomLeftPos = pf::Vec2(0, kTotalHeight);
  table.cellSize = pf::Size(kWidth, CurrentRecordCell::kHeight);
  // Both callbacks use a bare this, so the table must not ask for rows once the layer is gone.
  table.numberOfCellsInTableView = [this](pf::TableView&) { return rounds_.size(); };
  table.tableCellAtIndex = [this](pf::TableView& view, std::size_t index) { return cellAtIndex(view, index); };
  tableView_ = DisplayHelpers::newTableView(table);
  container->addChild(tableView_, 1);
  tableView_->reloadData();

  buildTotals(*container);
}

void CurrentRecordAlertLayer::buildHeader(pf::Node& container, float top) {
  const float bottom = top - kHeaderHeight;
  container.addChild(panel(pf::Rect(0, bottom, kWidth, kHeaderHeight)), 0);
  addSeparators(container, bottom, kHeaderHeight);
  const float left = CurrentRecordCell::kFirstColumn / 2;
  roomLabel_ = textLabel("房间:" + rid_, 22, left, top - 28);
  roundNumLabel_ = textLabel("局数:" + roundNum_.value_or("-"), 22, left, top - 58);
  startLabel_ = textLabel(RecordSummary::dayText(startTime_) + "至", 18, left, top - 92);
  // A time of 0 counts as absent. The label is created all the same and only hidden, so the getter
  // returns a label in either case.
  startLabel_->setVisible(startTime_ > 0);
  endLabel_ = textLabel(RecordSummary::dayText(endTime_), 18, left, top - 118);
  endLabel_->setVisible(endTime_ > 0);
  for (const auto& label : {roomLabel_, roundNumLabel_, startLabel_, endLabel_}) container.addChild(label, 2);

  // Head and name nodes are made for all four places before the player record is checked. A place
  // without a record keeps a bare head and an empty name, and getHead() and getNameLabel() still
  // return nodes.
  for (std::size_t place = 0; place < heads_.size(); ++place) {
    const float x = CurrentRecordCell::placeCentre(place);
    auto head = CardFriendHeadNode::create();
    head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    head->setScale(kHeadScale);
    head->setPosition(x, top - 60);
    head->setEnabled(false);
    container.addChild(head, 2);
    heads_[place] = head;
    names_[place] = textLabel("", kNameSize, x, top - 126);
    container.addChild(names_[place], 2);
    const pf::Table& player = players_[place];
    if (!player.is_object()) continue;
    head->setUid(pf::TableReader::fieldOr<std::int64_t>(player, "uid", 0));
    head->setSex(pf::TableReader::fieldOr<int>(player, "sex", 0));
    const std::string icon = pf::TableReader::fieldOr(player, "icon", "");
    // An empty icon is passed on as nullopt instead of a URL built from an empty name.
    head->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(NetHeadImageUrl(icon)));
    head->showImageView(true);
    // The name gets 165 - 16 = 149 as its width, which leaves 8 on each side of the centred label
    // within its column.
    names_[place]->setString(getNicknameLabelString(static_cast<int>(CurrentRecordCell::kPlaceColumn - 16),
                                                    pf::TableReader::fieldOr(player, "nickname", ""),
                                                    static_cast<int>(kNameSize)));
  }
}

void CurrentRecordAlertLayer::buildTotals(pf::Node& container) {
  container.addChild(panel(pf::Rect(0, 0, kWidth, kTotalHeight)), 0);
  addSeparators(container, 0, kTotalHeight);
  container.addChild(textLabel("总计", 24, CurrentRecordCell::kFirstColumn / 2, kTotalHeight / 2), 2);
  for (std::size_t place = 0; place < totals_.size(); ++place) {
    totals_[place] = RecordAmountNode::create(24);
    // A place without a total shows 0 here, whereas a round row hides the amount of a place it
    // lacks.
    totals_[place]->setAmount(totalGold_[place].value_or(0));
    totals_[place]->setPosition(CurrentRecordCell::placeCentre(place), kTotalHeight / 2);
    container.addChild(totals_[place], 2);
  }
}

pf::TableViewCellPtr CurrentRecordAlertLayer::cellAtIndex(pf::TableView& table, std::size_t index) {
  // With no spare cell to reuse the cast gives null and a new cell is made. A reused cell still
  // shows its former round until resetData() overwrites it.
  auto cell = std::dynamic_pointer_cast<CurrentRecordCell>(table.dequeueCell());
  if (!cell) cell = std::make_shared<CurrentRecordCell>();
  if (index < rounds_.size()) cell->resetData(rounds_[index]);
  return cell;
}

void CurrentRecordAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
