/*
 * Adds the friend-room controls to the common table overlay and routes their taps. initLayout()
 * lets the common overlay build itself first, then redirects the seat layer's reports and adds the
 * corner buttons, desk controls and covering panels. Taps go up through privateTarget(), which is
 * null, and so drops them, when the target is not a PrivateTableUiLayerCallback. Updates for seats
 * go down to the private player layer, while the controls that depend on the state of the desk
 * start hidden and wait to be shown.
 */
#include "ui/views/private/table/PrivateTableUiLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/DisplayConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/game/chat/SpeechNode.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"
#include "ui/views/private/table/PrivateRoomPlayerInfoListView.h"
#include "ui/views/private/table/PrivateSpeechAnimNode.h"
#include "ui/views/private/table/PrivateTableMoreMenu.h"
#include "ui/views/public/HeartButtonNode.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/private_layers.plist";
constexpr float kHeartLeft = 130;
constexpr float kHeartBelowTop = 32;
constexpr float kRoomInfoLeft = 66;
constexpr float kRoomInfoBelowTop = 96;
constexpr float kRecordBelowTop = 196;
constexpr float kDeskTipAboveCentre = 70;
constexpr float kDeskTipFontSize = 30;
// Under the room's caption and its stake line, and low enough to stay under a chat strip 190 above
// the edge.
constexpr float kCentreButtonsAboveBottom = 140;
constexpr float kApplyCardAboveBottom = 200;
constexpr float kApplyCardFontSize = 30;
constexpr float kChatAboveBottom = 190;
// Order among the children of one layer. In the top layer the pause panel (3) covers the corner
// buttons (2), the speech animation (4) covers the panel, and the player list (10) covers them
// all.
constexpr int kButtonZ = 2;
constexpr int kPauseZ = 3;
constexpr int kSpeechAnimZ = 4;
constexpr int kListZ = 10;

// Compares the numeric values, so every status from kPlay upward counts as playing, including any
// later added after it. No status at all counts as not started.
bool isPlaying(std::optional<PrivateRoomStatus> status) {
  return status && static_cast<int>(*status) >= static_cast<int>(PrivateRoomStatus::kPlay);
}

// The anchor is in the middle, so the positions given to these labels are their centres and stay
// right when the text changes length.
RichLabelPtr largeLabel(const std::string& text, float fontSize) {
  auto label = RichLabel::create(pf::Table{{"fontSize", fontSize}});
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setString(text);
  return label;
}

}  // namespace

// The seat manager layer reports through this, so that its head taps reach the common overlay and
// its speech and onlookers reports reach the private one.
class PrivateTableUiLayer::PlayerLayerRelay : public PrivatePlayerManagerLayerTarget {
 public:
  // Holds a plain reference, so it may be used only while the overlay lives; the overlay keeps it
  // in playerLayerRelay_.
  explicit PlayerLayerRelay(PrivateTableUiLayer& overlay) : overlay_(overlay) {}
  void headNodeDidClicked(GameHeadNode& head) override { overlay_.headNodeDidClicked(head); }
  void onSpeechOnClicked(SpeechNode& button, const std::string& phase) override {
    if (auto target = overlay_.privateTarget()) target->onSpeechOnClicked(button, phase);
  }
  void roomPlayerInfoOnClicked() override {
    // The report carries no node, so the overlay itself stands in as the sender.
    if (auto target = overlay_.privateTarget()) target->roomPlayerInfoOnClicked(overlay_);
  }

 private:
  PrivateTableUiLayer& overlay_;
};

PrivateTableUiLayer::~PrivateTableUiLayer() = default;

void PrivateTableUiLayer::initLayout() {
  KitAtlas::addPlist(kAtlas);
  // Must come before the lines below, which use the player layer, chat button and start menu of
  // the common overlay.
  GameUiLayerBase::initLayout();
  playerLayerRelay_ = std::make_shared<PlayerLayerRelay>(*this);
  // This replaces the target set on the player layer so far, which is why the relay also has to
  // pass on the head taps.
  getPlayerLayer()->setTarget(playerLayerRelay_);
  // The private table has its own chat button in the corner and its own centre buttons, so the
  // common ones are put away. Either may be absent.
  if (getChatButton()) getChatButton()->setVisible(false);
  if (getStartMenu()) getStartMenu()->hideItem();
  addCornerButtons();
  addDeskControls();
  addOverlays();
}

