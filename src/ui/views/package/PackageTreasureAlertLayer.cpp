/*
 * Runs a dialog in which the player buys a bowl of gold and then collects it day by day. btnType_
 * decides which of the activate, collect and collected buttons is visible: initState chooses it at
 * opening, and later the payment and award messages change it through switchBtnType. The same
 * messages update the bowl's animation and the day cells in the strip. Listeners live from the end
 * of the enter transition to the start of the exit, and the strip's opening position and arrows
 * are set up shortly after entry. Days count from 1, so day n is at index n - 1 in days_ and
 * cells_.
 */
#include "ui/views/package/PackageTreasureAlertLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/LayoutReader.h"
#include "services/AppServices.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/network/NetCode.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TimeFunctions.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlist = "res/texture/package_jbp.plist";
constexpr const char* kName = "聚宝盆";
constexpr float kWidth = 820, kHeight = 540;
const pf::Size kCellSize(181, 243);
constexpr float kCellGap = 24;
const pf::Size kViewSize(400, 300);
const pf::Vec2 kStripPos(380, 110);
constexpr float kItemScale = 0.71f;
// Tags by which later updates find the parts of a cell again; they share one parent, so they must
// differ.
constexpr int kCellTitleTag = 1, kCellItemTag = 2, kCellGlowTag = 3, kCellStampTag = 4;
// Draw order in the panel: the strip, texts and buttons lie below the button's glow, and the
// arrows and the close button lie on top.
constexpr int kButtonZ = 5, kGlowZ = 6, kArrowZ = 7;
const pf::Color3B kGrey(173, 173, 173);

// Gives an empty array when the field is missing or is no array, so callers can loop and take the
// size without a test.
pf::Table listField(const pf::Table& table, const char* key) {
  const pf::Table& list = TableReader::field(table, key);
  return list.is_array() ? list : pf::Table::array();
}

// The cell's first item: {id, count}.
pf::Table firstItem(const pf::Table& day) {
  const pf::Table items = listField(day, "items");
  // A day without items counts as 0 gold, so its cell and its reward line can still be made.
  return items.empty() ? pf::Table{{"id", ItemId::kGold}, {"count", 0}} : items[0];
}

// Greys all descendants, depth first. The recursion does not enter keep, so everything below that
// node keeps its colour as well.
void greyChildren(pf::Node& node, const pf::Node* keep) {
  for (const auto& child : node.getChildren()) {
    if (child.get() == keep) continue;
    child->setColor(kGrey);
    greyChildren(*child, keep);
  }
}

}  // namespace

std::shared_ptr<PackageTreasureAlertLayer> PackageTreasureAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<PackageTreasureAlertLayer>(args);
  // Done after construction because addStrip calls shared_from_this(), which needs a shared_ptr
  // that already owns the layer.
  layer->initLayout();
  return layer;
}

