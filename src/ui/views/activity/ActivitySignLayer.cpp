/*
 * Lays out seven sign-in cells under a header and switches between what SignManager reports and
 * what is drawn ahead of its answer. build() creates the header, cells and claim button, then
 * reloadData() fills them from the model. A press runs confirmOnClicked(), which a subclass may
 * override, and goes on to claim(), which draws the day as taken through signDay() and sends the
 * request. A failed send or a failing responseSignAward message leads back to reloadData(), so the
 * model has the last word. The page listens for that message only between its enter and exit
 * transitions.
 */
#include "ui/views/activity/ActivitySignLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/sign/SignManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kCellWidth = 138;
constexpr float kCellHeight = 156;
constexpr float kGap = 20;
constexpr float kRowGap = 4;  // the rows stand closer so the button fits under them
constexpr float kHeaderHeight = 56;
constexpr float kHeaderGap = 2;
constexpr float kConfirmScale = 0.86f;  // the button's full height does not fit under the rows

// The bottom of the second row of cells, from the page's bottom.
float cellsBottom(const pf::Size& page) { return page.height - 8 - kHeaderHeight - kHeaderGap - 2 * kCellHeight - kRowGap; }

// Null while there is no app or no screen, so callers test the result before they open an alert.
AlertRootLayerPtr alerts() {
  auto screen = app() ? app()->getScreen() : nullptr;
  return screen ? screen->getAlertRootLayer() : nullptr;
}

std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

}  // namespace

ActivitySignLayer::ActivitySignLayer(const pf::Table& params) : LayerBase(params) {
  ActivityArt::load();
  KitAtlas::addPlist("res/texture/fonts_yellow.plist");
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 821.5f), pf::TableReader::fieldOr(size, "height", 471.f)));
}

// Kept out of the constructor because the virtual getDetaiText() and getSignDayLabel(), called
// from there, would reach only this class's versions.
void ActivitySignLayer::build() {
  const pf::Size size = getContentSize();
  auto panel = pf::Scale9Sprite::create(ActivityArt::kPanel, pf::Rect(16, 16, 16, 16));
  panel->setPreferredSize(size);
  panel->setAnchorPoint(pf::Vec2(0, 0));
  addChild(panel, 0);
  buildHeader(size);
  buildCells(size);
  confirm_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle{kClaimTitle});
  if (confirm_) {
    // The title follows the enabled state, so setEnabled() in claim() or reloadData() is enough to
    // switch the text.
    confirm_->setTitleForState(kTomorrowTitle, kDisabledButtonState);
    confirm_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    confirm_->setScale(kConfirmScale);
    // On a page 471 high the rows end at 471 - 8 - 56 - 2 - 312 - 4 = 89, so the button's centre
    // stands at 44.5.
    confirm_->setPosition(size.width / 2, cellsBottom(size) / 2);
    confirm_->setClickedListener([this](VKButton& button, bool) { confirmOnClicked(button); });
    addChild(confirm_, 2);
  }
  // Comes last, since it writes to the count label, the cells and the button created above.
  reloadData();
}

void ActivitySignLayer::buildHeader(const pf::Size& size) {
  auto bar = pf::Scale9Sprite::create(ActivityArt::kHeader, pf::Rect(16, 10, 16, 10));
  bar->setPreferredSize(pf::Size(size.width - 16, kHeaderHeight));
  bar->setAnchorPoint(pf::Vec2(0, 1));
  bar->setPosition(8, size.height - 8);
  addChild(bar, 1);
  header_ = RichLabel::create(pf::Table{{"fontSize", 24}});
  header_->setAnchorPoint(pf::Vec2(0, 0.5f));
  header_->setPosition(26, size.height - 8 - kHeaderHeight / 2);
  header_->setString(getDetaiText());
  addChild(header_, 2);
  count_ = RichLabel::create(pf::Table{{"fontSize", 24}});
  count_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The count is a label of its own, laid at x = 152 over the box image inside the header text. A
  // change to the text or font size before that image has to move this position too.
  count_->setPosition(26 + 96 + 30, size.height - 8 - kHeaderHeight / 2);
  addChild(count_, 3);
  help_ = ButtonHelper::createButtonWithType(kNewOrangeButton, ButtonTitle{"说  明"}, 120.f);
  if (help_) {
    help_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    help_->setScale(0.8f);
    help_->setPosition(size.width - 80, size.height - 8 - kHeaderHeight / 2);
    help_->setClickedListener([this](VKButton&, bool) { helpOnClicked(); });
    addChild(help_, 2);
  }
}