void PrivateTableUiLayer::addCornerButtons() {
  const auto left = static_cast<float>(displayTable.left);
  const auto right = static_cast<float>(displayTable.right);
  const auto top = static_cast<float>(displayTable.top);
  heartButton_ = std::make_shared<HeartButtonNode>();
  // Offsets run inward from the table's edges. With left at 0 and top at 720 the heart button
  // stands at (130, 688) and the room info button at (66, 624).
  heartButton_->setPosition(left + kHeartLeft, top - kHeartBelowTop);
  // shared_from_this() requires that a shared pointer already owns the overlay, so this layout
  // cannot be run from the constructor.
  heartButton_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  heartButton_->setCallback([this] {
    if (auto target = privateTarget()) target->heartCallback();
  });
  heartButton_->playGrowAnim();
  getTopLayer()->addChild(heartButton_, kButtonZ);

  roomInfoButton_ = ButtonHelper::createScaleButton(pf::Sprite::create("#private_layers_room_info.png"), kPressedScale);
  roomInfoButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  roomInfoButton_->setPosition(left + kRoomInfoLeft, top - kRoomInfoBelowTop);
  roomInfoButton_->setClickedListener([this](VKButton& button, bool) {
    if (auto target = privateTarget()) target->roomPlayerInfoOnClicked(button);
  });
  getTopLayer()->addChild(roomInfoButton_, kButtonZ);

  recordButton_ = ButtonHelper::createButtonWithType(kZhanKuangBtn, "");
  // Creation by type can yield null; the button is then left out, and code using the member has to
  // allow for that.
  if (recordButton_) {
    // Anchored at the middle of its right side, so the button ends exactly at the table's right
    // edge whatever its width.
    recordButton_->setAnchorPoint(pf::Vec2(1, 0.5f));
    recordButton_->setPosition(right, top - kRecordBelowTop);
    recordButton_->setClickedListener([this](VKButton& button, bool) {
      if (auto target = privateTarget()) target->curRecordOnClicked(button);
    });
    getTopLayer()->addChild(recordButton_, kButtonZ);
  }

  biaoqingButton_ = ButtonHelper::createButtonWithType(kBiaoQianBtn, "");
  if (biaoqingButton_) {
    biaoqingButton_->setAnchorPoint(pf::Vec2(1, 0.5f));
    biaoqingButton_->setPosition(right, top - kChatBelowTop);
    biaoqingButton_->setClickedListener([this](VKButton& button, bool) {
      // Goes to the common overlay callback instead of privateTarget(), as biaoqingOnClicked() is
      // one of the common root's hooks.
      if (auto root = std::dynamic_pointer_cast<GameUiLayerCallback>(getTarget())) root->biaoqingOnClicked(button);
    });
    getTopLayer()->addChild(biaoqingButton_, kButtonZ);
  }
}

// The buttons made here all get the same position, so no more than one should be visible at a time
// or they overlap. Each starts hidden. Null comes back when the button cannot be created, and the
// callers store it as it is.
VKButtonPtr PrivateTableUiLayer::addCentreButton(const char* text, std::function<void(VKButton&)> tapped) {
  auto button = ButtonHelper::createButtonWithType(kNewYellowButton, text);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.bottom) + kCentreButtonsAboveBottom);
  button->setClickedListener([tapped = std::move(tapped)](VKButton& pressed, bool) { tapped(pressed); });
  button->setVisible(false);
  getMiddleLayer()->addChild(button, kButtonZ);
  return button;
}

void PrivateTableUiLayer::addDeskControls() {
  const auto cx = static_cast<float>(displayTable.cx);
  deskTipLabel_ = largeLabel("", kDeskTipFontSize);
  deskTipLabel_->setPosition(cx, static_cast<float>(displayTable.cy) + kDeskTipAboveCentre);
  deskTipLabel_->setVisible(false);
  getMiddleLayer()->addChild(deskTipLabel_, kButtonZ);

  // This and the next two handlers look up the target at the moment of the tap, so a target set or
  // changed after the layout is still found.
  inviteButton_ = addCentreButton(kInviteText, [this](VKButton&) {
    if (auto target = privateTarget()) target->onInviteDidClicked();
  });
  turnStartButton_ = addCentreButton(kTurnStartText, [this](VKButton&) {
    if (auto target = privateTarget()) target->onTurnStartOnClicked();
  });
  continueButton_ = addCentreButton(kContinueText, [this](VKButton& button) {
    if (auto target = privateTarget()) target->turnContinueOnClicked(button);
  });
  offDeskButton_ = addCentreButton(kOffDeskText, [this](VKButton&) {
    if (auto target = privateTarget()) target->onOffDeskOnClicked();
  });

  // The request button and the tip share this spot and both start hidden; showing one calls for
  // hiding the other.
  const float applyY = static_cast<float>(displayTable.bottom) + kApplyCardAboveBottom;
  auto applyLabel = largeLabel(kApplyCardText, kApplyCardFontSize);
  // largeLabel() has already set the text, so getSize() measures the finished label and the
  // button's size matches it.
  applyCardNode_ = ButtonHelper::createScaleButton(applyLabel, kPressedScale, applyLabel->getSize());
  applyCardNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  applyCardNode_->setPosition(cx, applyY);
  applyCardNode_->setClickedListener([this](VKButton&, bool) {
    if (auto target = privateTarget()) target->applyCardNodeOnClicked();
  });
  applyCardNode_->setVisible(false);
  getMiddleLayer()->addChild(applyCardNode_, kButtonZ);
  applyCardTipNode_ = largeLabel(kApplyCardTipText, kApplyCardFontSize);
  applyCardTipNode_->setPosition(cx, applyY);
  applyCardTipNode_->setVisible(false);
  getMiddleLayer()->addChild(applyCardTipNode_, kButtonZ);
}