void PackageTreasureAlertLayer::registerView() {
  AlertViewRegistry::registerView("PackageTreasureAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

PackageTreasureAlertLayer::PackageTreasureAlertLayer(const AlertViewArgs& args)
    : goodsId_(TableReader::fieldOr(args.params, "gid", 0)),
      today_(TableReader::fieldOr(args.params, "today", 1)),
      days_(listField(args.params, "awardList")),
      config_(TableReader::field(args.params, "config")) {
  // The caller's config comes first, then the manager's, then an empty object, with which missing
  // texts read as empty strings.
  if (!config_.is_object()) config_ = gMgr().getPackageManager()->getJuBaoPenConfig();
  if (!config_.is_object()) config_ = pf::Table::object();
  const pf::Table& end = TableReader::field(args.params, "endTimestamp");
  // Without a number end_ stays unset; updateRemainTime then reads it as 0 and treats the offer as
  // expired.
  if (end.is_number()) end_ = static_cast<std::int64_t>(end.get<double>());
  btnType_ = 0;
  // Only the unbought case is settled here. For a bought bowl 0 means undecided, until initState
  // has looked at the day's entry.
  if (TableReader::fieldOr(args.params, "didBuy", 0) == 0) btnType_ = BtnType_Activate;
  KitAtlas::addPlist(kPlist);
}

// Today limited to 1..count, to be used as a day number: with 7 days, 9 gives 7 and 0 gives 1. An
// empty list also gives 1, so callers must rule that out before they index days_.
int PackageTreasureAlertLayer::dayK() const {
  const int count = static_cast<int>(days_.size());
  return std::max(1, std::min(today_, count));
}

void PackageTreasureAlertLayer::initLayout() {
  setEnableOutside(false);
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  panel_ = pf::LayoutReader::createNode(kPanelFile);
  // An empty panel replaces a layout that cannot be loaded, so the code below still has a node to
  // add to.
  if (!panel_) panel_ = pf::Node::create();
  panel_->setContentSize(pf::Size(kWidth, kHeight));
  root->addChild(panel_);
  countDown_ = std::dynamic_pointer_cast<pf::Text>(pf::LayoutReader::findChild(*panel_, "Text_countdown"));
  // The layout's own text is kept as the prefix, because the countdown overwrites the label at
  // each tick.
  if (countDown_) countDownPrefix_ = countDown_->getString();
  const auto sprite = [this](const char* name) {
    return std::dynamic_pointer_cast<pf::Sprite>(pf::LayoutReader::findChild(*panel_, name));
  };
  leftArrowPicture_ = sprite("Sprite_arrow_left");
  rightArrowPicture_ = sprite("Sprite_arrow_right");
  bowl_ = std::make_unique<TreasureBowlAnims>(*panel_, sprite("Sprite_bowl"), sprite("Sprite_glow1"), sprite("Sprite_glow2"));
  close_ = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), PackageDialogSupport::kPressedScale);
  close_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  close_->setPosition(kWidth * 0.9f, kHeight * 0.76f);
  close_->setClickedListener([this](VKButton&, bool) { closeOnClicked(); });
  panel_->addChild(close_, kArrowZ);
  // The number is the height as a share of the panel: 0.70 of 540 puts msg2 at 378.
  const std::pair<const char*, float> messages[] = {{"msg1", 0.76f}, {"msg2", 0.70f}};
  for (const auto& [key, up] : messages) {
    auto label = RichLabel::create({{"fontSize", 28}, {"fontColor", "#ffffff"}});
    label->setDefaultLabelType(RichLabel::DEFAULT_TYPE_DIV1);
    label->setString(TableReader::fieldOr(config_, key, std::string()));
    label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // Centred across the panel: the title ends well before the close button on its line.
    label->setPosition(kWidth * 0.5f, kHeight * up);
    panel_->addChild(label, kButtonZ);
    messages_.push_back(label);
  }
  addStrip(*panel_);
  initState();
}

void PackageTreasureAlertLayer::addStrip(pf::Node& panel) {
  strip_ = std::make_shared<GridViewLayer>();
  strip_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  strip_->setRow(1);
  strip_->setCellSize(kCellSize);
  strip_->setCellPaddingSize(pf::Size(kCellGap, 0));
  strip_->setIsFillLeftRight(true);
  strip_->setAutoEnableScroll(true);
  strip_->setOnceUpdateCellCount(-1);
  strip_->setSize(kViewSize);
  strip_->setPosition(kStripPos);
  // The size, the spacing and the count are set before reloadView, which has the cells built from
  // them.
  strip_->setCellNumber(static_cast<int>(days_.size()));
  panel.addChild(strip_, kButtonZ);
  strip_->reloadView(std::nullopt, false);
}

