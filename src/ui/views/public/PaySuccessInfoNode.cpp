/*
 * Lays out what a purchase gave and plays the timed parts that follow. The constructor works out
 * the amounts from the goods, the award and the VIP manager, and initLayout then adds nodes
 * according to those results. initLayout needs the node to be owned by a shared_ptr already, since
 * the timed parts take weak pointers through shared_from_this. When the extra flies, control
 * passes from the fade-in to flyExtra, which sends the icons, starts the blinking and schedules
 * the roll.
 */
#include "ui/views/public/PaySuccessInfoNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/pay/PayIconFlight.h"
#include "ui/views/pay/PaySuccessGifts.h"
#include "ui/views/pay/PayVipInfoNode.h"
#include "ui/views/public/VipIconNode.h"

namespace mj {
namespace {

constexpr const char* kIconFolder = "image/icon/";
// The item's middle icon is drawn this many points across, its flying copies half as wide.
constexpr float kIconSide = 64;
constexpr float kCopySide = 32;
constexpr float kBadgeScale = 0.45f;
constexpr float kCaptionSize = 24;
constexpr float kNoteSize = 22;
constexpr float kAmountSize = 36;
constexpr float kExtraSize = 32;
constexpr float kLineGap = 20;
constexpr float kAreaTop = PaySuccessInfoNode::kHeight;
constexpr float kSingleX = 300;
constexpr float kSingleWithExtraX = 175;
constexpr float kExtraX = 380;
// Marks the roll on the amount label, so that the last tick can stop that action alone.
constexpr int kRollTag = 0x5049;
constexpr pf::Color4B kTextColor{64, 24, 0, 255};
constexpr pf::Color4B kAmountColor{214, 90, 0, 255};
constexpr pf::Color4B kExtraYellow{255, 238, 6, 255};
constexpr pf::Color4B kExtraWhite{255, 255, 255, 255};
constexpr pf::Color4B kExtraOutline{122, 52, 0, 255};

const char* captionOf(int itemId) {
  if (itemId == ItemId::kDiamond) return "获得钻石";
  if (itemId == ItemId::kBean) return "获得金豆";
  return "获得金币";
}

// The count of the first line of that item, 0 without one.
long long countOf(const ItemDataArr& lines, int itemId) {
  // Counts are not summed: lines of 100 and 50 for one item give 100. Null entries are passed
  // over.
  for (const ItemDataPtr& line : lines) {
    if (line && line->getId() == itemId) return line->getCount();
  }
  return 0;
}

pf::LabelPtr newLabel(const std::string& text, float size, const pf::Color4B& colour) {
  auto label = pf::Label::createWithSystemFont(text, "", size);
  label->setTextColor(colour);
  // Anchored at the left edge, a label widens to the right, so the amount keeps its start while
  // its digits grow during the roll.
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

}  // namespace

PaySuccessInfoNodePtr PaySuccessInfoNode::create(const pf::Table& params) {
  const pf::Table& goods = pf::TableReader::field(params, "goodsData");
  // A goods field that is not a table leaves the goods null, which initLayout answers with the
  // item row.
  auto node = std::make_shared<PaySuccessInfoNode>(pf::TableReader::as<int>(pf::TableReader::field(params, "configId")),
                                                   goods.is_object() ? GoodsData::create(goods) : nullptr,
                                                   AwardData::create(pf::TableReader::field(params, "awardData")));
  node->initLayout();
  return node;
}

void PaySuccessInfoNode::registerView() {
  ViewRegistry::registerView(kViewName, [](const ViewRegistry::Args& args) -> pf::NodePtr {
    return create(args.empty() ? pf::Table::object() : args.front());
  });
}

PaySuccessInfoNode::PaySuccessInfoNode(std::optional<int> configId, std::shared_ptr<const GoodsData> goods,
                                       AwardDataPtr award)
    : configId_(configId),
      goods_(std::move(goods)),
      award_(award ? std::move(award) : ModelBase::create<AwardData>(pf::Table::object())) {
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Comes last because it reads the goods and the award. A null award has been replaced by an
  // empty record by now, so the methods below use it without a null test.
  findAmounts();
}

// The amount of the goods' item, and the extra: the award's VIP line of that item, or for gold
// without VIP lines what VIP 4's store bonus would add.
void PaySuccessInfoNode::findAmounts() {
  const auto vip = gMgr().getVipManager();
  // This tells only that current VIP data exists, not that the level is above 0; the level is
  // tested separately for the flight.
  hasVip_ = vip && vip->getCurrentVipData();
  const int itemId = goods_ ? goods_->getItemId() : 0;
  if (itemId == ItemId::kGold || itemId == ItemId::kDiamond || itemId == ItemId::kBean) {
    amount_ = countOf(award_->getItemDataArr(), itemId);
  }
  const ItemDataArr& vipLines = award_->getVipItemDataArr();
  // Beans have an amount but no extra, as neither this line nor the bonus below accepts them.
  if (itemId == ItemId::kGold || itemId == ItemId::kDiamond) extra_ = countOf(vipLines, itemId);
  // The bonus needs an award with no VIP lines at all; a VIP line of some other item also rules it
  // out.
  if (vipLines.empty() && itemId == ItemId::kGold && vip) {
    const VipDataPtr noteLevel = vip->getVipDataByLevel(kNoteVipLevel);
    const int percent = noteLevel ? noteLevel->getShopGoldAddPer() : 0;
    // Rounded down: 12345 gold at 15 percent is 1851.75, so the extra is 1851.
    extra_ = static_cast<long long>(std::floor(static_cast<double>(amount_) * percent / 100));
  }
  // hasVip_ is tested first, so the manager is known to be non-null when its level is read. A
  // bonus worked out above does not fly, since it exists only when the VIP lines are empty.
  extraFlies_ = hasVip_ && extra_ > 0 && !vipLines.empty() && vip->getCurrentVipLevel().value_or(0) > 0;
  shownAmount_ = amount_;
}

void PaySuccessInfoNode::initLayout() {
  // The VIP part goes first because its presence decides how much height is left for the rest.
  if (hasVip_) addVipPart();
  const float bottom = vipInfo_ ? PayVipInfoNode::kHeight : 0;
  // Without the bar this is 240 / 2 = 120; with it, the centre rises by half the bar's height.
  const float centreY = (bottom + kAreaTop) / 2;
  // An item id of 0 is treated like missing goods: the award's lines are listed instead.
  if (goods_ && goods_->getItemId() != 0) {
    addSingle(centreY);
  } else {
    addItemRow(centreY);
  }
  startTimedParts();
}

void PaySuccessInfoNode::addVipPart() {
  vipInfo_ = std::make_shared<PayVipInfoNode>(goods_, 1);
  vipInfo_->setAnchorPoint(pf::Vec2(0.5f, 0));
  vipInfo_->setPosition(kWidth / 2, 0);
  addChild(vipInfo_);
}

// The icon with the caption over the amount; beside it the extra, when there is one to show.
void PaySuccessInfoNode::addSingle(float centreY) {
  // A bonus can be worked out for a player without current VIP data; it then stays readable
  // through getExtra but is not shown. With an extra the amount's column moves from 300 to 175 to
  // make room.
  const bool withExtra = hasVip_ && extra_ > 0;
  const float x = withExtra ? kSingleWithExtraX : kSingleX;
  icon_ = newItemIcon(kIconSide);
  icon_->setPosition(x - 70, centreY);
  addChild(icon_);
  caption_ = newLabel(captionOf(goods_->getItemId()), kCaptionSize, kTextColor);
  caption_->setPosition(x - 20, centreY + kLineGap);
  addChild(caption_);
  amountLabel_ = newLabel("", kAmountSize, kAmountColor);
  amountLabel_->setPosition(x - 20, centreY - kLineGap);
  addChild(amountLabel_, 1);
  // Sets the label, created empty above, and the shown number together, so the roll later starts
  // from what is on screen.
  showAmount(amount_);
  if (withExtra) addExtra(centreY);
}

// A VIP line that flies carries the player's badge and "额外赠送"; otherwise the note of VIP 4.
void PaySuccessInfoNode::addExtra(float centreY) {
  extraNode_ = pf::Node::create();
  // Lets the single fade on this parent carry the badge, the caption and the number with it.
  extraNode_->setCascadeOpacityEnabled(true);
  addChild(extraNode_, 2);
  float x = kExtraX;
  // extraFlies_ implies hasVip_, so this branch uses the manager and its current data without null
  // tests.
  if (extraFlies_) {
    const auto vip = gMgr().getVipManager();
    KitAtlas::addPlist(PayVipInfoNode::kBadgeAtlas);
    KitAtlas::addPlist(PayVipInfoNode::kDigitAtlas);
    const std::string icon = vip->getCurrentVipData()->getIcon();
    vipBadge_ = std::make_shared<VipIconNode>();
    // A name lacking the leading '#' gets one, a name that has it is not doubled, and an empty
    // name stays empty.
    vipBadge_->setLevelIcon(PaySuccessGifts::levelMarkup(vip->getCurrentVipLevel().value_or(0)),
                            icon.empty() || icon[0] == '#' ? icon : "#" + icon);
    vipBadge_->setScale(kBadgeScale);
    vipBadge_->setPosition(x + 20, centreY + kLineGap);
    extraNode_->addChild(vipBadge_);
    extraCaption_ = newLabel(kExtraCaption, kCaptionSize, kTextColor);
    extraCaption_->setPosition(x + 50, centreY + kLineGap);
  } else {
    char note[64];
    std::snprintf(note, sizeof note, kNoteFormat, kNoteVipLevel);
    extraCaption_ = newLabel(note, kNoteSize, kTextColor);
    // The shift also applies to the number placed at x below: note and number both start at 360,
    // while in the flying case the number stays at 380 and the caption starts at 430.
    x -= 20;
    extraCaption_->setPosition(x, centreY + kLineGap);
  }
  extraNode_->addChild(extraCaption_);
  extraLabel_ = newLabel("+" + std::to_string(extra_), kExtraSize, kExtraYellow);
  extraLabel_->enableOutline(kExtraOutline, 2);
  extraLabel_->setPosition(x, centreY - kLineGap);
  extraNode_->addChild(extraLabel_);
}

// The award's lines and its VIP lines as item nodes, centred in a row.
void PaySuccessInfoNode::addItemRow(float centreY) {
  // A copy, so appending the VIP lines leaves the award's own list as it was.
  ItemDataArr lines = award_->getItemDataArr();
  const ItemDataArr& vipLines = award_->getVipItemDataArr();
  lines.insert(lines.end(), vipLines.begin(), vipLines.end());
  // Three lines start at 315 - 2 * 120 / 2 = 195 and stand at 195, 315 and 435. The size is cast
  // before 1 is taken off, so an empty list does not wrap around as an unsigned number.
  const float first = kWidth / 2 - (static_cast<float>(lines.size()) - 1) * kRowStep / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Gold and diamonds show their packaged pictures while the icons load, the others the
    // loading picture.
    auto node = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
    // A null line gets the loading picture too and still takes its place in the row.
    if (!lines[i] || !ItemIconBase::packagedPictureOf(lines[i]->getId())) node->setDefaultImage(ImageResConfig::ICON_D_LOAD_PNG);
    if (lines[i]) node->resetData(lines[i]);
    node->setScale(kRowScale);
    node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    node->setPosition(first + static_cast<float>(i) * kRowStep, centreY);
    addChild(node);
    itemRow_.push_back(node);
  }
}

void PaySuccessInfoNode::startTimedParts() {
  // The node holds the actions that hold these callbacks, so a shared pointer here would form a
  // cycle and keep the node alive.
  std::weak_ptr<PaySuccessInfoNode> self = std::static_pointer_cast<PaySuccessInfoNode>(shared_from_this());
  if (extraFlies_) {
    extraNode_->setOpacity(0);
    extraNode_->runAction(pf::Sequence::create({pf::FadeIn::create(kFadeTime), pf::CallFunc::create([self] {
      if (auto node = self.lock()) node->flyExtra();
    })}));
  }
  if (vipInfo_) {
    // An unset configId compares unequal, so it takes the shorter delay.
    const bool gift = configId_ == AlertId::kVipBuySuccessfulWithGift;
    NodeHelpers::performWithDelay(*this, [self] {
      if (auto node = self.lock()) node->startVipGain();
    }, gift ? kGiftVipGainDelay : kVipGainDelay);
  }
}

// Five small icons leave the extra for the amount, which starts its roll a moment later.
void PaySuccessInfoNode::flyExtra() {
  // The label's position is in the extra node's space, so it goes through world space into this
  // node's. The amount label is a direct child and needs no conversion.
  const pf::Vec2 start = extraLabel_->getParent()->convertToWorldSpace(extraLabel_->getPosition());
  // The label is anchored at its left edge, so half its width is added to aim at its middle.
  const pf::Vec2 target = amountLabel_->getPosition() + pf::Vec2(amountLabel_->getContentSize().width / 2, 0);
  PayIconFlight::send(*this, [this] { return newItemIcon(kCopySide); }, convertToNodeSpace(start), target);
  std::weak_ptr<PaySuccessInfoNode> self = std::static_pointer_cast<PaySuccessInfoNode>(shared_from_this());
  NodeHelpers::performWithDelay(*this, [self] {
    if (auto node = self.lock()) node->rollAmount();
  }, kRollDelay);
  blinkExtra();
}

// Random steps up to about a thirtieth of the extra each tick, landing exactly on the sum.
void PaySuccessInfoNode::rollAmount() {
  const long long end = amount_ + extra_;
  // An extra of 1000 gives 1000 / 33.33 * 2 = 60.006, so top is 60; steps then average about 30,
  // and some 33 ticks of 0.015 s take roughly half a second. An extra of 10 gives 0, which is
  // raised to 1 so that the range stays valid and the roll advances.
  const int top = std::max(1, static_cast<int>(std::floor(static_cast<double>(extra_) / kRollDivisor * 2)));
  std::weak_ptr<PaySuccessInfoNode> self = std::static_pointer_cast<PaySuccessInfoNode>(shared_from_this());
  auto tick = pf::CallFunc::create([self, end, top] {
    auto node = self.lock();
    if (!node) return;
    const long long next = node->shownAmount_ + pf::random().next(1, top);
    // A step that reaches or passes the sum is not shown as it is: at 1090 with an end of 1100, a
    // step of 30 shows 1100 and ends the roll.
    if (next < end) {
      node->showAmount(next);
      return;
    }
    node->showAmount(end);
    node->amountLabel_->stopActionByTag(kRollTag);
    if (node->configId_ == AlertId::kVipBuySuccessfulWithGift) node->startVipGain();
  });
  auto roll = pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(kRollTick), tick}));
  roll->setTag(kRollTag);
  amountLabel_->runAction(roll);
}

