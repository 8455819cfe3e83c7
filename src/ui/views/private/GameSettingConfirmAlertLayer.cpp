/*
 * Shows a seated player the host's round settings and passes the answer on to the dialog's target.
 * The constructor copies the setting record into fields and create then builds the rows from them,
 * so reading has to come before layout. The labels are made once: a setter called later changes
 * its field but not the texts or warnings already on screen. Taps on the two answer buttons go to
 * the target, which decides what follows, while a tap on the auto-buy box just flips its tick.
 */
#include "ui/views/private/GameSettingConfirmAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {

// Positions are in the content area's own coordinates, with y growing upwards from its bottom
// edge.
constexpr float kWidth = 620;
constexpr float kHeight = 440;
constexpr float kPanelInset = 16;
constexpr float kPanelBottom = 104;  // the panel ends above the buttons
constexpr float kLeft = 44;
constexpr float kTipLeft = 300;
constexpr float kRowTop = 392;  // the first row's line
constexpr float kRowHeight = 56;
constexpr float kWarningBelow = 26;  // a warning stands this far under its tip
constexpr float kBoxTextGap = 12;
constexpr float kNoteBelow = 30;  // "2钻石=1体力" under the auto-buy text
constexpr float kButtonY = 52;
constexpr float kButtonOffset = 130;  // each button's distance from the centre
constexpr float kWarningFontSize = 20;
constexpr pf::Color4B kPanelColor{70, 70, 70, 200};
constexpr const char* kWarningColor = "#ff0303";
constexpr const char* kWarningShadow = "2,-2,0,#1e140a";

constexpr const char* kAutoPayText = "体力不足，自动使用钻石购买";
constexpr const char* kAutoPayNote = "2钻石=1体力";

std::string number(long long value) { return std::to_string(value); }

RichLabelPtr warningLabel(const std::string& text) {
  auto label = RichLabel::create(pf::Table{{"fontSize", kWarningFontSize}, {"shadow", kWarningShadow}});
  // With the anchor at the left middle, x is the label's left edge whatever the length of its
  // text.
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setString(GameSettingConfirmAlertLayer::warningText(text));
  return label;
}

}  // namespace

GameSettingConfirmAlertLayerPtr GameSettingConfirmAlertLayer::create(const pf::Table& values) {
  auto layer = LayerBase::create<GameSettingConfirmAlertLayer>(values);
  // Layout runs after construction because the rows read fields that the constructor filled;
  // building them earlier would show the defaults.
  layer->initLayout();
  return layer;
}

GameSettingConfirmAlertLayer::GameSettingConfirmAlertLayer(const pf::Table& values) : GameSettingAlertLayer(values) {
  setId(AlertId::kPrivateGameSettingConfirm);
  // The member defaults are already in place here, so readSetting can simply leave a field alone
  // when the record has nothing usable for it.
  readSetting(values);
}

bool GameSettingConfirmAlertLayer::eachPays(const pf::Table& settings) {
  // A missing payType gives an empty optional, which compares unequal to kEachPays, so it needs no
  // check of its own.
  return pf::TableReader::fieldAs<int>(settings, "payType") == kEachPays;
}

// A setting naming no known room shows the default stake and variant and asks no gold.
void GameSettingConfirmAlertLayer::readSetting(const pf::Table& values) {
  if (const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(pf::TableReader::fieldAs<int>(values, "roomId"))) {
    // A base of zero or less counts as not set and keeps kDefaultBase, while the requirement on
    // the next line is taken as it stands.
    if (room->getBase() > 0) base_ = room->getBase();
    min_ = room->getMin();
    // The hall is looked up through the room, so an unknown hall leaves the default variant name
    // even though the room's stake is shown.
    if (const HallData* hall = gMgr().getHallManager()->getHallWithId(room->getHallId())) hallName_ = hall->getName();
  }
  roundNum_ = pf::TableReader::fieldAs<int>(values, "roundNum").value_or(kDefaultRoundNum);
  eachPays_ = eachPays(values);
  playCost_ = pf::TableReader::fieldAs<std::int64_t>(values, "playCost").value_or(0);
  // A missing flag counts as enough, so a warning appears just when the record says outright that
  // something falls short.
  isGoldEnough_ = pf::TableReader::fieldOr(values, "isGoldEnough", true);
  isHeartEnough_ = pf::TableReader::fieldOr(values, "isHeartEnough", true);
  targetGold_ = min_.value_or(0);
  // Needs the round count, pay type and cost read above. With 8 rounds at 2 hearts each the
  // player's share is 16; when the host pays it is 0. The product is 64-bit because playCost_ is.
  targetHeart_ = eachPays_ ? roundNum_ * playCost_ : 0;
}

