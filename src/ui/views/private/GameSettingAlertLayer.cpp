/*
 * Lets the host pick one value in each of four radio groups and turns the picks into a result
 * table. The constructor stores the setting record; initLayout() then builds the rows downwards,
 * each row function returning the y where the next row starts. A button's tag holds its value and
 * selected_ holds the current pick of each group. selectButton() alone changes the picks and
 * refreshes the tips that depend on them. getResult() reads the tags back, and confirmOnClicked()
 * passes the table to the target.
 */
#include "ui/views/private/GameSettingAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/room/RoomManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/private/ConfirmButtonSprite.h"

namespace mj {

namespace {

constexpr float kWidth = 660;
constexpr float kHeight = 430;
constexpr float kLeft = 20;
constexpr float kChoiceLeft = 120;  // where the buttons of a row begin, right of its name
constexpr float kRowHeight = 54;
constexpr float kTipHeight = 36;
constexpr float kChoiceGap = 18;
constexpr float kRadioColumn = 170;  // radio options stand in columns of this width
constexpr float kRadioTextGap = 8;
constexpr float kLabelFontSize = 26;
constexpr float kTipFontSize = 22;
constexpr const char* kShadow = "2,-2,0,#1e140a";
constexpr const char* kTipColor = "#a6f08c";

constexpr const char* kAnteName = "底注：";
constexpr const char* kPlayTypeName = "玩法：";
constexpr const char* kGameNumName = "局数：";
constexpr const char* kPayTypeName = "体力：";

struct Option {
  const char* text;
  int value;
};
constexpr Option kPlayTypes[] = {{"大众麻将", 2}, {"血流成河", 3}, {"疯狂血战", 4}};
constexpr int kPlayTypesFirstLine = 2;
constexpr Option kPayTypes[] = {{"房主全包", 0}, {"AA制", 1}};
constexpr int kHostPays = 0;

// "%s" of a text replaced by the value.
std::string filled(const std::string& format, const std::string& value) {
  // Only the first "%s" is replaced: "开局要求：%s金币" with 500 becomes "开局要求：500金币". A format without
  // one comes back unchanged.
  const std::size_t at = format.find("%s");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + value + format.substr(at + 2);
}

RichLabelPtr shadowedLabel(const std::string& text, float fontSize, const std::string& color) {
  auto label = RichLabel::create(pf::Table{{"fontSize", fontSize}, {"fontColor", color}, {"shadow", kShadow}});
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Escaping makes characters that RichLabel would take for markup appear as written.
  label->setString(RichLabel::escape(text));
  return label;
}

// One state of a radio option: its circle, then the text.
pf::NodePtr radioFace(const std::string& image, const std::string& text) {
  auto face = pf::Node::create();
  auto circle = pf::Sprite::create(std::string("#") + image);
  auto label = GameSettingAlertLayer::createNormalLabel(text);
  const pf::Size circleSize = circle->getContentSize();
  const pf::Size textSize = label->getSize();
  // The face is as tall as its taller part and as wide as circle, gap and text together. A 40 x 40
  // circle beside an 80 x 30 text gives 40 + 8 + 80 = 128 by 40.
  const float height = std::max(circleSize.height, textSize.height);
  face->setContentSize(pf::Size(circleSize.width + kRadioTextGap + textSize.width, height));
  face->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  circle->setPosition(circleSize.width / 2, height / 2);
  face->addChild(circle);
  // The label is anchored at its left middle, so this x is where the text begins, not its centre.
  label->setPosition(circleSize.width + kRadioTextGap, height / 2);
  face->addChild(label);
  return face;
}

// A row's name at the left of its first line.
void addRowName(pf::Node& container, const char* name, float y) {
  auto label = GameSettingAlertLayer::createNormalLabel(name);
  label->setPosition(kLeft, y);
  container.addChild(label, 1);
}

// The tip line under a row's first line, empty until its text is written.
RichLabelPtr addRowTip(pf::Node& container, float top) {
  auto tip = GameSettingAlertLayer::createTipLabel("");
  // The tip's centre lies 54 + 18 = 72 below the row's top. Rows with a tip therefore return a top
  // lowered by both heights.
  tip->setPosition(kChoiceLeft, top - kRowHeight - kTipHeight / 2);
  container.addChild(tip, 1);
  return tip;
}

// The room whose hall gives the stakes: the named one, room 4021 when none is named or the named
// one is unknown.
RoomData* currentRoom(std::optional<int> roomId) {
  RoomManager& rooms = *gMgr().getRoomManager();
  // A room id of 0 counts as none named. The result can still be null when the default room is
  // unknown too, so callers have to check it.
  if (roomId && *roomId != 0) {
    if (RoomData* room = rooms.getRoomWithRoomId(roomId)) return room;
  }
  return rooms.getRoomWithRoomId(GameSettingAlertLayer::kDefaultRoomId);
}

}  // namespace

GameSettingAlertLayerPtr GameSettingAlertLayer::create(const pf::Table& values) {
  auto layer = LayerBase::create<GameSettingAlertLayer>(values);
  // A separate step after construction, because the layout needs shared_from_this() and
  // initLayout() is virtual: called from the constructor, it would not reach a subclass's
  // override.
  layer->initLayout();
  return layer;
}

void GameSettingAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

GameSettingAlertLayer::GameSettingAlertLayer(const pf::Table& values) : AlertLayerBase(values) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
  readValues(values);
}