void PaySuccessInfoNode::blinkExtra() {
  std::weak_ptr<PaySuccessInfoNode> self = std::static_pointer_cast<PaySuccessInfoNode>(shared_from_this());
  auto toggle = pf::CallFunc::create([self] {
    auto node = self.lock();
    if (!node) return;
    // The label's own colour is the blink state, so no flag is kept. It starts yellow, so the
    // first toggle turns it white.
    const bool yellow = node->extraLabel_->getTextColor() == kExtraYellow;
    node->extraLabel_->setTextColor(yellow ? kExtraWhite : kExtraYellow);
  });
  extraLabel_->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(kBlinkTick), toggle})));
}

void PaySuccessInfoNode::startVipGain() {
  // Without VIP data there is no bar, and the gain is then neither played nor counted.
  if (!vipInfo_) return;
  ++vipGainStarts_;
  vipInfo_->playAddExpAnim();
}

void PaySuccessInfoNode::showAmount(long long amount) {
  shownAmount_ = amount;
  if (amountLabel_) amountLabel_->setString(std::to_string(amount));
}

pf::NodePtr PaySuccessInfoNode::newItemIcon(float side) const {
  const int itemId = goods_ ? goods_->getItemId() : 0;
  const ItemDataPtr record = gMgr().getItemManager()->getItemConfigDataWithId(itemId);
  // A missing record and an empty icon name both fall back to the default icon.
  const std::string name = record && !record->getMiddleIcon().empty() ? record->getMiddleIcon() : ItemData::kDefaultIcon;
  auto icon = pf::Sprite::create(kIconFolder + name);
  const pf::Size size = icon->getContentSize();
  const float longest = std::max(size.width, size.height);
  // Scaling by the longer side keeps the proportions: 128 by 96 with a side of 64 gets 0.5 and
  // appears as 64 by 48. A picture of size 0 keeps its scale, which avoids a division by zero.
  if (longest > 0) icon->setScale(side / longest);
  return icon;
}

}  // namespace mj