std::string GameSettingConfirmAlertLayer::baseText(long long base) { return "底注：" + number(base); }
std::string GameSettingConfirmAlertLayer::minText(long long min) { return "开局要求：" + number(min) + "金币"; }
std::string GameSettingConfirmAlertLayer::hallText(const std::string& hallName) { return "玩法：" + hallName; }
std::string GameSettingConfirmAlertLayer::roundText(int roundNum) { return "局数：" + number(roundNum) + "局"; }
std::string GameSettingConfirmAlertLayer::payText(bool eachPays) { return eachPays ? "体力：AA制" : "体力：房主全包"; }

std::string GameSettingConfirmAlertLayer::payTipText(bool eachPays, std::int64_t heartsEach) {
  // heartsEach is ignored when the host pays, so callers may pass the product without checking the
  // pay type first.
  return eachPays ? "每人需要消耗" + number(heartsEach) + "体力" : "其他玩家无需消耗体力";
}

std::string GameSettingConfirmAlertLayer::warningText(const std::string& text) {
  // The icon and colour are markup, so the message itself is escaped; otherwise a character such
  // as "<" in it would be read as a tag.
  return std::string("<img src='#") + kCautionImage + "' scale=0.8 /><div fontcolor=" + kWarningColor + "> " +
         RichLabel::escape(text) + "</div>";
}

void GameSettingConfirmAlertLayer::initLayout() {
  addFrame(pf::Size(kWidth, kHeight), false);
  auto container = pf::Node::create();
  // Shifting the container by the frame's margin lets the rows below count from the content corner
  // instead of the frame's outer corner.
  container->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  container->setContentSize(pf::Size(kWidth, kHeight));
  getFrameNode()->addChild(container, 5);

  addPanel(*container);
  // The rows step down by kRowHeight: 392, 336, 280, 224. The auto-buy row drops 12 more, to 156,
  // which leaves room for the heart warning at 198 and puts its own note at 126, still above the
  // panel's bottom at 104.
  addBaseRow(*container, kRowTop);
  addHallRow(*container, kRowTop - kRowHeight);
  addRoundRow(*container, kRowTop - 2 * kRowHeight);
  addPayRow(*container, kRowTop - 3 * kRowHeight);
  addAutoPayRow(*container, kRowTop - 4 * kRowHeight - 12);
  addButtons(*container);
}

void GameSettingConfirmAlertLayer::addPanel(pf::Node& container) {
  // This comes to 588 by 320. From y 104 the top edge lies at 424, the same 16 short of the
  // content edge as the sides.
  panel_ = pf::LayerColor::create(kPanelColor, kWidth - 2 * kPanelInset, kHeight - kPanelInset - kPanelBottom);
  panel_->setPosition(kPanelInset, kPanelBottom);
  container.addChild(panel_, 0);
}

RichLabelPtr GameSettingConfirmAlertLayer::addLabel(pf::Node& container, const RichLabelPtr& label, float x, float y) {
  label->setPosition(x, y);
  container.addChild(label, 1);
  return label;
}

void GameSettingConfirmAlertLayer::addBaseRow(pf::Node& container, float y) {
  baseLabel_ = addLabel(container, createNormalLabel(baseText(base_)), kLeft, y);
  if (min_) minTipLabel_ = addLabel(container, createTipLabel(minText(*min_)), kTipLeft, y);
  // The warning depends on the flag alone, not on whether there is a requirement tip above it. At
  // y 366 it sits between this row and the next one at 336.
  if (!isGoldEnough_) goldWarningLabel_ = addLabel(container, warningLabel("金币不足"), kTipLeft, y - kWarningBelow);
}

