/*
 * Lays out two panels from the top down with a running y and fills them from the settingData table
 * once, when create runs the layout after construction. From then on the two tick boxes hold the
 * state of the options: the getters read the boxes, and a tap flips its box first and then passes
 * the new value to the target, if that is a PrivateSettingPageTarget. The stake, type and cost
 * labels are not refreshed by a tap.
 */
#include "ui/views/private/PrivateGameInfoLayer.h"

#include "platform/base/TableReader.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/ManagerRegistry.h"
#include "services/models/room/RoomManager.h"
#include "services/utils/LogFormat.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/PrivateSettingPageTarget.h"

namespace mj {
namespace {

constexpr float kLeft = 40;
constexpr float kTipLeft = 330;  // the tips beside the stake and the round count
constexpr float kLineHeight = 44;
constexpr float kHeadingGap = 50;  // from a heading down to its first line
constexpr float kPanelGap = 26;
constexpr float kBoxTextGap = 12;
constexpr float kNoteGap = 10;  // the auto-buy note after its text
constexpr float kHeadingFontSize = 26;
constexpr float kNoteFontSize = 20;
constexpr const char* kHeadingColor = "#ffe28a";
constexpr const char* kNoteColor = "#a6f08c";
constexpr const char* kShadow = "2,-2,0,#1e140a";
// The seats whose hearts the host pays when he pays for everyone.
constexpr int kHostPays = 0;

// The anchor at the left edge and mid height makes a position mean the start of the text and the
// centre of its line. The text is escaped so that none of its characters are read as rich text
// markup.
RichLabelPtr styledLabel(const std::string& text, float fontSize, const char* color) {
  auto label = RichLabel::create(pf::Table{{"fontSize", fontSize}, {"fontColor", color}, {"shadow", kShadow}});
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setString(RichLabel::escape(text));
  return label;
}

RichLabelPtr headingLabel(const std::string& text) { return styledLabel(text, kHeadingFontSize, kHeadingColor); }
RichLabelPtr noteLabel(const std::string& text) { return styledLabel(text, kNoteFontSize, kNoteColor); }

RichLabelPtr place(pf::Node& page, const RichLabelPtr& label, float x, float y) {
  label->setPosition(x, y);
  page.addChild(label, 1);
  return label;
}

}  // namespace

PrivateGameInfoLayerPtr PrivateGameInfoLayer::create(const pf::Table& params) {
  auto page = LayerBase::create<PrivateGameInfoLayer>(params);
  page->initLayout();
  return page;
}

PrivateGameInfoLayer::PrivateGameInfoLayer(const pf::Table& params) : PrivateSettingPageLayer(params) {
  isHost_ = pf::TableReader::fieldOr(data(), "isHost", false);
  playCost_ = pf::TableReader::fieldAs<int>(data(), "playCost").value_or(kDefaultPlayCost);
}

// A number is on unless it is zero, so 0 gives false and 1 gives true. A value of another kind,
// such as a string, falls through to on, just like an absent one.
bool PrivateGameInfoLayer::autoPayOf(const pf::Table& settingData) {
  const pf::Table& value = pf::TableReader::field(settingData, "autopay");
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  return true;
}

std::string PrivateGameInfoLayer::gameTypeName(int gameType) {
  switch (gameType) {
    case kGuoBiaoDaZhongGame: return "大众麻将";
    case kSiChuanXueLiuGame: return "血流成河";
    case kSiChuanFengKuangGame: return "疯狂血战";
    case kGuiYangZhuoJiGame: return "贵阳捉鸡";
    case kSiChuanXueZhanGame: return "血战到底";
    default: return "未知";
  }
}

void PrivateGameInfoLayer::initLayout() {
  KitAtlas::addPlist(ConfirmButtonSprite::kAtlas);
  const float height = getContentSize().height;
  addSettingPanel(height);
  // The first panel takes its heading gap and four lines (stake, game type, rounds, note), so the
  // second starts 50 + 4 * 44 + 26 = 252 below it. A line added to the first panel must be counted
  // here too.
  addOtherPanel(height - kHeadingGap - 4 * kLineHeight - kPanelGap);
}

void PrivateGameInfoLayer::addSettingPanel(float top) {
  place(*this, headingLabel("当前一轮牌局设定"), kLeft, top - kHeadingGap / 2);
  // An absent roomId and an explicit 0 mean the same: both lead to kDefaultRoomId.
  const int roomId = pf::TableReader::fieldOr(settingData(), "roomId", 0);
  // A room the room table does not know shows no stake, minimum or game type of its own.
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(roomId == 0 ? kDefaultRoomId : roomId);
  // y is the centre of a line, so the first one lies 50 + 22 = 72 below the panel's top and the
  // next at 116.
  float y = top - kHeadingGap - kLineHeight / 2;
  const std::string base = room ? std::to_string(room->getBase()) : "--";
  const std::string min = room ? std::to_string(room->getMin()) : "--";
  baseLabel_ = place(*this, GameSettingAlertLayer::createNormalLabel(formatLog("底注：%s", base)), kLeft, y);
  minLabel_ = place(*this, GameSettingAlertLayer::createTipLabel(formatLog("开局要求：%s金币", min)), kTipLeft, y);
  y -= kLineHeight;
  const std::string typeName = gameTypeName(room ? room->getGameType() : 0);
  playTypeLabel_ = place(*this, GameSettingAlertLayer::createNormalLabel(formatLog("玩法：%s", typeName)), kLeft, y);
  y -= kLineHeight;
  const int rounds = pf::TableReader::fieldOr(settingData(), "roundNum", 0);
  // The series costs every round's hearts, for all four seats when the host pays them.
  const bool hostPays = pf::TableReader::fieldOr(settingData(), "payType", kHostPays) == kHostPays;
  // With 8 rounds at a cost of 1 this gives 32 when the host pays for the four seats and 8
  // otherwise; a setting without payType counts as host pays. Widening the first factor makes the
  // whole product a long long.
  const long long hearts = static_cast<long long>(rounds) * playCost_ * (hostPays ? GameSettingAlertLayer::kSeatCount : 1);
  const std::string roundText = std::to_string(rounds);
  roundLabel_ = place(*this, GameSettingAlertLayer::createNormalLabel(formatLog("局数：%s局", roundText)), kLeft, y);
  heartLabel_ = place(*this, GameSettingAlertLayer::createTipLabel(formatLog("开%s局：消耗%s个体力", roundText, std::to_string(hearts))),
                      kTipLeft, y);
  y -= kLineHeight;
  place(*this, noteLabel("房主可在每一轮牌局开始前设定牌局信息"), kLeft, y);
}

void PrivateGameInfoLayer::addOtherPanel(float top) {
  place(*this, headingLabel("其他设置"), kLeft, top - kHeadingGap / 2);
  float y = top - kHeadingGap - kLineHeight / 2;
  // The field has to be set before addCheckBox runs, because that method compares its box with
  // confirmButton_ to decide whether to add the diamond note.
  confirmButton_ = ConfirmButtonSprite::create();
  confirmButton_->setConfirm(autoPayOf(settingData()));
  autoPayButton_ = addCheckBox(confirmButton_, "体力不足，自动使用钻石购买", y, true);
  autoPayButton_->setClickedListener([this](VKButton&, bool) { autoPayOnClicked(); });
  y -= kLineHeight + 10;
  confirmAutoSeatButton_ = ConfirmButtonSprite::create();
  // The flag runs opposite to the tick: 0, or no flag at all, ticks the box and any other number
  // clears it. getEnterRoomAuth turns the tick back into 0 or 1.
  confirmAutoSeatButton_->setConfirm(pf::TableReader::fieldOr(settingData(), "enterRoomAuth", 0) == 0);
  // Only the host decides where entering players go; the others see the rule without a tap area.
  autoSeatButton_ = addCheckBox(confirmAutoSeatButton_, "进入私人房后自动上桌", y, isHost_);
  if (autoSeatButton_) autoSeatButton_->setClickedListener([this](VKButton&, bool) { autoSeatOnClicked(); });
}

// Returns the tap button, or null when the box is only to be seen. In the first case the box
// becomes the button's face and the button joins the page; in the second the box itself does.
// Either way the centre is put half a box width right of kLeft, so both boxes line up.
VKButtonPtr PrivateGameInfoLayer::addCheckBox(const ConfirmButtonSpritePtr& box, const std::string& text, float y,
                                              bool tappable) {
  const pf::Size boxSize = box->getContentSize();
  VKButtonPtr button;
  if (tappable) {
    button = ButtonHelper::createScaleButton(box, 1, boxSize);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(kLeft + boxSize.width / 2, y);
    addChild(button, 1);
  } else {
    box->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    box->setPosition(kLeft + boxSize.width / 2, y);
    addChild(box, 1);
  }
  auto label = place(*this, GameSettingAlertLayer::createNormalLabel(text), kLeft + boxSize.width + kBoxTextGap, y);
  if (box == confirmButton_) {
    // The note starts where the measured text ends, so the label must already have its string and
    // position.
    place(*this, noteLabel("(2钻石=1体力)"), label->getPosition().x + label->getSize().width + kNoteGap, y);
  }
  return button;
}

// A missing box reads as 1, the same as an unticked one.
int PrivateGameInfoLayer::getEnterRoomAuth() const {
  return confirmAutoSeatButton_ && confirmAutoSeatButton_->getConfirm() ? 0 : 1;
}

bool PrivateGameInfoLayer::getAutoPay() const { return confirmButton_ && confirmButton_->getConfirm(); }

void PrivateGameInfoLayer::autoPayOnClicked() {
  confirmButton_->setConfirm(!confirmButton_->getConfirm());
  if (auto target = target_.as<PrivateSettingPageTarget>()) target->setAutoPay(getAutoPay());
}

void PrivateGameInfoLayer::autoSeatOnClicked() {
  // This method is public and can be called without the button, so the host rule is checked here
  // as well.
  if (!isHost_) return;
  confirmAutoSeatButton_->setConfirm(!confirmAutoSeatButton_->getConfirm());
  if (auto target = target_.as<PrivateSettingPageTarget>()) target->setEnterRoomAuth(getEnterRoomAuth());
}

}  // namespace mj
