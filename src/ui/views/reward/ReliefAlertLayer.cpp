/*
 * Runs the relief dialog in two stages: first a row of hopping gift boxes, then the amounts behind
 * them with a confirm button. The constructor reads the relief data into items_, decoys_, awarded_
 * and addGold_; initLayout builds the first stage and shows it. A tap on a box and the automatic
 * pick both lead to onOpenGiftBox, which swaps the stages and calls doGetRelief. bottomButton_
 * serves both stages in turn, and vipLabel_ is null when there is no extra gold, which also
 * changes where the amounts stand.
 */
#include "ui/views/reward/ReliefAlertLayer.h"

#include <algorithm>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/relief/ReliefManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kDefaultTitle = "领救济啦";
constexpr const char* kDefaultMessage = "天降横财啦，赶快选一个把！";
constexpr float kTopMargin = 85;
constexpr float kMessageFontSize = 24;
constexpr float kCountFontSize = 23;
constexpr float kCountBottom = 290;
constexpr float kButtonY = 72;
constexpr float kAutoSelectWidth = 220;
constexpr float kConfirmWidth = 200;
constexpr float kBoxPressScale = 1.06f;
constexpr float kHopPeriod = 2;
constexpr float kHopHeight = 5;
constexpr int kFewestHops = 4;
constexpr int kMostHops = 8;
constexpr float kItemBelowMiddle = 5;
constexpr float kItemAboveMiddleWithVip = 12;
constexpr float kItemScale = 0.8f;
constexpr float kNameFontSize = 24;
constexpr float kNameGap = 6;
constexpr float kGlowScale = 1.3f;
constexpr float kGlowTurnSeconds = 5;
constexpr pf::Color3B kMessageColor{0x40, 0x18, 0x00};
constexpr const char* kVipPrefix = "VIP额外赠送";
constexpr const char* kVipSuffix = "金币";
constexpr float kVipFontSize = 18;
constexpr float kVipY = 120;
constexpr float kVipGap = 4;
constexpr pf::Color4B kVipLineColor{0x1f, 0x66, 0x27, 255};
constexpr pf::Color4B kNameDefaultColor{255, 255, 255, 255};
constexpr int kFrameDepth = 0;
constexpr int kContentDepth = 1;
constexpr int kButtonDepth = 2;

// Anything that is not a list gives no positions, and entries that are not whole numbers are
// skipped; the rest keep their order.
std::vector<int> positionsOf(const pf::Table& list) {
  std::vector<int> positions;
  if (!list.is_array()) return positions;
  for (const pf::Table& entry : list) {
    if (entry.is_number_integer()) positions.push_back(entry.get<int>());
  }
  return positions;
}

// A box hops in place `hops` times in each period, for ever.
pf::ActionPtr hopping(int hops) {
  // With 4 hops in the 2 second period each half takes 0.25 s, with 8 hops 0.125 s. The move up
  // and the move down cancel out, so the box does not drift. hops must be above 0.
  const float half = kHopPeriod / static_cast<float>(hops) / 2;
  auto hop = pf::Sequence::create({pf::MoveBy::create(half, pf::Vec2(0, kHopHeight)),
                                   pf::MoveBy::create(half, pf::Vec2(0, -kHopHeight))});
  return pf::RepeatForever::create(pf::Repeat::create(hop, static_cast<unsigned>(hops)));
}

}  // namespace

std::shared_ptr<ReliefAlertLayer> ReliefAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<ReliefAlertLayer>(args);
  // Has to wait until the object is owned by a shared_ptr, because initLayout passes
  // shared_from_this to the frame.
  layer->initLayout(pf::TableReader::field(args.params, "info"));
  return layer;
}