void GameSettingConfirmAlertLayer::addHallRow(pf::Node& container, float y) {
  hallLabel_ = addLabel(container, createNormalLabel(hallText(hallName_)), kLeft, y);
}

void GameSettingConfirmAlertLayer::addRoundRow(pf::Node& container, float y) {
  roundLabel_ = addLabel(container, createNormalLabel(roundText(roundNum_)), kLeft, y);
}

void GameSettingConfirmAlertLayer::addPayRow(pf::Node& container, float y) {
  payLabel_ = addLabel(container, createNormalLabel(payText(eachPays_)), kLeft, y);
  // The amount is the same product as targetHeart_ when each player pays, so the tip and the
  // target's figure agree at creation.
  payTipLabel_ = addLabel(container, createTipLabel(payTipText(eachPays_, roundNum_ * playCost_)), kTipLeft, y);
  // The host's hearts are none of this player's business.
  if (eachPays_ && !isHeartEnough_) {
    heartWarningLabel_ = addLabel(container, warningLabel("体力不足"), kTipLeft, y - kWarningBelow);
  }
}

void GameSettingConfirmAlertLayer::addAutoPayRow(pf::Node& container, float y) {
  confirmButton_ = ConfirmButtonSprite::create();
  // The box starts ticked unless VKData holds another value under kAutoPay. The stored value is
  // just read here; later taps change the sprite, so the current choice has to be taken from
  // getConfirmButton.
  confirmButton_->setConfirm(pf::TableReader::fieldOr(VKData(), kAutoPay, true));
  const pf::Size boxSize = confirmButton_->getContentSize();
  autoPayButton_ = ButtonHelper::createScaleButton(confirmButton_, 1, boxSize);
  // The listener holds a plain pointer because the layer owns the button; a shared pointer here
  // would form a cycle and keep the dialog alive.
  autoPayButton_->setClickedListener([this](VKButton&, bool) { autoPayOnClicked(); });
  autoPayButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The anchor is the centre, so half the width is added to bring the box's left edge to kLeft. A
  // box 40 wide is centred at 64 and its text starts at 44 + 40 + 12 = 96.
  autoPayButton_->setPosition(kLeft + boxSize.width / 2, y);
  container.addChild(autoPayButton_, 1);

  const float textLeft = kLeft + boxSize.width + kBoxTextGap;
  autoPayLabel_ = addLabel(container, createNormalLabel(kAutoPayText), textLeft, y);
  autoPayNoteLabel_ = addLabel(container, createTipLabel(kAutoPayNote), textLeft, y - kNoteBelow);
}

void GameSettingConfirmAlertLayer::addButtons(pf::Node& container) {
  refuseButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kRefuseTitle);
  agreeButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kAgreeTitle);
  // Either button may be null, in which case it is skipped and its getter returns null, so code
  // using the getters has to allow for that.
  if (refuseButton_) {
    refuseButton_->setClickedListener([this](VKButton&, bool) { refuseOnClicked(); });
    refuseButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The pair is symmetric about the centre at 310: refuse at 180, agree at 440.
    refuseButton_->setPosition(kWidth / 2 - kButtonOffset, kButtonY);
    container.addChild(refuseButton_, 1);
  }
  if (agreeButton_) {
    agreeButton_->setClickedListener([this](VKButton&, bool) { agreeOnClicked(); });
    agreeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    agreeButton_->setPosition(kWidth / 2 + kButtonOffset, kButtonY);
    container.addChild(agreeButton_, 1);
  }
}

void GameSettingConfirmAlertLayer::autoPayOnClicked() { confirmButton_->setConfirm(!confirmButton_->getConfirm()); }

void GameSettingConfirmAlertLayer::agreeOnClicked() {
  // Agreeing and refusing are separate interfaces, so a target may implement just one. A tap the
  // target has no interface for does nothing and the dialog stays open.
  if (auto target = target_.as<GameSettingConfirmAgreeTarget>()) target->gameSettingConfirmConfirmClicked(*this);
}

void GameSettingConfirmAlertLayer::refuseOnClicked() {
  if (auto target = target_.as<GameSettingConfirmRefuseTarget>()) target->gameSettingConfirmRefuseClicked(*this);
}

}  // namespace mj