// Builds the cell for an index that counts from 1, or gives nullptr outside the list. It is also
// stored in cells_, where the payment and award handlers find it.
pf::NodePtr PackageTreasureAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(days_.size())) return nullptr;
  const pf::Table& day = days_[index - 1];
  auto cell = pf::Sprite::create("#jbp_cell_bg.png");
  cell->setCascadeColorEnabled(true);
  const pf::Size size = cell->getContentSize();
  auto title = pf::Label::createWithSystemFont("第" + std::to_string(TableReader::fieldOr(day, "id", index)) + "天", "", 22);
  title->setTextColor(pf::Color4B(179, 51, 4, 255));
  title->setPosition(size.width / 2, size.height - 32);
  cell->addChild(title, 1, kCellTitleTag);
  const pf::Table item = firstItem(day);
  auto button = PackageDialogSupport::itemButton(ItemData::create(item), kItemScale, false, false);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(size.width / 2, size.height / 2 + 4);
  cell->addChild(button, 1, kCellItemTag);
  auto gold = pf::Label::createWithSystemFont(std::to_string(TableReader::fieldOr(item, "count", 0LL)) + "金币", "", 24);
  gold->setPosition(size.width / 2, 30);
  cell->addChild(gold, 1);
  // 2 stands for collected and 1 for due; other values leave the cell plain.
  const int state = TableReader::fieldOr(day, "didAward", 0);
  if (state == 2) markCollected(cell);
  if (state == 1) setDueGlow(cell, true);
  // Grows only when needed, so cells may be built in any order. Entries not built yet are null,
  // which is why the handlers test them.
  if (static_cast<int>(cells_.size()) < index) cells_.resize(index);
  cells_[index - 1] = cell;
  return cell;
}

// Gives a cell its collected look and may be repeated. The glow goes first, and the stamp is added
// after the greying so that this pass does not tint it; its tag keeps a second one from being
// added.
void PackageTreasureAlertLayer::markCollected(const pf::NodePtr& cell) {
  setDueGlow(cell, false);
  cell->setColor(kGrey);
  const pf::NodePtr item = cell->getChildByTag(kCellItemTag);
  // The icon's quality frame keeps its colour.
  const pf::Node* frame = nullptr;
  if (item && !item->getChildren().empty()) {
    // The item button's normal background is expected to be the icon. If the cast gives null, no
    // frame is spared and everything is greyed.
    if (auto icon = std::dynamic_pointer_cast<ItemNode>(std::dynamic_pointer_cast<VKButton>(item)->getNormalBackground())) {
      frame = icon->getFrameSprite().get();
    }
  }
  greyChildren(*cell, frame);
  if (!cell->getChildByTag(kCellStampTag)) {
    auto stamp = pf::Sprite::create("#jbp_stamp.png");
    stamp->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
    cell->addChild(stamp, 3, kCellStampTag);
  }
}

// Brings the glow to the wanted state whatever it was before: a second one is never added, and
// removing a missing one does nothing.
void PackageTreasureAlertLayer::setDueGlow(const pf::NodePtr& cell, bool due) {
  pf::NodePtr glow = cell->getChildByTag(kCellGlowTag);
  if (!due) {
    if (glow) cell->removeChild(glow);
    return;
  }
  if (glow) return;
  auto frame = pf::Sprite::create("#jbp_cell_glow.png");
  frame->setPosition(cell->getContentSize().width / 2, cell->getContentSize().height / 2);
  // Transparent at first because the loop opens with a fade in; one pulse lasts two seconds, and
  // the z order of -1 keeps it behind the cell's other children.
  frame->setOpacity(0);
  frame->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::FadeIn::create(1), pf::FadeOut::create(1)})));
  cell->addChild(frame, -1, kCellGlowTag);
}

// Picks one of three openings. An unbought bowl is empty, with the activate button and the
// countdown; a bought one is full with the collect button when the current day is due, and
// otherwise half full with the locked button.
void PackageTreasureAlertLayer::initState() {
  if (btnType_ == BtnType_Activate) {
    switchBtnType(BtnType_Activate);
    startCountDown();
    bowl_->playEmptyTreasureAnim();
    return;
  }
  if (countDown_) countDown_->setVisible(false);
  // Without days this is a null table, so didAward reads as 0 and the collected state is chosen.
  const pf::Table& day = days_.empty() ? pf::Table() : days_[dayK() - 1];
  if (TableReader::fieldOr(day, "didAward", 0) == 1) {
    switchBtnType(BtnType_Collect);
    bowl_->playFullTreasureAnim();
  } else {
    switchBtnType(BtnType_Collected);
    bowl_->playHalfTreasureAnim(false);
  }
}