void ReliefAlertLayer::registerView() {
  AlertViewRegistry::registerView("ReliefAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

ReliefAlertLayer::ReliefAlertLayer(const AlertViewArgs& args)
    : AlertLayerBase(args.params), data_(pf::TableReader::field(args.params, "data")) {
  setId(args.id);
  // Data that is not a table is replaced by an empty one, so the dialog can still be built.
  const auto relief = ReliefData::restore(data_.is_object() ? data_ : pf::Table::object());
  if (const auto award = relief->getAwardData()) items_ = award->getItemDataArr();
  decoys_ = positionsOf(relief->getShowRelief());
  // Positions count from 1; an index of 0 or below falls back to the first item.
  awarded_ = relief->getIndex() > 0 ? static_cast<int>(relief->getIndex()) : 1;
  addGold_ = relief->getAddGold();
}

void ReliefAlertLayer::initLayout(const pf::Table& info) {
  // The stack sets the target when the dialog is pushed.
  target_ = TargetRef();
  setEnableBackKeyToClose(pf::TableReader::fieldOr(info, "enableBack", false));
  setEnableOutside(pf::TableReader::fieldOr(info, "enableOutside", false));
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", pf::TableReader::fieldOr(info, "title", kDefaultTitle)},
                                                {"close", pf::TableReader::fieldOr(info, "needCloseBtn", false)},
                                                {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::static_pointer_cast<ReliefAlertLayer>(shared_from_this()));
  root->addChild(frameNode_, kFrameDepth);
  addMessage(info);
  addCountLine();
  addGiftBoxes();
  addVipLabel();
  // The first stage's button picks for the player. setBottomButton later replaces it with the
  // confirm button.
  setBottomButton(kAutoSelectTitle, kAutoSelectWidth, kAutoSelectSeconds, &ReliefAlertLayer::onClickedAutoSelect);
  show();
}

void ReliefAlertLayer::addMessage(const pf::Table& info) {
  auto message = RichLabel::create({{"fontSize", kMessageFontSize},
                                    {"maxWidth", kContentWidth},
                                    {"align", pf::TableReader::fieldOr(info, "alignment", "居中")}});
  // The colour is set as a default before setString supplies the text.
  message->getDefaults().fontColor = kMessageColor;
  message->setAnchorPoint(pf::Vec2(0.5f, 1));
  message->setString(pf::TableReader::fieldOr(info, "msg", kDefaultMessage));
  message->setPosition(kWidth / 2, kHeight - kTopMargin);
  getRootNode()->addChild(message, kContentDepth);
}

// The line counts the gift now offered, hence the + 1: with 0 taken of 3 it names the 1st of 3.
// Missing fields count as 0.
void ReliefAlertLayer::addCountLine() {
  const long long did = pf::TableReader::fieldOr(data_, "didAwardTimes", 0LL);
  const long long max = pf::TableReader::fieldOr(data_, "maxAwardTimes", 0LL);
  countLabel_ = RichLabel::create({{"fontSize", kCountFontSize}});
  countLabel_->getDefaults().fontColor = pf::Color3B(0, 0, 0);
  countLabel_->setAnchorPoint(pf::Vec2(0.5f, 0));
  countLabel_->setString("今天第" + std::to_string(did + 1) + "次  （共" + std::to_string(max) + "次）");
  countLabel_->setPosition(kWidth / 2, kCountBottom);
  getRootNode()->addChild(countLabel_, kContentDepth);
}

void ReliefAlertLayer::addGiftBoxes() {
  for (int box = 1; box <= kBoxCount; ++box) {
    auto button = ButtonHelper::createScaleButton(pf::Sprite::create(kGiftImage), kBoxPressScale);
    button->setName("giftBox_" + std::to_string(box));
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(boxX(box), awardMiddle());
    // box is captured by value, so each button keeps its own number, from 1 up, after the loop has
    // moved on.
    button->setClickedListener([this, box](VKButton&, bool) { onOpenGiftBox(box); });
    // Each box draws its own number of hops, so the boxes usually move out of step.
    button->runAction(hopping(pf::random().next(kFewestHops, kMostHops)));
    getRootNode()->addChild(button, kContentDepth);
    giftBoxes_.push_back(std::move(button));
  }
}

void ReliefAlertLayer::addVipLabel() {
  // Without extra gold vipLabel_ stays null; showItem and onOpenGiftBox read that as having no VIP
  // line.
  if (addGold_ <= 0) return;
  vipLabel_ = pf::Label::createWithSystemFont(std::string(kVipPrefix) + std::to_string(addGold_) + kVipSuffix, "", kVipFontSize);
  vipLabel_->setTextColor(kVipLineColor);
  vipLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  vipLabel_->setPosition(kWidth / 2, kVipY);
  // Hidden during the first stage; showVipLabel sets the final height once the confirm button is
  // there.
  vipLabel_->setVisible(false);
  getRootNode()->addChild(vipLabel_, kContentDepth);
}

// The line stands 120 above the bottom, yet never under the confirm button's top edge.
void ReliefAlertLayer::showVipLabel() {
  // A button 80 high has its top at 72 + 40 = 112; a label 20 high then needs 112 + 4 + 10 = 126,
  // which beats 120. With a button 60 high the need is 116 and the line stays at 120.
  float y = kVipY;
  if (bottomButton_) {
    const float buttonTop = kButtonY + bottomButton_->getContentSize().height / 2;
    y = std::max(y, buttonTop + kVipGap + vipLabel_->getContentSize().height / 2);
  }
  vipLabel_->setPositionY(y);
  vipLabel_->setVisible(true);
}

// Swaps the bottom button: the old one leaves the screen before the new one is made. If the helper
// returns none, bottomButton_ is null, and the methods that use it later check for that. The
// handler comes as a member pointer, so both stages share this code.
void ReliefAlertLayer::setBottomButton(const char* title, float width, float seconds, void (ReliefAlertLayer::*onClick)()) {
  if (bottomButton_) bottomButton_->removeFromParent();
  bottomButton_ = ButtonHelper::createAutoButtonWithType(kNewYellowButton, title, width, seconds);
  if (!bottomButton_) return;
  bottomButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  bottomButton_->setPosition(kWidth / 2, kButtonY);
  bottomButton_->setClickedListener([this, onClick](VKButton&, bool) { (this->*onClick)(); });
  getRootNode()->addChild(bottomButton_, kButtonDepth);
}

// Puts the awarded item at the chosen box and the decoys around it. With decoys 2 and 4, award 5
// and box 2, the order is items 2, 5, 4; with box 1 it is 5, 2, 4. box is changed in place, so the
// caller learns which slot has to glow.
std::vector<ItemDataPtr> ReliefAlertLayer::itemsForBoxes(int& box) const {
  auto itemAt = [this](int position) {
    // Positions outside the list give null; decoys are then left out, while a missing awarded item
    // stays in its slot as null.
    return position >= 1 && position <= static_cast<int>(items_.size()) ? items_[position - 1] : nullptr;
  };
  // The awarded position lies beyond the boxes only when the automatic pick asks for it: it shows last.
  if (box > kBoxCount) box = kBoxCount;
  std::vector<ItemDataPtr> shown;
  for (int position : decoys_) {
    if (auto item = itemAt(position)) shown.push_back(item);
  }
  // Without two decoys of the list the boxes show the list's first amounts.
  if (shown.size() < 2) {
    return std::vector<ItemDataPtr>(items_.begin(), items_.begin() + std::min<std::size_t>(kBoxCount, items_.size()));
  }
  // The limit keeps the insertion point inside the list; at its size the award is appended.
  const auto at = shown.begin() + std::min<std::size_t>(static_cast<std::size_t>(box - 1), shown.size());
  shown.insert(at, itemAt(awarded_));
  return shown;
}

void ReliefAlertLayer::onOpenGiftBox(int box) {
  // Only the first opening counts, by tap or by automatic pick. A number above the boxes is
  // accepted only if it is the awarded position, which is what the automatic pick passes.
  if (openedBox_ || box < 1 || (box > kBoxCount && box != awarded_)) return;
  // The calls below reach outside the dialog, and this reference keeps it alive until the method
  // ends.
  const auto keepAlive = shared_from_this();
  for (const auto& giftBox : giftBoxes_) giftBox->removeFromParent();
  giftBoxes_.clear();
  const std::vector<ItemDataPtr> shown = itemsForBoxes(box);
  // Stored after itemsForBoxes, which may have lowered box to the last one.
  openedBox_ = box;
  // Stops at the boxes or the items, whichever are fewer, so surplus decoys are not shown.
  for (int slot = 1; slot <= kBoxCount && slot <= static_cast<int>(shown.size()); ++slot) {
    showItem(shown[slot - 1], slot, slot == box);
  }
  setBottomButton(kConfirmTitle, kConfirmWidth, kConfirmSeconds, &ReliefAlertLayer::confirmOnClicked);
  // Once a box is open the frame loses its close button, if it had one, and the confirm button
  // leads on.
  if (const auto& closeButton = frameNode_->getCloseBtn()) closeButton->removeFromParent();
  // Must follow setBottomButton, because the line's height is measured from the new button.
  if (vipLabel_) showVipLabel();
  // Called on opening, not on confirming, and skipped for a dialog without an id.
  if (const auto id = getId()) gMgr().getReliefManager()->doGetRelief(*id);
}

void ReliefAlertLayer::showItem(const ItemDataPtr& item, int box, bool glow) {
  // With a VIP line under them the amounts stand higher, so that their names clear the line.
  const pf::Vec2 at(boxX(box), awardMiddle() + (vipLabel_ ? kItemAboveMiddleWithVip : -kItemBelowMiddle));
  auto icon = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
  // A null item still gets its view, only without a picture of its own; further down it also gets
  // no name.
  if (item) icon->setDefaultImage(RewardEffects::currencyIcon(item->getId()));
  icon->resetData(item);
  icon->setScale(kItemScale);
  icon->setPosition(at);
  getRootNode()->addChild(icon, kContentDepth + 1);
  shownItems_.push_back(icon);
  if (glow) {
    auto shine = pf::Sprite::create(kGlowImage);
    shine->setScale(kGlowScale);
    shine->setPosition(at);
    shine->runAction(pf::RepeatForever::create(pf::RotateBy::create(kGlowTurnSeconds, 360)));
    // One depth below the icon, so the glow turns behind the item, one full turn in 5 seconds.
    getRootNode()->addChild(shine, kContentDepth);
  }
  // The catalogue's name in its quality's own colour (that of the item's frame); an item it does not
  // know shows no name.
  const ItemDataPtr row = item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr;
  if (!row || row->getName().empty()) return;
  auto name = pf::Label::createWithSystemFont(row->getName(), "", kNameFontSize);
  const auto quality = gMgr().getItemManager()->getItemQualityDataWithId(row->getQuality());
  const auto colour = quality ? quality->getColorData() : std::nullopt;
  // Falls back to white when the quality is unknown or has no colour.
  name->setTextColor(colour ? pf::Color4B(colour->r, colour->g, colour->b, 255) : kNameDefaultColor);
  name->setAnchorPoint(pf::Vec2(0.5f, 1));
  // The name's top edge lies half the scaled icon plus 6 below the centre; an icon size of 120
  // would make that 48 + 6 = 54.
  name->setPosition(at.x, at.y - ItemNode::kSize * kItemScale / 2 - kNameGap);
  getRootNode()->addChild(name, kContentDepth + 1);
  shownNames_.push_back(std::move(name));
}

// Passes the awarded position itself, which may be higher than the number of boxes; itemsForBoxes
// then uses the last box.
void ReliefAlertLayer::onClickedAutoSelect() { onOpenGiftBox(awarded_); }

void ReliefAlertLayer::confirmOnClicked() {
  const auto keepAlive = shared_from_this();
  // The target takes a button by reference, so this empty one stands in when there is no bottom
  // button.
  VKButton pressed;
  if (auto target = target_.as<AlertClickedRightTarget>()) target->alertDidClickedRight(*this, bottomButton_ ? *bottomButton_ : pressed);
  else hide(true);
}

void ReliefAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  // Closing asks for a different interface than confirming, so a target that answers only one of
  // them leaves the other to hide(true).
  if (auto target = target_.as<AlertClickedCloseTarget>()) target->alertDidClickedClose(*this, sender);
  else hide(true);
}

// The frame's close button takes the same path as any other close, with no sender of its own
// passed on.
void ReliefAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { close(); }

}  // namespace mj
