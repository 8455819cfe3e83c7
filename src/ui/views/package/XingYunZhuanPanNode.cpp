/*
 * Lays out the ring of prize cells and runs a spin from press to reward. A press sets rolling_ and
 * notifies the target; the answer comes back through startRoll, which picks an end cell and lets a
 * LuckyWheelWalk move the light frame by frame, or through stopRolling if it was refused. When the
 * walk is done the winning cell pops, the cell is remembered for the next opening, and finishSpin
 * shows the award and requests the pop-award step. litId_ carries the light's place from one spin
 * to the next, and rolling_ guards the whole way.
 */
#include "ui/views/package/XingYunZhuanPanNode.h"

#include <cmath>
#include <limits>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/reward/RewardAlertOpeners.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlists[] = {"res/texture/package_luck.plist", "res/texture/fonts_luck_num.plist"};
constexpr const char* kPictureFolder = "res/image/package/";
// The first three find a cell's children; kBlinkTag marks the lamps' blinking action.
constexpr int kLightTag = 1, kBurstTag1 = 2, kBurstTag2 = 3, kBlinkTag = 40;
constexpr int kCellZ = 2, kLitZ = 5;
// Places are offsets from this point, so the first cell sits at (-210, 15 + 110) = (-210, 125).
// Four cells run along the top, four along the bottom and one on each side.
const pf::Vec2 kRingCentre(0, 15);
// Rising ids run clockwise from the top-left corner, round the ring's centre.
const pf::Vec2 kPlaces[LuckyWheelWalk::kRing] = {{-210, 110}, {-70, 110}, {70, 110},   {210, 110},  {210, 0},
                                                 {210, -110}, {70, -110}, {-70, -110}, {-210, -110}, {-210, 0}};

// Adds up the gold among the items and gives it in units of 10000: 20000 and 30000 together make
// 5. Other items count for nothing.
double goldOf(const pf::Table& items) {
  double gold = 0;
  for (const pf::Table& item : TableReader::asList(items)) {
    if (TableReader::fieldOr(item, "id", 0) == ItemId::kGold) gold += TableReader::fieldOr(item, "count", 0.0);
  }
  return gold / 10000;
}

std::string rich(const std::string& colour, const std::string& text) {
  return "<div fontColor=" + colour + ">" + text + "</div>";
}

}  // namespace

std::shared_ptr<XingYunZhuanPanNode> XingYunZhuanPanNode::create(const pf::Table& record) {
  return std::make_shared<XingYunZhuanPanNode>(record);
}

// The order matters: the layout creates the buttons, lamps and cells that the following calls use,
// and the starting cell can only be found once the cells exist.
XingYunZhuanPanNode::XingYunZhuanPanNode(const pf::Table& record)
    : record_(record.is_object() ? record : pf::Table::object()) {
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
  // With no size of its own, the node places its children around its origin.
  setContentSize(pf::Size(0, 0));
  initLayout();
  setPlayCount(TableReader::fieldOr(record_, "playCount", 0));
  litId_ = getStartTrunCell();
  light(litId_, true, 0.05f);
  checkBuyLimit(TableReader::fieldOr(record_, "buyCount", 0));
}

// The user id is part of the key, so each user gets their own last cell; if it is not a number,
// the bare key is used.
std::string XingYunZhuanPanNode::lastCellKey() {
  const pf::Table uid = VKData().value(kUid, pf::Table());
  return std::string(kLastLuckyCellName) + (uid.is_number() ? std::to_string(uid.get<long long>()) : std::string());
}