void PrivateTableUiLayer::addOverlays() {
  pauseLayer_ = PrivatePauseLayer::create();
  // The panel's continue and finish taps come back to pauseLayerContinueOnClicked() and
  // pauseLayerFinishOnClicked() of this overlay.
  pauseLayer_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  pauseLayer_->setVisible(false);
  getTopLayer()->addChild(pauseLayer_, kPauseZ);

  speechAnimNode_ = PrivateSpeechAnimNode::create();
  speechAnimNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
  speechAnimNode_->setVisible(false);
  getTopLayer()->addChild(speechAnimNode_, kSpeechAnimZ);

  // Half the width is taken off the centre: a strip 400 wide on a table centred at 640 would start
  // at 440.
  chatNode_ = ChatBoxNode::create();
  // Centred across the table: the strip's origin is its lower-left corner.
  chatNode_->setPosition(static_cast<float>(displayTable.cx) - ChatBoxNode::kWidth / 2,
                         static_cast<float>(displayTable.bottom) + kChatAboveBottom);
  chatNode_->addTouchListener();
  getBottomLayer()->addChild(chatNode_, kButtonZ);
}

// Null if the seat layer is of another type. The seat updates below then do nothing, and the two
// onlooker calls return false.
std::shared_ptr<PrivatePlayerManagerLayer> PrivateTableUiLayer::getPrivatePlayerLayer() const {
  return std::dynamic_pointer_cast<PrivatePlayerManagerLayer>(getPlayerLayer());
}

std::shared_ptr<PrivateTableMoreMenu> PrivateTableUiLayer::getPrivateMoreMenu() const {
  return std::dynamic_pointer_cast<PrivateTableMoreMenu>(getMoreMenu());
}

std::shared_ptr<PrivateManager> PrivateTableUiLayer::getPrivateManager() const {
  return std::dynamic_pointer_cast<PrivateManager>(getGameManager());
}

// ---- for the controller ----

std::string PrivateTableUiLayer::getRoundString() const {
  const auto rooms = getPrivateManager();
  // The round numbers are read only once play has started; before that, or without a private
  // manager, the not-started text is returned.
  if (!rooms || !isPlaying(rooms->getRoomStatus())) return kNotStartedText;
  const pf::Table& game = rooms->getCurGameInfo();
  const auto roundId = pf::TableReader::fieldAs<int>(game, "roundId");
  const auto roundNum = pf::TableReader::fieldAs<int>(game, "roundNum");
  // Both fields must be readable as integers. One alone is not enough, and the not-started text is
  // used again.
  if (!roundId || !roundNum) return kNotStartedText;
  char text[48];
  // kRoundText has to take two integers, the current round first and the total second, such as 3
  // and 8. The result is cut at 47 bytes, so a longer format needs a larger buffer.
  std::snprintf(text, sizeof text, kRoundText, *roundId, *roundNum);
  return text;
}

void PrivateTableUiLayer::showRoomPlayerInfoListView() {
  const auto rooms = getPrivateManager();
  // The round text and head count are taken once, when the list opens; later changes in the room
  // do not reach these parameters.
  pf::Table params{{"roundStr", getRoundString()}, {"playerCount", rooms ? rooms->getCountInRoom() : 0}};
  // The key is left out altogether when there is no current room, so the list can tell that from a
  // real id.
  if (const auto roomId = rooms ? rooms->getCurrentRoomId() : std::nullopt) params["roomId"] = *roomId;
  roomPlayerInfoListView_ = PrivateRoomPlayerInfoListView::create(params);
  roomPlayerInfoListView_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  getTopLayer()->addChild(roomPlayerInfoListView_, kListZ);
}

