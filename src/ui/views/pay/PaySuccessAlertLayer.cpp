/*
 * Builds the dialog shown after a successful payment and runs its timed effects. The constructor
 * works out the award's lines and the extras; initLayout stacks the parts upwards from the buttons
 * to the message, with a grid for a package or one big icon with a count for anything else. After
 * the dialog is shown, startTimedParts schedules the flights of the extras, and each arrival rolls
 * the big count up from shownCount_. Button clicks and closing go to the target when it handles
 * them; otherwise the dialog hides.
 */
#include "ui/views/pay/PaySuccessAlertLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/pay/PayAlertParts.h"
#include "ui/views/pay/PayVipInfoNode.h"

namespace mj {
namespace {

constexpr float kBottomMargin = 26;
constexpr float kButtonAreaHeight = 78;
constexpr float kVipGap = 8;
constexpr float kSeparatorGap = 14;
constexpr float kPackageGap = 22;
constexpr float kSingleAreaHeight = 160;
constexpr float kEntryOffsetX = 100;
constexpr float kEntryRowGap = 28;
constexpr float kMessageGap = 18;
constexpr float kMinMessageHeight = 40;
constexpr float kTitleBand = 72;
constexpr float kGoldMinTime = 1.5f;
constexpr float kGoldMaxTime = 2.5f;
constexpr float kGoldBounce = 0.2f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseStep = 0.05f;
constexpr int kPulses = 5;
constexpr int kRollTag = 0x5053;
constexpr pf::Color4B kCountColor{64, 24, 0, 255};
constexpr int kFrameDepth = 0;
constexpr int kContentDepth = 2;
constexpr int kGoldDepth = 20;

constexpr const char* kLineFields[] = {"items", "firstItems", "vipItems"};

// Asked for both the left button and the points part, so a change here affects both; a missing
// manager counts as no.
bool hasVipPart() {
  const auto vip = gMgr().getVipManager();
  const auto login = gMgr().getLoginManager();
  return vip && vip->getCurrentVipData() && login && login->getIsLogin();
}

// The order's granted lines; an order that carries none grants the goods' lines.
AwardDataPtr awardOf(const pf::Table& order, const OrderDataPtr& parsed, const GoodsData* goods) {
  AwardDataPtr award;
  // A line field counts once it is an array, even an empty one: an order with an empty items array
  // keeps its own award and the goods are not consulted.
  const bool ownLines = std::any_of(std::begin(kLineFields), std::end(kLineFields),
                                    [&](const char* lines) { return pf::TableReader::field(order, lines).is_array(); });
  if (ownLines) {
    award = parsed->getAwardData();
  } else if (goods) {
    award = AwardData::create(
        {{"items", goods->getItems()}, {"vipItems", goods->getVipItems()}, {"firstItems", goods->getFirstItems()}});
  }
  return award ? award : ModelBase::create<AwardData>(pf::Table::object());
}

}  // namespace

PaySuccessAlertLayerPtr PaySuccessAlertLayer::create(const AlertViewArgs& args) {
  // The order of these steps matters: the layout needs shared_from_this and so a finished object,
  // and the timed parts need entryNodes_ and vipInfo_, which the layout fills. The delays start
  // after show, when the dialog is up.
  auto layer = LayerBase::create<PaySuccessAlertLayer>(pf::TableReader::field(args.params, "alertInfo"),
                                                       pf::TableReader::field(args.params, "orderData"), args.goods);
  if (args.id) layer->setId(args.id);
  layer->initLayout();
  layer->show();
  layer->startTimedParts();
  return layer;
}

void PaySuccessAlertLayer::registerView() {
  AlertViewRegistry::registerView("PaySuccessAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

PaySuccessAlertLayer::PaySuccessAlertLayer(const pf::Table& alertInfo, const pf::Table& order,
                                           std::shared_ptr<const GoodsData> goods)
    : AlertLayerBase(alertInfo),
      alertInfo_(alertInfo.is_object() ? alertInfo : pf::Table::object()),
      orderTable_(order.is_object() ? order : pf::Table::object()),
      goods_(std::move(goods)) {
  order_ = OrderData::create(orderTable_);
  award_ = awardOf(orderTable_, order_, goods_.get());
  normalLines_ = award_->getNormalItemDataArr();
  // Packages show their lines in a grid, so only a single item gets extras; without goods there
  // are none either.
  if (goods_ && !goods_->getIsPackage()) entries_ = PaySuccessGifts::collect(*award_, *goods_);
  setId(PayAlertParts::rowNumber(alertInfo_, "id"));
  setEnableBackKeyToClose(PayAlertParts::rowFlag(alertInfo_, "enableBack"));
  setEnableOutside(PayAlertParts::rowFlag(alertInfo_, "enableOutside"));
}

// Works upwards from the bottom edge, each add method taking the y to start from and returning the
// y it ends at. With a button, no VIP part, a single item and a message under 40 high: 26 + 78 =
// 104, the separator at 118, the item from 132 to 292, the message centred at 330, and a height of
// 292 + 18 + 40 + 72 = 422.
void PaySuccessAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  KitAtlas::addPlist(PayAlertParts::kAtlas);
  content_ = std::make_shared<pf::Node>();
  float y = addButtons(*content_, kBottomMargin);
  y = addVipPart(*content_, y) + kSeparatorGap;
  auto separator = PayAlertParts::newSeparator(kWidth - 80);
  separator->setPosition(kWidth / 2, y);
  content_->addChild(separator, kContentDepth);
  y += kSeparatorGap;
  y = goods_ && goods_->getIsPackage() ? addPackage(*content_, y) : addSingle(*content_, y);

  messageLabel_ = PayAlertParts::newMessage(alertInfo_, kTextWidth);
  const float messageHeight = std::max(messageLabel_->getSize().height, kMinMessageHeight);
  messageLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  messageLabel_->setPosition(kWidth / 2, y + kMessageGap + messageHeight / 2);
  content_->addChild(messageLabel_, kContentDepth);
  const float height = y + kMessageGap + messageHeight + kTitleBand;

  auto root = addCentredRootNode(pf::Size(kWidth, height));
  root->addChild(content_, kContentDepth);
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", PayAlertParts::rowText(alertInfo_, "title")},
                                                {"close", PayAlertParts::rowFlag(alertInfo_, "needCloseBtn")},
                                                {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, kFrameDepth);

  // Coins fall only for a package that brings gold. The node hangs on the layer, not on the root,
  // and takes the screen's size, so the coins are not tied to the dialog's frame.
  if (goods_ && goods_->getIsPackage() && goods_->getGainGoldCount(false) > 0) {
    const pf::Size screen = pf::Director::getInstance().getVisibleSize();
    goldDrop_ = std::make_shared<GoldDropAnimateNode>(pf::Table{{"size", {{"width", screen.width}, {"height", screen.height}}},
                                                                {"count", kGoldCoins},
                                                                {"minTotalTime", kGoldMinTime},
                                                                {"maxTotalTime", kGoldMaxTime},
                                                                {"shuaijian", kGoldBounce}});
    addChild(goldDrop_, kGoldDepth);
  }
}

// The left button needs a logged-in VIP player; a single button stands in the middle.
float PaySuccessAlertLayer::addButtons(pf::Node& root, float bottom) {
  if (hasVipPart()) {
    leftButton_ = PayAlertParts::newButton(PayAlertParts::rowText(alertInfo_, "leftBtnTitle"),
                                            PayAlertParts::rowNumber(alertInfo_, "leftBtnType"));
  }
  rightButton_ = PayAlertParts::newButton(PayAlertParts::rowText(alertInfo_, "rightBtnTitle"),
                                           PayAlertParts::rowNumber(alertInfo_, "rightBtnType"));
  if (leftButton_) {
    leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
    root.addChild(leftButton_, kContentDepth);
  }
  if (rightButton_) {
    rightButton_->setClickedListener([this](VKButton&, bool) { rightOnClicked(); });
    root.addChild(rightButton_, kContentDepth);
  }
  PayAlertParts::placeButtons(leftButton_, rightButton_, kWidth / 2, bottom);
  return leftButton_ || rightButton_ ? bottom + kButtonAreaHeight : bottom;
}

float PaySuccessAlertLayer::addVipPart(pf::Node& root, float bottom) {
  if (!hasVipPart()) return bottom;
  vipInfo_ = std::make_shared<PayVipInfoNode>(goods_, 1);
  vipInfo_->setAnchorPoint(pf::Vec2(0.5f, 0));
  vipInfo_->setPosition(kWidth / 2, bottom + kVipGap);
  root.addChild(vipInfo_, kContentDepth);
  return bottom + kVipGap + PayVipInfoNode::kHeight;
}

float PaySuccessAlertLayer::addPackage(pf::Node& root, float bottom) {
  const int cells = static_cast<int>(normalLines_.size());
  grid_ = PayAlertParts::newItemGrid(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()), cells, kGridWidth);
  grid_->setPosition(kWidth / 2 + PayAlertParts::gridLayout(cells, kGridWidth).leftMargin, bottom + kPackageGap / 2);
  root.addChild(grid_, kContentDepth);
  return bottom + PayAlertParts::kCellSide + kPackageGap;
}

// The bought item with its count; with extras the pair moves left and the extras stand right.
float PaySuccessAlertLayer::addSingle(pf::Node& root, float bottom) {
  const bool withEntries = !entries_.empty();
  const float x = withEntries ? kWidth / 2 - kEntryOffsetX : kWidth / 2;
  const pf::Vec2 iconCentre(x, bottom + kSingleAreaHeight - 12 - kBigIconSide / 2);
  ItemDataPtr record = goods_ ? gMgr().getItemManager()->getItemConfigDataWithId(goods_->getItemId()) : nullptr;
  itemIcon_ = std::make_shared<NetImage>(record ? record->getMiddleIconUrl() : std::nullopt,
                                         std::string(ImageResConfig::ICON_D_LOAD_PNG));
  itemIcon_->setContentSize(pf::Size(kBigIconSide, kBigIconSide));
  itemIcon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  itemIcon_->setPosition(iconCentre);
  root.addChild(itemIcon_, kContentDepth);
  countLabel_ = pf::Label::createWithSystemFont("0", "", kBigCountFontSize);
  countLabel_->setTextColor(kCountColor);
  countLabel_->setPosition(x, iconCentre.y - kBigIconSide / 2 - kBigCountFontSize / 2 - 4);
  root.addChild(countLabel_, kContentDepth);
  // Only the first normal line counts here; the extras are added later by rollCount. The call also
  // sets shownCount_, from which the first roll starts.
  showCount(normalLines_.empty() || !normalLines_.front() ? 0 : normalLines_.front()->getCount());
  addEntries(root, iconCentre);
  return bottom + kSingleAreaHeight;
}

void PaySuccessAlertLayer::addEntries(pf::Node& root, const pf::Vec2& iconCentre) {
  const std::size_t shown = std::min(entries_.size(), PaySuccessGifts::kShownEntries);
  if (shown == 0) return;
  // The atlas has to be loaded before the entry nodes are built below, since their initLayout
  // creates the VIP badge.
  if (std::any_of(entries_.begin(), entries_.begin() + shown, [](const PayGiftEntry& e) { return e.vipBadgeMarkup; })) {
    pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kVipDigitAtlas);
  }
  for (std::size_t i = 0; i < shown; ++i) {
    auto node = std::make_shared<PayGiftEntryNode>(entries_[i]);
    node->initLayout();
    const float dy = shown == 1 ? 0 : (i == 0 ? kEntryRowGap : -kEntryRowGap);
    node->setPosition(kWidth / 2 + kEntryOffsetX, iconCentre.y + dy);
    root.addChild(node, kContentDepth);
    entryNodes_.push_back(node);
  }
}