void XingYunZhuanPanNode::initLayout() {
  auto background = pf::Sprite::create(kPictureFolder + TableReader::fieldOr(record_, "background", std::string()));
  addChild(background);
  auto desc = RichLabel::create({{"fontSize", 23}});
  desc->setString(TableReader::fieldOr(record_, "desc", std::string()));
  desc->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  desc->setPosition(0, kHeight / 2 - 22);
  addChild(desc, kCellZ);
  bigLamp_ = pf::Sprite::create("#luck_lamp_big.png");
  bigLamp_->setPosition(kRingCentre);
  addChild(bigLamp_, 1);
  smallLamp_ = pf::Sprite::create("#luck_lamp_small.png");
  smallLamp_->setPosition(kRingCentre);
  addChild(smallLamp_, 1);
  playPicture_ = pf::Sprite::create("#luck_play.png");
  playButton_ = ButtonHelper::createScaleButton(playPicture_, 1.01f, playPicture_->getContentSize());
  playButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  playButton_->setPosition(kRingCentre);
  // Disabled until setPlayCount knows of a spin to play.
  playButton_->setEnabled(false);
  playButton_->setClickedListener([this](VKButton& button, bool) { onPlayClicked(button); });
  addChild(playButton_, kCellZ);
  caption_ = RichLabel::create({{"fontSize", 20}});
  caption_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  caption_->setPosition(kRingCentre.x, kRingCentre.y - 40);
  addChild(caption_, kCellZ + 1);
  ring_ = pf::Node::create();
  addChild(ring_, kCellZ);
  addCells(*ring_);
  payButton_ = ButtonHelper::createButtonWithType(kA2YellowButton, kPayTitle);
  // Falls back to a second button style when the first cannot be made.
  if (!payButton_) payButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kPayTitle);
  payButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  payButton_->setPosition(0, -kHeight / 2 + 45);
  payButton_->setClickedListener([this](VKButton& button, bool) { onPayClicked(button); });
  addChild(payButton_, kCellZ);
  ruleLabel_ = RichLabel::create({{"fontSize", 18}});
  ruleLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  ruleLabel_->setPosition(kWidth / 2 - 110, -kHeight / 2 + 45);
  addChild(ruleLabel_, kCellZ);
}

void XingYunZhuanPanNode::addCells(pf::Node& area) {
  const pf::Table rows = TableReader::listField(record_, "rollerCellInfos");
  bool first = true;
  // Rows beyond the ring's places are left out.
  for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(LuckyWheelWalk::kRing); ++i) {
    auto cell = newCell(rows[i]);
    const int id = cell->getTag();
    // The first row's cell is where the light starts when no earlier cell is remembered.
    if (first) firstId_ = id;
    first = false;
    cell->setPosition(kRingCentre.x + kPlaces[i].x, kRingCentre.y + kPlaces[i].y);
    area.addChild(cell, kCellZ, cell->getName());
    // Set again after adding by name, since getStartTrunCell reads the id back from the tag.
    cell->setTag(id);
    cells_[std::to_string(id)] = cell;
  }
}

pf::NodePtr XingYunZhuanPanNode::newCell(const pf::Table& row) {
  const int id = TableReader::fieldOr(row, "id", 0);
  auto cell = pf::Node::create();
  cell->setName("cell_" + std::to_string(id));
  cell->setTag(id);
  cell->setCascadeOpacityEnabled(true);
  const double gold = goldOf(TableReader::field(row, "items"));
  // Kept in the same unit as an award's gold, so that candidateCells can match the two.
  gold_[id] = gold;
  for (int tag : {kBurstTag1, kBurstTag2}) {
    auto burst = pf::Sprite::create("#luck_cell_burst.png");
    burst->setOpacity(0);
    // The bursts lie under the cell's picture and stay hidden until playSelectCellAction shows
    // them.
    burst->setVisible(false);
    cell->addChild(burst, 0, tag);
  }
  cell->addChild(pf::Sprite::create("#" + TableReader::fieldOr(row, "bg", std::string("package_luck_btn_o.png"))), 1);
  auto light = pf::Sprite::create("#luck_cell_light.png");
  light->setOpacity(0);
  cell->addChild(light, 2, kLightTag);
  auto figure = RichLabel::create();
  // The digits are pictures, followed by the picture for the unit of 10000.
  figure->setString(formatNumberStr(numberText(gold), "#fonts_luck_num_") + "<img src='#fonts_luck_num_wan.png' />");
  figure->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  figure->setPosition(0, -18);
  cell->addChild(figure, 3);
  return cell;
}

