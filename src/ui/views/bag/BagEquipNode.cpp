/*
 * Builds the equipment panel at a fixed size, then fills it from the bag. The constructor creates
 * the frame, the clipped preview, the slots and the charm line, and reloadData dresses them; it
 * can be called again whenever the worn items change. The slot map, keyed by part id, drives that
 * refill: one pass over it updates the cells and gathers the hand skin, the adornments and the
 * charm total. Taps from all slots meet in cellOnClicked, which passes them to the target.
 */
#include "ui/views/bag/BagEquipNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/MjConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ItemIconBase.h"
#include "ui/views/bag/BagViewTargets.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {
namespace {

constexpr float kSideX = 62;
constexpr float kTopSlotBelowTop = 62;
// Distances of the column rows are taken from the panel's top: 180, 298 and 416 for rows 1 to 3.
constexpr float kFirstRowBelowTop = 180;
constexpr float kRowStep = 118;
constexpr float kCharmY = 34;
constexpr float kCharmPadding = 40;
constexpr float kCharmHeight = 40;
constexpr float kInnerSide = 118;
constexpr float kInnerTop = 118;
constexpr float kInnerBottom = 64;
constexpr float kCornerCut = 10;
constexpr float kTileScale = 0.5f;
constexpr float kHandScale = 0.62f;

// The hand skin stands at the top centre; the other six slots in two columns below it.
struct SlotPlace {
  int partId;
  int column;  // -1 left, 0 centre, 1 right
  int row;     // 0 the top slot, 1..3 the column rows
};
// Each part id appears once, since it becomes the key of the slot map; a repeated id would replace
// the earlier cell there.
constexpr SlotPlace kSlots[] = {{kHandPartId, 0, 0},    {kJiezhiPartId, -1, 1}, {kWenshenPartId, 1, 1},
                                {kDeskPartId, -1, 2},   {kCardPartId, 1, 2},    {kMiji1PartId, -1, 3},
                                {kMiji2PartId, 1, 3}};

}  // namespace

BagEquipNode::BagEquipNode(const pf::Size& size) {
  // The size comes first because the frame, the inner area, the slots and the charm line are all
  // laid out from it. reloadData comes last because it uses the nodes the add calls create.
  setContentSize(size);
  addFrame();
  addPreview();
  addSlots();
  addCharmLine();
  reloadData();
}

std::string BagEquipNode::charmText(int total) { return "装备魅力" + std::to_string(total); }

pf::Rect BagEquipNode::innerArea() const {
  const pf::Size size = getContentSize();
  // The side margin counts twice, top and bottom once each: a 600 by 560 panel leaves 364 by 378,
  // starting at (118, 64). The panel must be larger than these margins.
  return {kInnerSide, kInnerBottom, size.width - 2 * kInnerSide, size.height - kInnerTop - kInnerBottom};
}

void BagEquipNode::addFrame() {
  const pf::Size size = getContentSize();
  auto frame = pf::Scale9Sprite::create(kFrameImage, pf::Rect(30, 30, 40, 40));
  frame->setPreferredSize(size);
  frame->setAnchorPoint(pf::Vec2(0, 0));
  addChild(frame);
}

// The cloth and the hand lie in the inner area, clipped to it with cut corners.
void BagEquipNode::addPreview() {
  const pf::Rect inner = innerArea();
  const pf::Vec2 centre(inner.origin.x + inner.size.width / 2, inner.origin.y + inner.size.height / 2);
  auto clip = ItemIconBase::newOctagonClip(inner.size, kCornerCut);
  clip->setPosition(centre);
  // Inside the clip the cloth lies lowest, the tiles above it and the hand on top.
  addChild(clip, 1);
  deskImage_ = std::make_shared<NetImage>(std::nullopt, std::string(ImageResConfig::BAG_HAND_BG_V2_JPG));
  deskImage_->setContentSize(inner.size);
  deskImage_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  clip->addChild(deskImage_);
  handNode_ = HandNodeBase::create<BottomHandNode>(HandNodeBase::Options{1, {}, false, true});
  handNode_->setScale(kHandScale);
  // Offsets are shares of the inner area, so the hand keeps its relative place when the panel size
  // changes; its scale stays fixed.
  handNode_->setPosition(-inner.size.width * 0.05f, -inner.size.height * 0.3f);
  clip->addChild(handNode_, 2);
  // Five tiles in a row and three lying on the second to the fourth.
  cardRootNode_ = pf::Node::create();
  cardRootNode_->setScale(kTileScale);
  cardRootNode_->setPosition(-inner.size.width * 0.2f, inner.size.height * 0.26f);
  clip->addChild(cardRootNode_, 1);
  for (int i = 0; i < kTileCount; ++i) {
    auto card = CardNode::create(CardData::create(1), pf::Table{{"state", MjConfig::kBottomHandFallHideState}});
    const pf::Size tile = card->getContentSize();
    const bool upper = i >= 5;
    // The lower tiles take columns 0 to 4, the upper ones 1 to 3. Subtracting 2 below centres both
    // rows: tile 0 lands two widths left, tiles 2 and 6 in the middle, tile 7 one width right.
    const float column = upper ? static_cast<float>(i - 5 + 1) : static_cast<float>(i);
    card->setPosition(tile.width * (column - 2), upper ? tile.height * 0.28f : 0);
    cardRootNode_->addChild(card, upper ? 2 : 1);
    // Moved only after the last use, as the move leaves the local pointer empty.
    cards_.push_back(std::move(card));
  }
}