void ActivitySignLayer::buildCells(const pf::Size& size) {
  const float rowWidth = 4 * kCellWidth + 3 * kGap;
  // On a page 821.5 wide the four columns take 4 * 138 + 3 * 20 = 612, which leaves 104.75 on each
  // side.
  const float left = (size.width - rowWidth) / 2;
  const float topRow = size.height - 8 - kHeaderHeight - kHeaderGap - kCellHeight / 2;
  for (int i = 0; i < 7; ++i) {
    const bool last = i == 6;
    // The seventh cell is 306 wide and holds two items. From column 2 it spans x = 420.75 to
    // 726.75, 10 past the right edge of the row above.
    const float width = last ? 2 * kCellWidth + 30 : kCellWidth;
    auto cell = NodeBase::create<SignCellBase>(
        pf::Table{{"size", {{"width", width}, {"height", kCellHeight}}}, {"itemCount", last ? 2 : 1}});
    cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    const int column = i < 4 ? i : i - 4;
    const float x = left + column * (kCellWidth + kGap) + width / 2;
    cell->setPosition(x, i < 4 ? topRow : topRow - kCellHeight - kRowGap);
    cell->setClickedListener([this](SignCellBase& tapped, const ItemDataPtr& item) { cellOnClicked(tapped, item); });
    addChild(cell, 1);
    cells_.push_back(cell);
  }
}

int ActivitySignLayer::todayDay() { return gMgr().getSignManager()->getTodaySignDay(); }

void ActivitySignLayer::reloadData() {
  auto sign = gMgr().getSignManager();
  const auto* days = sign->getAcitivityShowAllSignData();
  // Without days the page stays as it is. The test on cells_ also stops a call made before build()
  // from reaching count_ while it is still null.
  if (cells_.empty() || !days || days->empty()) return;
  const auto taken = sign->getDidSignMap();
  const bool todayTaken = sign->getTodayIsSigned();
  const int today = sign->getTodaySignDay();
  // Today counts only once it is taken: on day 3 the label shows 2 before the claim and 3 after
  // it. The number comes from the day, not from the size of the taken map.
  setCount(getSignDayLabel(todayTaken ? today : today - 1));
  if (confirm_) confirm_->setEnabled(!todayTaken);
  for (std::size_t i = 0; i < cells_.size() && i < days->size(); ++i) {
    const SignDayDataPtr& record = (*days)[i];
    const int day = record->getDay();
    const auto found = taken.find(day);
    // An entry in the map is not enough; its value must be true as well.
    const bool isTaken = found != taken.end() && found->second;
    // The flags mean taken, missed and claimable now. With today = 3 unclaimed and only day 1
    // taken, day 1 is taken, day 2 missed, day 3 claimable, and day 4 has no flag set.
    cells_[i]->resetData(record, isTaken, !isTaken && day < today, !todayTaken && day == today);
  }
}

void ActivitySignLayer::setCount(const std::string& markup) {
  countText_ = markup;
  count_->setString(markup);
}

// Changes only the drawing, not the model. No day means nothing is drawn; a day that matches no
// cell still changes the count.
void ActivitySignLayer::signDay(std::optional<int> day) {
  if (!day) return;
  for (const auto& cell : cells_) {
    if (cell->getData() && cell->getData()->getDay() == *day) cell->showSignAnimate();
  }
  setCount(getSignDayLabel(*day));
}