// Returns null for an id without a cell; callers rely on that to skip it.
pf::NodePtr XingYunZhuanPanNode::getCell(int id) const {
  const auto found = cells_.find(std::to_string(id));
  return found == cells_.end() ? nullptr : found->second;
}

int XingYunZhuanPanNode::getStartTrunCell() const {
  const pf::Table stored = VKData().value(lastCellKey(), pf::Table());
  if (stored.is_string()) {
    for (const auto& [key, cell] : cells_) {
      // A remembered name that matches no cell of this wheel falls through to the first cell.
      if (cell->getName() == stored.get<std::string>()) return cell->getTag();
    }
  }
  return firstId_;
}

void XingYunZhuanPanNode::light(int id, bool on, float seconds) {
  const pf::NodePtr cell = getCell(id);
  const pf::NodePtr glow = cell ? cell->getChildByTag(kLightTag) : nullptr;
  if (!glow) return;
  // A cell can be lit again while its 0.3 s fade is still running; the old fade must go, or both
  // would change the opacity.
  glow->stopAllActions();
  if (on) glow->runAction(pf::FadeIn::create(seconds));
  else glow->runAction(pf::FadeOut::create(seconds));
}

void XingYunZhuanPanNode::setPlayCount(int count) {
  playCount_ = count;
  const bool left = count > 0;
  playButton_->setEnabled(left);
  playPicture_->setColor(left ? pf::Color3B(255, 255, 255) : pf::Color3B(190, 190, 190));
  caption_->setString(left ? convertFormatTxt(TableReader::fieldOr(record_, "remainTimesFormat", std::string()),
                                              {{"remainTimes", std::to_string(count)}})
                           : TableReader::fieldOr(record_, "noRemainTimesTips", std::string()));
  // During a roll the lamp stays steady; stopRolling or finishSpin starts it again if spins are
  // left.
  if (!rolling_) blink(smallLamp_, 0.5f, left);
}

void XingYunZhuanPanNode::checkBuyLimit(int buyCount, std::optional<int> buyDayLimit, std::optional<int> eachAwardTimes) {
  buyCount_ = buyCount;
  // New limits are written into the record, so later calls that pass only a count still use them.
  if (buyDayLimit) record_["buyDayLimit"] = *buyDayLimit;
  if (eachAwardTimes) record_["eachAwardTimes"] = *eachAwardTimes;
  // With a limit of 3 and 2 bought, 3 > 2 allows another purchase; at 3 the button turns to sold
  // out. A missing limit reads as 0 and allows none.
  const bool canBuy = TableReader::fieldOr(record_, "buyDayLimit", 0) > buyCount;
  setPayButtonEnable(canBuy);
  blink(bigLamp_, 1, canBuy);
  setRuleText();
}

void XingYunZhuanPanNode::setRuleText() {
  const int left = TableReader::fieldOr(record_, "buyDayLimit", 0) - buyCount_;
  // Purchases left are shown green, and the count turns white when none remain.
  const std::string count = rich(left > 0 ? "#00ff00" : "#ffffff", std::to_string(left));
  ruleLabel_->setString(convertFormatTxt(
      TableReader::fieldOr(record_, "ruleFormat", std::string()),
      {{"canBuyCount", count}, {"eachAwardTimes", std::to_string(TableReader::fieldOr(record_, "eachAwardTimes", 0))}}));
}

void XingYunZhuanPanNode::setPayButtonEnable(bool enabled) {
  payButton_->setEnabled(enabled);
  const std::string title = enabled ? kPayTitle : kSoldOutTitle;
  // The title is stored per state, so each one is set; otherwise the old text could return when
  // the state changes.
  for (const char* state : {kNormalButtonState, kOnButtonState, kDisabledButtonState, kSelectedButtonState}) {
    payButton_->setTitleForState(title, state);
  }
}