void PrivateTableUiLayer::updateHeartButton(const pf::Table& data) {
  // Both fields are optional and handled separately. For heart 5 and heartUpdateTime 90 the button
  // shows 5 and counts down from 90; data with only heart changes the number and leaves the
  // countdown alone.
  if (!data.is_object()) return;
  const pf::Table count = data.value("heart", pf::Table());
  if (count.is_number()) heartButton_->setString(count);
  const pf::Table remain = data.value("heartUpdateTime", pf::Table());
  if (!remain.is_number()) return;
  const long long seconds = remain.get<long long>();
  // The remaining time is set before start(), so the countdown begins from the new value. Zero
  // stops it, and a negative value leaves it as it was.
  if (seconds > 0) {
    heartButton_->setRemainTime(seconds);
    heartButton_->start();
  } else if (seconds == 0) {
    heartButton_->stop();
  }
}

bool PrivateTableUiLayer::addPrivateWatchNode(const PrivatePlayerDataPtr& player, int countInRoom) {
  auto seats = getPrivatePlayerLayer();
  return seats && seats->addPrivateWatchNode(player, countInRoom);
}

bool PrivateTableUiLayer::removePrivateWatchNode(int uid, int countInRoom) {
  auto seats = getPrivatePlayerLayer();
  return seats && seats->removePrivateWatchNode(uid, countInRoom);
}

void PrivateTableUiLayer::updateSpeechNode(const pf::Table& data) {
  if (auto seats = getPrivatePlayerLayer()) seats->updateSpeechNode(data);
}

void PrivateTableUiLayer::updateSpeechTipNode(int direction, bool show, int seconds) {
  if (auto seats = getPrivatePlayerLayer()) seats->updateSpeechTipNode(direction, show, seconds);
}

void PrivateTableUiLayer::updateHeartCostAnimNode(int direction, int amount) {
  if (auto seats = getPrivatePlayerLayer()) seats->updateHeartCostAnimNode(direction, amount);
}

// Adds nothing to the common reset: the private controls keep their text and visibility, and the
// caller has to update them.
void PrivateTableUiLayer::resetSeatData(const std::shared_ptr<SeatData>& seatData) {
  GameUiLayerBase::resetSeatData(seatData);
}

// ---- taps of the children ----

void PrivateTableUiLayer::goldDidClickedAdd(GoldButtonNode& button) {
  // The common hook for an add tap on a gold button; at this table it is reported as a request to
  // add hearts.
  if (auto target = privateTarget()) target->profileDidClickedAddHeart(button);
}

// The menu reports here first; the call then passes through the root layer to the controller, with
// the same menu object all the way.
void PrivateTableUiLayer::tableMoreMenuDidClickedAudio(PrivateTableMoreMenu& menu) {
  if (auto target = privateTarget()) target->tableMoreMenuDidClickedAudio(menu);
}

void PrivateTableUiLayer::gameSettingOnClicked(PrivateTableMoreMenu& menu) {
  if (auto target = privateTarget()) target->gameSettingOnClicked(menu);
}

void PrivateTableUiLayer::pauseLayerContinueOnClicked() {
  if (auto target = privateTarget()) target->pauseLayerContinueOnClicked();
}

void PrivateTableUiLayer::pauseLayerFinishOnClicked() {
  if (auto target = privateTarget()) target->pauseLayerFinishOnClicked();
}

void PrivateTableUiLayer::headNodeOnClicked(PrivateCardFriendCell& cell) {
  if (auto target = privateTarget()) target->listViewHeadNodeOnClicked(cell);
}

void PrivateTableUiLayer::roomPlayerInfoOnClickedClose(PrivateRoomPlayerInfoListView& list) {
  // The target hears of the close before the list goes.
  if (auto target = privateTarget()) target->roomPlayerInfoOnClickedClose(list);
  // The member is cleared only if it still holds this list, so closing an older list does not lose
  // a newer one. The reset comes after hide() because it may release the last reference to the
  // list.
  list.hide();
  if (roomPlayerInfoListView_.get() == &list) roomPlayerInfoListView_.reset();
}

// getPrivateMoreMenu() depends on this type; with another menu it would return null.
std::shared_ptr<GameMoreMenu> PrivateTableUiLayer::newMoreMenu() { return GameMoreMenu::create<PrivateTableMoreMenu>(); }

// Supplies the seat layer that getPrivatePlayerLayer() looks for, and on which the speech, heart
// cost and onlooker updates depend.
std::shared_ptr<GameManagerPlayerLayer> PrivateTableUiLayer::newManagerPlayerLayer(
    const GameManagerPlayerLayer::Params& params) {
  return PrivatePlayerManagerLayer::create(params);
}

std::shared_ptr<PrivateTableUiLayerCallback> PrivateTableUiLayer::privateTarget() const {
  return std::dynamic_pointer_cast<PrivateTableUiLayerCallback>(getTarget());
}

}  // namespace mj