void ActivitySignLayer::confirmOnClicked(VKButton&) { claim(todayDay() > 0 ? todayDay() : 1); }

void ActivitySignLayer::claim(int day) {
  // Goes off before the request is sent and stays off while the answer is pending; reloadData()
  // turns it on again if today is still untaken.
  if (confirm_) confirm_->setEnabled(false);
  signDay(day);
  // Drawn before the answer: a claim that cannot be sent is drawn from the model again.
  if (!gMgr().getSignManager()->requestSignAward(storedUid())) reloadData();
}

void ActivitySignLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    // Only a failing code redraws, because after a success the page already shows what claim()
    // drew. A message without a code reads as 0.
    if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) reloadData();
  }, "responseSignAward");
}

void ActivitySignLayer::onExitTransitionStart() {
  // The listener captures this, so it must be gone before the page is destroyed.
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

void ActivitySignLayer::cellOnClicked(SignCellBase& cell, const ItemDataPtr& item) {
  auto stack = alerts();
  if (!cell.getData() || !item || !stack) return;
  char note[256];
  // snprintf cuts the note to the 255 bytes that fit beside the terminator.
  std::snprintf(note, sizeof note, "%s签到可领取此物品", cell.getData()->getName().c_str());
  auto card = SignCellInfoLayer::create(pf::Table{{"data", item->toTable()}, {"bottomStr", note}});
  stack->pushAlertLayer(card);
  // The card gets the cell's rectangle in world space, with the corner taken 2 left of and 20
  // below the cell's origin and the size multiplied by the cell's own scale.
  const pf::Vec2 corner = cell.convertToWorldSpace(pf::Vec2(-2, -20));
  const pf::Size size = cell.getContentSize();
  card->setItemCellRect(pf::Rect(corner.x, corner.y, size.width * cell.getScale(), size.height * cell.getScale()));
}

void ActivitySignLayer::helpOnClicked() {
  if (auto stack = alerts()) stack->addAlertLayerWithConfig(AlertId::kSignInfo);
}

std::string ActivitySignLayer::getDetaiText() const {
  return "<div fontColor=401800>累计签到<img src='" + std::string(ActivityArt::kCountBox) +
         "' />天</div>";
}

std::string ActivitySignLayer::getSignDayLabel(int days) const {
  // Our yellow numerals are drawn at the settlement's size; at 0.7 they fill most of the count box.
  std::string markup;
  // One image per digit: 12 becomes the images for 1 and 2 in a row.
  for (char digit : std::to_string(days)) markup += std::string("<img src='#fonts_yellow_") + digit + ".png' scale=0.7 />";
  return markup;
}

// The guest test comes before claim(), so a stopped guest leaves the button enabled and nothing
// drawn or sent. The return does not depend on the alert: with no alert layer the guest is stopped
// all the same.
void ActivitySignRedLayer::confirmOnClicked(VKButton&) {
  const int day = todayDay() > 0 ? todayDay() : 1;
  const bool guest = pf::TableReader::fieldOr(VKData(), kIsGuest, false);
  for (const auto& cell : getCells()) {
    if (guest && cell->getData() && cell->getData()->getDay() == day && cell->getData()->getHasRed()) {
      if (auto stack = alerts()) AccountAlertOpeners(*stack).showGuestLingQuHongBaoAlert();
      return;
    }
  }
  claim(day);
}

void ActivitySignRedLayer::helpOnClicked() {
  if (auto stack = alerts()) stack->addAlertLayerWithConfig(AlertId::kSignRedInfo);
}

std::string ActivitySignRedLayer::getDetaiText() const {
  return "<div fontColor=713815>连续签到拿奖励，第2、第7天可领红包</div>";
}

}  // namespace mj