void XingYunZhuanPanNode::blink(const pf::SpritePtr& lamp, float period, bool on) {
  lamp->stopActionByTag(kBlinkTag);
  // The previous blinking may have stopped while the lamp was hidden; a lamp that does not blink
  // stays lit.
  lamp->setVisible(true);
  if (!on) return;
  auto blinking = pf::RepeatForever::create(pf::Sequence::create(
      {pf::DelayTime::create(period / 2), pf::CallFunc::create([lamp] { lamp->setVisible(!lamp->isVisible()); })}));
  blinking->setTag(kBlinkTag);
  lamp->runAction(blinking);
}

bool XingYunZhuanPanNode::isBigLampBlinking() const { return bigLamp_->getActionByTag(kBlinkTag) != nullptr; }
bool XingYunZhuanPanNode::isSmallLampBlinking() const { return smallLamp_->getActionByTag(kBlinkTag) != nullptr; }

void XingYunZhuanPanNode::onPlayClicked(VKButton& button) {
  if (rolling_) return;
  // Set at the press and not at the answer, so further presses are ignored while the request is
  // under way.
  rolling_ = true;
  if (auto target = target_.as<XingYunZhuanPanTarget>()) target->onXingYunZhuanPanPlayClicked(*this, button);
}

void XingYunZhuanPanNode::onPayClicked(VKButton& button) {
  // Blocks a second purchase until checkBuyLimit or setPayButtonEnable releases the button.
  button.setEnabled(false);
  if (auto target = target_.as<XingYunZhuanPanTarget>()) target->onXingYunZhuanPanPayClicked(*this, button);
}

std::vector<int> XingYunZhuanPanNode::candidateCells(double gold) const {
  std::vector<int> found;
  for (const auto& [id, value] : gold_) {
    // Exact comparison works here because goldOf computed both values in the same way.
    if (value == gold) found.push_back(id);
  }
  return found;
}

int XingYunZhuanPanNode::chooseEndCell(double gold) {
  std::vector<int> found = candidateCells(gold);
  // Several cells may hold the same gold; one of them is drawn at random.
  if (!found.empty()) return found[std::uniform_int_distribution<std::size_t>(0, found.size() - 1)(random_)];
  // An award without gold ends on the cell already lit.
  if (gold <= 0) return litId_;
  // No cell holds it: the nearest gold, the first in ring order on a tie.
  int nearest = litId_;
  double best = std::numeric_limits<double>::max();
  for (const auto& [id, value] : gold_) {
    // With cells of 5 and 10, an award of 8 is 3 and 2 away and goes to 10. The strict comparison
    // keeps the earlier cell on a tie.
    if (std::fabs(value - gold) < best) {
      best = std::fabs(value - gold);
      nearest = id;
    }
  }
  return nearest;
}

// The award id in the first parameter is not used: the end cell follows from the award's gold
// alone.
void XingYunZhuanPanNode::startRoll(int, const pf::Table& awardData) {
  blink(bigLamp_, 1, false);
  blink(smallLamp_, 0.5f, false);
  award_ = awardData;
  const int endId = chooseEndCell(goldOf(TableReader::field(awardData, "items")));
  // The length of the slow final stretch varies from spin to spin within the walk's limits.
  const int slow = std::uniform_int_distribution<int>(LuckyWheelWalk::kMinSlowCells, LuckyWheelWalk::kMaxSlowCells)(random_);
  walk_ = std::make_unique<LuckyWheelWalk>(litId_, endId, slow);
  // An interval of 0 runs the step on each frame.
  walkTimer_ = schedule([this](float dt) { turnViewCells(dt); }, 0);
}