void GameSettingAlertLayer::readValues(const pf::Table& values) {
  roomId_ = pf::TableReader::fieldAs<int>(values, "roomId");
  roundNum_ = pf::TableReader::fieldAs<int>(values, "roundNum");
  // Kept as an optional so that an absent value stays distinct from 0, which addPayTypeRow() reads
  // as the host paying.
  payType_ = pf::TableReader::fieldAs<int>(values, "payType");
  playCost_ = pf::TableReader::fieldAs<int>(values, "playCost").value_or(kDefaultPlayCost);
  const pf::Table& options = pf::TableReader::field(values, "roundNumberConfig");
  // Without an array roundOptions_ stays empty. The round row then has no buttons, getResult()
  // gives nothing and a tap on the confirm button has no effect.
  if (!options.is_array()) return;
  for (const pf::Table& option : options) {
    if (const std::optional<int> num = pf::TableReader::fieldAs<int>(option, "num")) roundOptions_.push_back(*num);
  }
}

PrivateFrameNodePtr GameSettingAlertLayer::addFrame(const pf::Size& containerSize, bool showClose) {
  KitAtlas::addPlist(ConfirmButtonSprite::kAtlas);
  addBlockLayer(kAlertBgColor);
  frame_ = std::make_shared<PrivateFrameNode>(
      pf::Table{{"title", kTitle},
                {"showCloseNode", showClose},
                {"containerSize", {{"width", containerSize.width}, {"height", containerSize.height}}}});
  // Makes this dialog the receiver of the frame's close tap, which arrives in
  // frameNodeDidClickedClose().
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  auto root = addCentredRootNode(frame_->getContentSize());
  root->addChild(frame_, 0);
  return frame_;
}

void GameSettingAlertLayer::initLayout() {
  addFrame(pf::Size(kWidth, kHeight), true);
  auto container = pf::Node::create();
  container->setPosition(FrameNode::kMargin, FrameNode::kMargin);
  container->setContentSize(pf::Size(kWidth, kHeight));
  frame_->addChild(container, 5);

  float top = kHeight;
  // The tops run 430, 340, 232 and 142: the stake and round rows take 54 + 36 = 90 each and the
  // variants 2 * 54 = 108. The last row ends at 88, and the space below is left to the confirm
  // button. A taller row eats into that space.
  top = addAnteRow(*container, top);
  top = addPlayTypeRow(*container, top);
  top = addGameNumRow(*container, top);
  addPayTypeRow(*container, top);

  confirmButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kConfirmTitle);
  if (confirmButton_) {
    confirmButton_->setAnchorPoint(pf::Vec2(0.5f, 0));
    confirmButton_->setPosition(kWidth / 2, 0);
    confirmButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
    container->addChild(confirmButton_, 1);
  }
  // Needed for the stake tip: addAnteRow() selects its button before anteTipLabel_ exists, so the
  // update made by that selection returned early. Without this call the tip would stay blank until
  // another stake is picked.
  updateAnteTip();
  updateHeartTip();
  show(true);
}

float GameSettingAlertLayer::addAnteRow(pf::Node& container, float top) {
  const float y = top - kRowHeight / 2;
  addRowName(container, kAnteName, y);
  RoomData* room = currentRoom(roomId_);
  float x = kChoiceLeft;
  VKButtonPtr preselected;
  if (room) {
    // The room serves to find the hall; each private room of that hall then gives one stake
    // button.
    for (const RoomData& stake : gMgr().getRoomManager()->getPrivateRoomsWithHallId(room->getHallId())) {
      VKButtonPtr button = ButtonHelper::createButtonWithType(kPrivateAnteBtn, std::to_string(stake.getBase()));
      if (!button) continue;
      button->setAnchorPoint(pf::Vec2(0, 0.5f));
      button->setPosition(x, y);
      x += button->getContentSize().width + kChoiceGap;
      container.addChild(button, 1);
      // The stake is kept as an int tag, so it must fit in an int to come back unchanged from
      // getSelectedValue().
      addGroupButton(kAnte, button, static_cast<int>(stake.getBase()));
      if (stake.getRoomId() == room->getRoomId()) preselected = button;
    }
  }
  // When no button belongs to the room itself, the last stake is taken. With no buttons at all the
  // group stays unselected and getResult() gives nothing.
  if (!preselected && !buttons_[kAnte].empty()) preselected = buttons_[kAnte].back();
  if (preselected) selectButton(kAnte, preselected);

  anteTipLabel_ = addRowTip(container, top);
  return top - kRowHeight - kTipHeight;
}