// Hides all buttons and shows the one for this type, which is made on first use and then kept with
// its title and enabled state. The type counts from 1 and serves as index type - 1, so 0 must not
// be passed.
void PackageTreasureAlertLayer::switchBtnType(int type) {
  for (const auto& button : buttons_) {
    if (button) button->setVisible(false);
  }
  if (buttonGlow_) buttonGlow_->setVisible(false);
  btnType_ = type;
  VKButtonPtr& button = buttons_[type - 1];
  if (!button) {
    const int style = type == BtnType_Collect ? kNewYellowButton : kNewGreenButton;
    // The type's number is part of the config key: type 2 takes its title from buttonTitle2.
    const std::string key = "buttonTitle" + std::to_string(type);
    button = ButtonHelper::createButtonWithType(style, TableReader::fieldOr(config_, key.c_str(), std::string()));
    if (!button) return;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(kWidth / 2, kHeight * 0.11f);
    if (type == BtnType_Activate) button->setClickedListener([this](VKButton& b, bool) { activateBtnOnClicked(b); });
    if (type == BtnType_Collect) button->setClickedListener([this](VKButton& b, bool) { collectBtnOnClicked(b); });
    if (type == BtnType_Collected) button->setEnabled(false);
    panel_->addChild(button, kButtonZ);
  }
  button->setVisible(true);
  // The collected button cannot be pressed, so the glow hidden above stays hidden.
  if (type == BtnType_Collected) return;
  if (!buttonGlow_) {
    std::vector<pf::SpriteFramePtr> frames;
    for (int i = 1; i <= 9; ++i) {
      // Frames missing from the atlas are left out, and with none at all the glow stays a still
      // picture. All nine at 0.08 seconds make a loop of 0.72 seconds.
      if (auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("jbp_btn_glow_" + std::to_string(i) + ".png")) {
        frames.push_back(frame);
      }
    }
    buttonGlow_ = pf::Sprite::create("#jbp_btn_glow_1.png");
    buttonGlow_->setBlendMode(pf::BlendMode::Additive);
    buttonGlow_->setPosition(kWidth / 2, kHeight * 0.11f);
    if (!frames.empty()) {
      buttonGlow_->runAction(pf::RepeatForever::create(pf::Animate::create(pf::Animation::create(frames, 0.08f))));
    }
    panel_->addChild(buttonGlow_, kGlowZ);
  }
  buttonGlow_->setVisible(true);
}

void PackageTreasureAlertLayer::startCountDown() {
  if (!countDown_) return;
  countDown_->setVisible(true);
  // Keeps a second call from running two loops on the label.
  countDown_->stopAllActions();
  countDown_->runAction(pf::RepeatForever::create(
      pf::Sequence::create({pf::CallFunc::create([this] { updateRemainTime(); }), pf::DelayTime::create(1)})));
}

void PackageTreasureAlertLayer::updateRemainTime() {
  // The comparison is strict, so the offer still runs at the exact end time. After that the loop
  // stops itself, and ended_ makes activateBtnOnClicked answer with a toast.
  if (appServices().getCurrentTime() > static_cast<double>(end_.value_or(0))) {
    countDown_->stopAllActions();
    countDown_->setString(kExpiredText);
    ended_ = true;
    return;
  }
  countDown_->setString(countDownPrefix_ + "：" + getRemainTime(end_.value_or(0)));
}