void XingYunZhuanPanNode::turnViewCells(float dt) {
  if (!walk_) return;
  const bool done = walk_->step(dt);
  const int id = walk_->getLitId();
  if (id != litId_) {
    light(litId_, false, 0.3f);  // the fading trail
    // The walk can report a place that has no cell when the ring is not full; litId_ then keeps
    // the last real cell.
    if (getCell(id)) {
      litId_ = id;
      light(litId_, true, 0.05f);
    }
  }
  if (!done) return;
  if (walkTimer_) unschedule(*walkTimer_);
  walkTimer_.reset();
  // The end comes from the walk's whole distance and not from litId_, which may have stayed behind
  // at a gap.
  playSelectCellAction(walk_->litIdAfter(walk_->getDistance()));
}

void XingYunZhuanPanNode::playSelectCellAction(int id) {
  litId_ = id;
  const pf::NodePtr cell = getCell(id);
  // Without a cell there is nothing to animate or remember, so the spin ends at once and the award
  // is still shown.
  if (!cell) return finishSpin();
  const pf::NodePtr glow = cell->getChildByTag(kLightTag);
  cell->setLocalZOrder(kLitZ);
  glow->runAction(pf::FadeOut::create(0.3f));
  // Grows to 1.1, holds until 0.6 s, lights up while shrinking until 0.75 s, and returns to its
  // normal layer at 0.95 s.
  cell->runAction(pf::Sequence::create(
      {pf::ScaleTo::create(0.01f, 1.1f), pf::DelayTime::create(0.59f),
       pf::CallFunc::create([glow] { glow->runAction(pf::FadeIn::create(0.05f)); }), pf::ScaleTo::create(0.15f, 1),
       pf::DelayTime::create(0.2f), pf::CallFunc::create([cell, glow] {
         cell->setLocalZOrder(kCellZ);
         glow->runAction(pf::FadeIn::create(0.05f));
       })}));
  const std::pair<int, float> bursts[] = {{kBurstTag1, 1.3f}, {kBurstTag2, 1.2f}};
  for (const auto& [tag, scale] : bursts) {
    const pf::NodePtr burst = cell->getChildByTag(tag);
    // Each burst waits 0.3 s, then grows and fades for 0.5 s. The last step resets its scale so
    // the next win starts from 1 again.
    burst->runAction(pf::Sequence::create(
        {pf::DelayTime::create(0.3f), pf::Show::create(), pf::FadeIn::create(0.01f),
         pf::Spawn::create({pf::ScaleTo::create(0.5f, scale), pf::FadeOut::create(0.5f)}), pf::ScaleTo::create(0, 1)}));
  }
  // The state's own timer writes it 0.1 s later, whether or not the wheel is still shown.
  VKData()[lastCellKey()] = cell->getName();
  saveVKDataLater();
  // One second outlasts the 0.95 s of the cell's animation, so the award appears after it.
  runAction(pf::Sequence::create({pf::DelayTime::create(1), pf::CallFunc::create([this] { finishSpin(); })}));
}

void XingYunZhuanPanNode::stopRolling() {
  // Once a walk has begun, only its own end may finish the spin.
  if (walk_) return;
  rolling_ = false;
  if (playCount_ > 0) blink(smallLamp_, 0.5f, true);
}

void XingYunZhuanPanNode::finishSpin() {
  // Opening the reward alert may drop the last outside reference to this node, which the lines
  // below still need.
  const auto keepAlive = shared_from_this();
  rolling_ = false;
  walk_.reset();
  if (playCount_ > 0) blink(smallLamp_, 0.5f, true);
  // Without an alert stack the award is not shown, but the request below is sent all the same.
  if (auto stack = PackageDialogSupport::alerts()) RewardAlertOpeners(*stack).showGainAwardAlert(award_);
  gMgr().getPackageManager()->requestXingYunPackagePopAward();
}

void XingYunZhuanPanNode::onExitTransitionStart() {
  NodeBase::onExitTransitionStart();
  // A spin cut short is still delivered.
  if (rolling_) gMgr().getPackageManager()->requestXingYunPackagePopAward();
  rolling_ = false;
}

}  // namespace mj