float GameSettingAlertLayer::addPlayTypeRow(pf::Node& container, float top) {
  addRowName(container, kPlayTypeName, top - kRowHeight / 2);
  const RoomData* room = currentRoom(roomId_);
  // 0 matches none of the variants, so without a room the first button is selected below.
  const int current = room ? room->getGameType() : 0;
  int index = 0;
  VKButtonPtr preselected;
  for (const Option& option : kPlayTypes) {
    VKButtonPtr button = createRadioButton(option.text);
    const int line = index < kPlayTypesFirstLine ? 0 : 1;
    const int column = index < kPlayTypesFirstLine ? index : index - kPlayTypesFirstLine;
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(kChoiceLeft + column * kRadioColumn, top - kRowHeight * (line + 0.5f));
    container.addChild(button, 1);
    addGroupButton(kPlayType, button, option.value);
    if (option.value == current) preselected = button;
    ++index;
  }
  selectButton(kPlayType, preselected ? preselected : buttons_[kPlayType].front());
  return top - 2 * kRowHeight;
}

float GameSettingAlertLayer::addGameNumRow(pf::Node& container, float top) {
  const float y = top - kRowHeight / 2;
  addRowName(container, kGameNumName, y);
  float x = kChoiceLeft;
  VKButtonPtr preselected;
  for (int num : roundOptions_) {
    VKButtonPtr button = createRadioButton(std::to_string(num) + "局");
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(x, y);
    // Buttons advance by at least 170 * 0.75 = 127.5, which keeps short texts evenly spaced. A
    // button 120 wide needs more and advances 120 + 18 = 138.
    x += std::max(button->getContentSize().width + kChoiceGap, kRadioColumn * 0.75f);
    container.addChild(button, 1);
    addGroupButton(kGameNum, button, num);
    // With duplicate round counts the first match wins.
    if (!preselected && roundNum_ && num == *roundNum_) preselected = button;
  }
  // An absent or unlisted round count falls back to the first option, unlike the stake row, which
  // falls back to the last.
  if (!preselected && !buttons_[kGameNum].empty()) preselected = buttons_[kGameNum].front();
  if (preselected) selectButton(kGameNum, preselected);

  heartTipLabel_ = addRowTip(container, top);
  return top - kRowHeight - kTipHeight;
}

float GameSettingAlertLayer::addPayTypeRow(pf::Node& container, float top) {
  const float y = top - kRowHeight / 2;
  addRowName(container, kPayTypeName, y);
  int column = 0;
  for (const Option& option : kPayTypes) {
    VKButtonPtr button = createRadioButton(option.text);
    button->setAnchorPoint(pf::Vec2(0, 0.5f));
    button->setPosition(kChoiceLeft + column++ * kRadioColumn, y);
    container.addChild(button, 1);
    addGroupButton(kPayType, button, option.value);
  }
  // Only an explicit 0 means the host pays; anything else, nothing included, is each his own.
  const bool hostPays = payType_ && *payType_ == kHostPays;
  // The indexes follow the order of kPayTypes, so reordering that table means changing them here
  // too.
  selectButton(kPayType, buttons_[kPayType][hostPays ? 0 : 1]);
  return top - kRowHeight;
}

void GameSettingAlertLayer::addGroupButton(Group group, const VKButtonPtr& button, int value) {
  button->setTag(value);
  buttons_[group].push_back(button);
  // The button holds this listener, so capturing the button strongly would make it own itself and
  // never be freed. The listener also uses a bare this and must not run after the dialog is gone.
  std::weak_ptr<VKButton> weak = button;
  button->setClickedListener([this, group, weak](VKButton&, bool) {
    if (auto tapped = weak.lock()) selectButton(group, tapped);
  });
}

void GameSettingAlertLayer::selectButton(Group group, const VKButtonPtr& button) {
  VKButtonPtr& selected = selected_.at(group);
  // Null and the button already selected are ignored, so a group that has a selection cannot lose
  // it.
  if (!button || button == selected) return;
  // The former button is enabled first, because selected refers to the slot in selected_ that the
  // next line overwrites. Disabling the new one makes it show its disabled face, which for radio
  // buttons carries the kRadioOnImage circle.
  if (selected) selected->setEnabled(true);
  selected = button;
  selected->setEnabled(false);
  // Only the tips that depend on the changed group are rewritten; the variant affects neither.
  if (group == kAnte) updateAnteTip();
  if (group == kGameNum || group == kPayType) updateHeartTip();
}