void PaySuccessAlertLayer::startTimedParts() {
  // The delayed calls hold the dialog weakly: one that was closed and freed before they fire is
  // neither kept alive nor touched.
  std::weak_ptr<PaySuccessAlertLayer> self = std::static_pointer_cast<PaySuccessAlertLayer>(shared_from_this());
  // An entry's index picks its delay, so showing more than two entries needs more times here.
  const float delays[] = {kFirstFlight, kSecondFlight};
  for (std::size_t i = 0; i < entryNodes_.size(); ++i) {
    if (!entryNodes_[i]->getEntry().flies) continue;
    NodeHelpers::performWithDelay(*this, [self, i] {
      if (auto dialog = self.lock()) dialog->flyEntry(i);
    }, delays[i]);
  }
  if (vipInfo_) {
    NodeHelpers::performWithDelay(*this, [self] {
      if (auto dialog = self.lock(); dialog && dialog->vipInfo_) dialog->vipInfo_->playAddExpAnim();
    }, kVipGainDelay);
  }
}

void PaySuccessAlertLayer::flyEntry(std::size_t index) {
  const PayGiftEntryNodePtr entry = entryNodes_[index];
  // A count of 0 or less has nothing to add, so the entry is settled at once, without flight,
  // pulse or roll.
  if (entry->getEntry().count <= 0) {
    entry->setFinalState();
    return;
  }
  std::weak_ptr<PaySuccessAlertLayer> self = std::static_pointer_cast<PaySuccessAlertLayer>(shared_from_this());
  // The icon is a child of content_, so its position is already in the space that fly expects for
  // the target.
  const pf::Vec2 target = itemIcon_->getPosition() + pf::Vec2(kFlightTargetOffset, 0);
  entry->fly(*content_, target, [self, entry] {
    if (auto dialog = self.lock()) dialog->rollCount(entry);
  });
  pulseIcon();
}