void PackageTreasureAlertLayer::activateBtnOnClicked(VKButton& button) {
  // The calls below may lead to the dialog being dropped, so it holds itself until the handler
  // returns.
  const auto keepAlive = shared_from_this();
  if (ended_) return PackageDialogSupport::toast(PackageDialogSupport::kOfferEndedText);
  const auto found = gMgr().getGoodsManager()->getGoodsWithId(goodsId_);
  if (!found) {
    // Off sale: nothing to buy, the button stays.
    printInfo("treasure bowl: goods %d is not on sale", goodsId_);
    return;
  }
  // Locked while the payment runs: a failure or a cancel enables it again, and a success replaces
  // it with the collect button.
  button.setEnabled(false);
  // The package id is set on a copy, so the manager's goods stay unchanged.
  auto goods = std::make_shared<GoodsData>(*found);
  goods->setPackageId(PackageIdConfig::kJuBaoPen);
  if (auto* pay = PaymentHost::ofScreen()) pay->buyGoods(goods, true, "聚宝盆礼包");
  packageBtnSTEvent(TableReader::fieldOr(config_, "buttonTitle1", std::string()));
}

// Only sends the request. The button, the cells and the bowl change in handleAward, once a good
// answer has come.
void PackageTreasureAlertLayer::collectBtnOnClicked(VKButton&) {
  gMgr().getPackageManager()->requestJuBaoPenGetAward();
  packageBtnSTEvent(TableReader::fieldOr(config_, "buttonTitle2", std::string()));
}

void PackageTreasureAlertLayer::closeOnClicked() {
  // hide() may release the last outside reference, so the layer keeps one of its own until it
  // returns.
  const auto keepAlive = shared_from_this();
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, BusPayload(pf::Table{{"pid", PackageIdConfig::kJuBaoPen}}));
  hide(true);
}

void PackageTreasureAlertLayer::packageBtnSTEvent(const std::string& title) {
  // Looked up at each click, since the goods may have gone off sale meanwhile; recordButton then
  // gets a null pointer.
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(goodsId_);
  PackageDialogSupport::recordButton(kName, goods.get(), title, nullptr, false);
}

// Marks the collected days' cells, then chooses the bowl by the last day's id. With 7 days, a list
// ending in day 7 empties the bowl, and one ending in day 3 leaves it half full.
void PackageTreasureAlertLayer::updateBtnCell(const pf::Table& collected) {
  int last = 0;
  for (const pf::Table& day : collected) {
    const int id = TableReader::fieldOr(day, "id", 0);
    // An id outside the strip, or one whose cell is not built, has nothing to mark.
    if (id < 1 || id > static_cast<int>(cells_.size()) || !cells_[id - 1]) continue;
    markCollected(cells_[id - 1]);
    last = id;
  }
  // The final entry decides even if the loop skipped its cell; the last marked id serves only when
  // that entry has no id.
  if (!collected.empty()) last = TableReader::fieldOr(collected.back(), "id", last);
  if (last >= static_cast<int>(days_.size())) {
    bowl_->playEmptyTreasureAnim();
    if (const auto& button = buttons_[BtnType_Collected - 1]) {
      // No day is left to collect, so the locked button changes to the closing title.
      button->setTitleForState(TableReader::fieldOr(config_, "buttonTitle4", std::string()), kDisabledButtonState);
    }
  } else {
    bowl_->playHalfTreasureAnim(true);
  }
}

void PackageTreasureAlertLayer::handlePayResult(const BusPayload& event) {
  using namespace OrderStatus;
  switch (TableReader::fieldOr(event.data, "status", -1)) {
    case kPaySucceeded:
      switchBtnType(BtnType_Collect);
      if (countDown_) {
        // Hiding the label alone would leave its loop running, and that would set ended_ once the
        // time is up.
        countDown_->stopAllActions();
        countDown_->setVisible(false);
      }
      bowl_->playFullTreasureAnim();
      // The purchase makes the first day due, so its cell glows without the strip being built
      // again.
      if (!cells_.empty() && cells_[0]) setDueGlow(cells_[0], true);
      break;
    case kPayFailed:
    case kSubmitOrderFailed:
    case kSubmitOrderUnkown:
      // The button exists only if the activate state has been shown, so it is tested first.
      if (const auto& button = buttons_[BtnType_Activate - 1]) button->setEnabled(true);
      break;
    default:
      break;
  }
}