void BagEquipNode::addSlots() {
  const pf::Size size = getContentSize();
  std::weak_ptr<pf::Node> weak;
  for (const SlotPlace& place : kSlots) {
    auto cell = EquipCell::create({place.partId, true, true});
    cell->setScale(kCellScale);
    const float x = place.column == 0 ? size.width / 2 : place.column < 0 ? kSideX : size.width - kSideX;
    // Row 3 gives 180 + 118 * 2 = 416 below the top; the subtraction below turns that into a
    // height from the bottom.
    const float below = place.row == 0 ? kTopSlotBelowTop : kFirstRowBelowTop + kRowStep * static_cast<float>(place.row - 1);
    cell->setPosition(x, size.height - below);
    // The cast holds because this listener is set only on equip cells.
    cell->setClickedListener([this](VKButton& button, bool) { cellOnClicked(static_cast<EquipCell&>(button)); });
    // Tests the point against the whole panel, not against the single cell.
    cell->setTouchArea([this](const pf::Vec2& point) { return NodeHelpers::containsWorldPoint(*this, point); });
    addChild(cell, 3);
    equipCellDict_[place.partId] = std::move(cell);
  }
}

void BagEquipNode::addCharmLine() {
  evaluationBg_ = pf::Scale9Sprite::create(kCharmBackground, pf::Rect(20, 10, 20, 10));
  evaluationBg_->setPosition(getContentSize().width / 2, kCharmY);
  addChild(evaluationBg_, 2);
  evaluationLabel_ = pf::Label::createWithSystemFont(charmText(0), "", kCharmFontSize);
  evaluationLabel_->setTextColor(pf::Color4B(0x40, 0x18, 0x00, 255));
  evaluationLabel_->setPosition(getContentSize().width / 2, kCharmY);
  addChild(evaluationLabel_, 3);
}

void BagEquipNode::reloadData() {
  auto bag = gMgr().getBagManager();
  auto catalogue = gMgr().getItemManager();
  std::optional<int> skin;
  std::vector<int> adorns;
  int charm = 0;
  // Skin, adornments and charm are collected afresh on each call, so nothing from an earlier
  // outfit stays in the sums.
  for (const auto& [partId, cell] : equipCellDict_) {
    const EquipDataPtr worn = bag->getEquipWithPartId(partId);
    // Runs before the skip below, so a slot whose part is no longer worn is reset too.
    cell->resetData(worn);
    // The reference binds to a temporary pointer made by the conditional and keeps it alive until
    // the end of the pass.
    const ItemDataPtr& item = worn ? worn->getItemData() : nullptr;
    if (!item) continue;
    if (partId == kHandPartId) skin = item->getId();
    if (partId == kJiezhiPartId || partId == kWenshenPartId) adorns.push_back(item->getId());
    // An item without a catalogue row still dresses the hand but adds no charm.
    if (const ItemDataPtr row = catalogue->getItemConfigDataWithId(item->getId())) charm += row->getEvaluation();
  }
  evaluationLabel_->setString(charmText(charm));
  // Set after the text, because the width follows the label: a text 130 wide gets a background of
  // 170 by 40.
  evaluationBg_->setPreferredSize(pf::Size(evaluationLabel_->getContentSize().width + kCharmPadding, kCharmHeight));
  // Without a worn hand skin, id 1 is used.
  handNode_->setHandData(skin.value_or(1), adorns);
  const DeskDataPtr desk = bag->getCurrentDeskData();
  deskImage_->setUrl(desk ? std::optional<std::string>(desk->getSmallImageUrl()) : std::nullopt);
  // Without a current card back the tiles keep the one they have.
  if (const auto back = bag->getCurrentCardBackgroundData()) {
    for (const auto& card : cards_) card->setCardBackground(*back);
  }
}

void BagEquipNode::cellOnClicked(EquipCell& cell) {
  // One flag serves the whole panel, so a quick tap on a different slot is dropped as well.
  if (isTickClickTime_) return;
  isTickClickTime_ = true;
  // Needs the panel to be owned by a shared_ptr already; shared_from_this throws otherwise. The
  // weak pointer keeps the delayed action from holding the panel alive.
  std::weak_ptr<BagEquipNode> weak = std::static_pointer_cast<BagEquipNode>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(kTapGuard), pf::CallFunc::create([weak] {
                                    if (auto self = weak.lock()) self->isTickClickTime_ = false;
                                  })}));
  // Called after the guard is set, so a handler that leads straight back here is ignored. The
  // guard runs even when no target takes the tap.
  if (auto target = target_.as<BagEquipNodeTarget>()) target->bagEquipNodeDidClickedCell(*this, cell);
}

}  // namespace mj