// Five beats of the big icon once the copies are nearly there.
void PaySuccessAlertLayer::pulseIcon() {
  // One beat takes 0.05 s up to scale 1.1 and 0.05 s back, so the five last 0.5 s after the delay
  // and the icon ends at scale 1.
  itemIcon_->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kPulseDelay),
       pf::Repeat::create(pf::Sequence::create({pf::ScaleTo::create(kPulseStep, kPulseScale), pf::ScaleTo::create(kPulseStep, 1)}),
                          kPulses)}));
}

// The big count climbs by the extra in about 0.3 s with a little noise, then lands exactly.
void PaySuccessAlertLayer::rollCount(const PayGiftEntryNodePtr& entry) {
  // Both ends of the roll are fixed from the count shown now, so a roll has to be over before the
  // next one starts; otherwise the next would end too low.
  const long long start = shownCount_;
  const double amount = entry->getEntry().count;
  const long long end = start + static_cast<long long>(std::floor(amount));
  const double speed = amount / kRollTime;
  // The noise is a tenth of a random number up to the speed. If kRollTime is 0.3, an extra of 60
  // has speed 200, so at 0.15 s the label shows between start + 30 and about start + 50. The
  // minimum of 1 keeps the random range valid when the speed is below 1.
  const int noiseTop = std::max(1, static_cast<int>(std::floor(speed)));
  // The tick's captures are read-only, so the running time sits behind a pointer that the ticks
  // share.
  auto elapsed = std::make_shared<double>(0);
  std::weak_ptr<PaySuccessAlertLayer> self = std::static_pointer_cast<PaySuccessAlertLayer>(shared_from_this());
  auto tick = pf::CallFunc::create([self, entry, start, end, speed, noiseTop, elapsed] {
    auto dialog = self.lock();
    if (!dialog) return;
    *elapsed += kRollTick;
    const long long now = start + static_cast<long long>(std::floor(speed * *elapsed + pf::random().next(1, noiseTop) * 0.1));
    // Noise can only bring the end forward: once the value reaches end, the exact end is shown, so
    // no rounding or noise stays in the count.
    if (now < end) {
      dialog->showCount(now);
      return;
    }
    dialog->showCount(end);
    entry->setFinalState();
    dialog->countLabel_->stopActionByTag(kRollTag);
  });
  auto roll = pf::RepeatForever::create(pf::Sequence::create({pf::DelayTime::create(kRollTick), tick}));
  roll->setTag(kRollTag);
  countLabel_->runAction(roll);
}