void PackageTreasureAlertLayer::handleAward(const BusPayload& event) {
  // A failed answer, or one without a list, returns before anything changes, so the collect button
  // stays for another try.
  if (TableReader::fieldOr(event.data, "code", 0) != NetCode::OK) return;
  const pf::Table& answer = TableReader::field(event.data, "data");
  const pf::Table& collected = TableReader::field(answer, "awardList");
  if (!collected.is_array()) return;
  const auto keepAlive = shared_from_this();
  // Comes before updateBtnCell, which can retitle the collected button only once it has been made.
  switchBtnType(BtnType_Collected);
  updateBtnCell(collected);
  bowl_->hideFull();
  // One reward line per collected day, titled with the day's number and showing the day's first
  // item.
  pf::Table items = pf::Table::array();
  for (const pf::Table& day : collected) {
    pf::Table item = firstItem(day);
    items.push_back({{"id", item.value("id", 0)},
                     {"count", item.value("count", 0LL)},
                     {"title", "第" + std::to_string(TableReader::fieldOr(day, "id", 0)) + "天"}});
  }
  if (auto stack = PackageDialogSupport::alerts()) RewardAlertOpeners(*stack).showGainAwardAlert({{"items", items}});
}

void PackageTreasureAlertLayer::handleDidCancelPay(const BusPayload& event) {
  const auto* cancelled = event.getObject<std::shared_ptr<const GoodsData>>();
  // The payload may hold no goods or a null pointer, and a cancel for other goods does not concern
  // this button.
  if (!cancelled || !*cancelled || (*cancelled)->getId() != goodsId_) return;
  if (const auto& button = buttons_[BtnType_Activate - 1]) button->setEnabled(true);
}

int PackageTreasureAlertLayer::firstDayInView() const {
  // The offset falls below 0 as the strip moves on, so its negative divided by the step is the
  // number of days passed. Two steps give day 3, and positions in between go to the nearest day.
  return static_cast<int>(std::lround(-strip_->getContentOffset().x / kCellStep)) + 1;
}

// Scrolls to the first day not yet collected, or one day earlier if today's is already collected.
// With 7 days, days 1 to 3 collected and today 3, first goes from 4 to 3, and the strip moves by
// two steps.
void PackageTreasureAlertLayer::initCellOffset() {
  const int count = static_cast<int>(days_.size());
  if (count == 0) return;
  // Holds when the loop finds no open day: the strip then starts from the last one.
  int first = TableReader::fieldOr(days_[count - 1], "id", count);
  for (const pf::Table& day : days_) {
    if (TableReader::fieldOr(day, "didAward", 0) != 2) {
      first = TableReader::fieldOr(day, "id", 1);
      break;
    }
  }
  if (TableReader::fieldOr(days_[dayK() - 1], "didAward", 0) == 2) first = std::max(1, first - 1);
  // Starting at the last day would leave little in view, so the strip stops one day before it.
  // With a single day this gives 0, which the max below turns back into 1.
  if (first == count) first -= 1;
  strip_->setContentOffset(pf::Vec2(-kCellStep * (std::max(first, 1) - 1), 0), true);
}

// Puts a button in the place of each arrow picture from the layout and hides the picture. A
// missing picture gives a null button, and new buttons stay hidden until updateArrows finds
// something to scroll to.
void PackageTreasureAlertLayer::addArrows() {
  const auto make = [this](const pf::SpritePtr& picture, bool mirrored, void (PackageTreasureAlertLayer::*press)()) {
    if (!picture) return VKButtonPtr();
    auto image = pf::Sprite::create("#jbp_arrow.png");
    // The same picture serves both sides; a negative x scale flips it.
    if (mirrored) image->setScaleX(-1);
    auto button = ButtonHelper::createScaleButton(image, PackageDialogSupport::kPressedScale, image->getContentSize());
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(picture->getPosition());
    button->setVisible(false);
    button->setClickedListener([this, press](VKButton&, bool) { (this->*press)(); });
    picture->setVisible(false);
    panel_->addChild(button, kArrowZ);
    return button;
  };
  leftArrow_ = make(leftArrowPicture_, false, &PackageTreasureAlertLayer::leftArrowOnClicked);
  rightArrow_ = make(rightArrowPicture_, true, &PackageTreasureAlertLayer::rightArrowOnClicked);
  // Polled, so that the arrows also follow scrolling they did not cause. The handle is kept
  // because the callback uses this and must be removed on exit.
  arrowTimer_ = pf::Director::getInstance().getScheduler().schedule([this](float) { updateArrows(); }, this, 0.3f);
}