std::optional<int> GameSettingAlertLayer::getSelectedValue(Group group) const {
  const VKButtonPtr& selected = selected_.at(group);
  if (!selected) return std::nullopt;
  return selected->getTag();
}

void GameSettingAlertLayer::updateAnteTip() {
  // The label is still null while the rows are being built, when the first selection already calls
  // this.
  if (!anteTipLabel_) return;
  const std::optional<int> base = getSelectedValue(kAnte);
  const std::optional<long long> min = base ? gMgr().getRoomManager()->getPrivateMinByBase(*base) : std::nullopt;
  // The line is blank when no stake is selected or no minimum is found for it.
  anteTipLabel_->setString(min ? RichLabel::escape(filled("开局要求：%s金币", std::to_string(*min))) : std::string());
}

void GameSettingAlertLayer::updateHeartTip() {
  if (!heartTipLabel_) return;
  const std::optional<int> rounds = getSelectedValue(kGameNum);
  const std::optional<int> payType = getSelectedValue(kPayType);
  // The cost depends on both choices, so an empty round group leaves the tip blank.
  if (!rounds || !payType) {
    heartTipLabel_->setString("");
    return;
  }
  // Widened before multiplying, so the product is not computed in int. For 8 rounds at a cost of 2
  // each player pays 16, while a host paying for all four seats sees 16 * 4 = 64.
  const long long hearts = static_cast<long long>(*rounds) * playCost_;
  const std::string text = *payType == kHostPays ? filled("开局消耗%s点体力", std::to_string(hearts * kSeatCount))
                                                 : filled("开局每人消耗%s点体力", std::to_string(hearts));
  heartTipLabel_->setString(RichLabel::escape(text));
}

std::optional<pf::Table> GameSettingAlertLayer::getResult() const {
  const std::optional<int> base = getSelectedValue(kAnte);
  const std::optional<int> playType = getSelectedValue(kPlayType);
  const std::optional<int> gameNum = getSelectedValue(kGameNum);
  const std::optional<int> payType = getSelectedValue(kPayType);
  if (!base || !playType || !gameNum || !payType) return std::nullopt;
  // The room is looked up from the chosen variant and stake, so the roomId in the result can
  // differ from the one the dialog was opened with.
  const std::optional<int> roomId = gMgr().getRoomManager()->getPrivateRoomId(playType, *base);
  if (!roomId) return std::nullopt;
  return pf::Table{{"deposite", *base}, {"playType", *playType}, {"gameNum", *gameNum},
                   {"payType", *payType}, {"autopay", true},    {"roomId", *roomId}};
}

void GameSettingAlertLayer::confirmOnClicked() {
  // Without a round count or a room for the stake and variant there is nothing to send.
  const std::optional<pf::Table> result = getResult();
  if (!result) return;
  // A target that offers this interface takes over completely: the dialog is not closed here and
  // stays until the target closes it. Closing is the fallback when there is no such target.
  if (auto target = target_.as<GameSettingConfirmTarget>()) {
    target->gameSettingClickedConfirm(*this, *result);
    return;
  }
  close();
}

void GameSettingAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // As with confirming, a target that handles the close tap has to close the dialog itself.
  if (auto target = target_.as<GameSettingCloseTarget>()) {
    target->gameSettingClickedClose(*this);
    return;
  }
  close();
}

RichLabelPtr GameSettingAlertLayer::createNormalLabel(const std::string& text) {
  return shadowedLabel(text, kLabelFontSize, "#ffffff");
}

RichLabelPtr GameSettingAlertLayer::createTipLabel(const std::string& text) { return shadowedLabel(text, kTipFontSize, kTipColor); }

VKButtonPtr GameSettingAlertLayer::createRadioButton(const std::string& text) {
  // Loaded here as well as in addFrame(), because this static builder can be called before any
  // frame exists.
  KitAtlas::addPlist(ConfirmButtonSprite::kAtlas);
  pf::NodePtr normal = radioFace(kRadioNormalImage, text);
  pf::NodePtr on = radioFace(kRadioOnImage, text);
  // Built from the same image as the pressed face, since selectButton() marks the chosen option by
  // disabling its button. With another image the selected option would no longer look ticked.
  pf::NodePtr disabled = radioFace(kRadioOnImage, text);
  auto button = ButtonHelper::createScaleButtonEx(normal, on, disabled, 1, normal->getContentSize());
  button->setName(text);
  return button;
}

}  // namespace mj