// Keeps shownCount_ equal to the label's text. A roll takes its start from it, so later changes to
// the count should go through here.
void PaySuccessAlertLayer::showCount(long long count) {
  shownCount_ = count;
  countLabel_->setString(std::to_string(count));
}

pf::NodePtr PaySuccessAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid's index starts at 1, so cell 1 shows normalLines_[0]; an index outside the lines gets
  // no cell.
  if (index < 1 || index > static_cast<int>(normalLines_.size())) return nullptr;
  return PayAlertParts::newItemCell(normalLines_[index - 1], goods_ && !goods_->getIsAbstract());
}

void PaySuccessAlertLayer::leftOnClicked() {
  // The target may release the dialog during the call, so a reference is held to the end. A target
  // that takes the click decides about closing; hide runs only without one.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedLeftTarget>()) {
    target->alertDidClickedLeft(*this, *leftButton_);
    return;
  }
  hide(true);
}

void PaySuccessAlertLayer::rightOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedRightTarget>()) {
    target->alertDidClickedRight(*this, *rightButton_);
    return;
  }
  hide(true);
}

void PaySuccessAlertLayer::close(pf::Node* sender) {
  const auto keepAlive = shared_from_this();
  // Requests that come while the dialog is already hiding are dropped, so neither the target nor
  // hide is called again.
  if (getHiding()) return;
  if (auto target = target_.as<AlertClickedCloseTarget>()) {
    target->alertDidClickedClose(*this, sender);
    return;
  }
  hide(true);
}

void PaySuccessAlertLayer::blockLayerDidClicked(BlockLayer&) {
  if (getEnableOutside()) close();
}

void PaySuccessAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

pf::Table PaySuccessAlertLayer::getAlertField(const std::string& name) const {
  if (name == "orderData") return orderTable_;
  if (name == "alertInfo") return alertInfo_;
  // Read straight from the order's table, with no suffix or default text; an unknown name falls
  // through to a null table.
  if (name == "reason") return pf::TableReader::field(orderTable_, "reason");
  return nullptr;
}

}  // namespace mj