void PackageTreasureAlertLayer::updateArrows() {
  // The first tick only lets the strip settle.
  if (!arrowsTicked_) {
    arrowsTicked_ = true;
    return;
  }
  const float offset = strip_->getContentOffset().x;
  const float width = strip_->getContainerSize().width;
  if (leftArrow_) leftArrow_->setVisible(offset < 0);
  // The right arrow needs more than 1.1 view widths from the view's left edge to the strip's end:
  // with a view of 400 that is 440, so a rest of up to 40 does not bring it up.
  if (rightArrow_) rightArrow_->setVisible(offset + width > 1.1f * kViewSize.width);
}

void PackageTreasureAlertLayer::leftArrowOnClicked() {
  const float offset = strip_->getContentOffset().x;
  if (offset >= 0) return;
  // The next whole step towards the start: from -1.5 steps floor gives -2 and the target is -1,
  // and from exactly -2 it is -1 too.
  const float next = kCellStep * (std::floor(offset / kCellStep) + 1);
  strip_->setContentOffset(pf::Vec2(next, 0), true);
  // Judged by the target offset, so the arrows change at once and not at the next poll.
  if (next >= 0) {
    leftArrow_->setVisible(false);
  } else if (next + strip_->getContainerSize().width > 1.1f * kViewSize.width) {
    rightArrow_->setVisible(true);
  }
}

void PackageTreasureAlertLayer::rightArrowOnClicked() {
  const float offset = strip_->getContentOffset().x;
  const float width = strip_->getContainerSize().width;
  if (offset + width < 1.1f * kViewSize.width) return;
  // The next whole step towards the end: from -1.5 steps ceil gives -1 and the target is -2, and
  // from exactly -1 it is -2 too.
  const float next = kCellStep * (std::ceil(offset / kCellStep) - 1);
  strip_->setContentOffset(pf::Vec2(next, 0), true);
  if (next + width <= 1.1f * kViewSize.width) rightArrow_->setVisible(false);
  if (next <= 0) leftArrow_->setVisible(true);
}

void PackageTreasureAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& event) { handlePayResult(event); }, EVENT_UPDATE_JUNAPPEN);
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleAward(event); },
         EVENT_RESPONSE_JUBAOPEN_GET_AWARD_INFO);
  regMsg(this, [this](const std::string&, const BusPayload& event) { handleDidCancelPay(event); }, "didCancelPay");
  // Positioned about a frame later, and the arrows come after that, so the opening offset is
  // already asked for when the polling starts.
  runAction(pf::Sequence::create({pf::DelayTime::create(1.0f / 60), pf::CallFunc::create([this] { initCellOffset(); })}));
  runAction(pf::Sequence::create({pf::DelayTime::create(0.05f), pf::CallFunc::create([this] { addArrows(); })}));
}

// The listeners and the timer hold a plain this, so they are removed here, before the layer can be
// destroyed. Clearing the handle keeps a second call from removing the timer twice.
void PackageTreasureAlertLayer::onExitTransitionStart() {
  AlertLayerBase::onExitTransitionStart();
  unregAllMsg(this);
  if (arrowTimer_) pf::Director::getInstance().getScheduler().unschedule(*arrowTimer_);
  arrowTimer_.reset();
}

}  // namespace mj
