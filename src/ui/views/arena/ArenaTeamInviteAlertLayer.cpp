/*
 * Shows a team invitation and sends the player's answer through the arena manager. The parameters
 * split in two: "info" supplies texts, button kinds and closing rules, while "data" holds the
 * inviter and the ids that go back with the answer. create constructs the layer and then runs
 * initLayout, which builds the parts and shows the dialog. Refusing closes first and then answers;
 * accepting passes a row of checks before it clears the dialogs and answers. Closing by itself
 * sends nothing.
 */
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"

#include <cmath>

#include "ui/uikit/AppContext.h"
#include "ui/views/RootLayerHost.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/VKTime.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/arena/ArenaGoldShortfall.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kHeadX = 110;
constexpr float kHeadY = 200;
constexpr float kNamePlateBelow = 62;
constexpr float kMessageX = 190;
constexpr float kMessageWidth = 350;
constexpr float kMessageFontSize = 24;
constexpr float kNameFontSize = 18;
constexpr float kButtonY = 60;
constexpr float kButtonWidth = 200;
constexpr float kButtonGap = 130;
constexpr pf::Color3B kMessageColor{0x40, 0x18, 0x00};


}  // namespace

std::shared_ptr<ArenaTeamInviteAlertLayer> ArenaTeamInviteAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<ArenaTeamInviteAlertLayer>(args);
  layer->initLayout(pf::TableReader::field(args.params, "info"));
  return layer;
}

void ArenaTeamInviteAlertLayer::registerView() {
  // Makes the dialog available by name, so code that knows only the string can open it with an
  // AlertViewArgs.
  AlertViewRegistry::registerView("ArenaTeamInviteAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

ArenaTeamInviteAlertLayer::ArenaTeamInviteAlertLayer(const AlertViewArgs& args)
    : AlertLayerBase(args.params), data_(pf::TableReader::field(args.params, "data")) {
  setId(args.id);
  const pf::Table& end = pf::TableReader::field(args.params, "inviteEndTime");
  // Anything but a number leaves the end time unset, and refuseSeconds then falls back to its
  // default.
  if (end.is_number()) inviteEndTime_ = end.get<std::int64_t>();
}

void ArenaTeamInviteAlertLayer::initLayout(const pf::Table& info) {
  // With the target emptied, close hides the dialog itself unless a target is set later.
  target_ = TargetRef();
  // Unless the row allows it, neither the back key nor a tap outside closes the dialog.
  setEnableBackKeyToClose(pf::TableReader::fieldOr(info, "enableBack", false));
  setEnableOutside(pf::TableReader::fieldOr(info, "enableOutside", false));
  addBlockLayer(kAlertBgColor);
  addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", pf::TableReader::fieldOr(info, "title", "")},
                                                {"close", pf::TableReader::fieldOr(info, "needCloseBtn", false)},
                                                {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::static_pointer_cast<ArenaTeamInviteAlertLayer>(shared_from_this()));
  getRootNode()->addChild(frameNode_, 0);
  addInviter();
  messageLabel_ = RichLabel::create({{"fontSize", kMessageFontSize},
                                     {"maxWidth", kMessageWidth},
                                     {"align", pf::TableReader::fieldOr(info, "alignment", "左对齐")}});
  messageLabel_->getDefaults().fontColor = kMessageColor;
  messageLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  messageLabel_->setString(pf::TableReader::fieldOr(info, "msg", ""));
  messageLabel_->setPosition(kMessageX, kHeadY);
  getRootNode()->addChild(messageLabel_, 1);
  addButtons(info);
  show();
}

void ArenaTeamInviteAlertLayer::addInviter() {
  const bool male = pf::TableReader::fieldOr(data_, "sex", 0) == kMale;
  const std::string icon = pf::TableReader::fieldOr(data_, "icon", "");
  head_ = std::make_shared<NetImage>(NetImageUrl(icon), male ? ImageResConfig::HEAD_MAN_JPG : ImageResConfig::HEAD_GIRL_JPG);
  head_->setContentSize(pf::Size(kHeadSide, kHeadSide));
  head_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head_->setPosition(kHeadX, kHeadY);
  getRootNode()->addChild(head_, 1);
  auto frame = pf::Sprite::create(ImageResConfig::PUBLIC_HEAD_FRAME_02_PNG);
  frame->setPosition(kHeadX, kHeadY);
  getRootNode()->addChild(frame, 2);
  auto plate = pf::Sprite::create(ImageResConfig::HEAD_NAME_2_PNG);
  // Plate and nickname share the point (110, 138), which is 200 less 62. The drawing order is head
  // 1, frame and plate 2, name 3, so the name stays readable on its plate.
  plate->setPosition(kHeadX, kHeadY - kNamePlateBelow);
  getRootNode()->addChild(plate, 2);
  // A nickname is outside text: a plain label, never markup.
  const std::string nickname = pf::TableReader::fieldOr(data_, "nickname", "");
  nameLabel_ = pf::Label::createWithSystemFont(getNicknameLabelString(kNameWidth, nickname, static_cast<int>(kNameFontSize), false),
                                               "", kNameFontSize);
  nameLabel_->setPosition(kHeadX, kHeadY - kNamePlateBelow);
  getRootNode()->addChild(nameLabel_, 3);
}

float ArenaTeamInviteAlertLayer::refuseSeconds() const {
  if (!inviteEndTime_) return kDefaultSeconds;
  // Negative once the end has passed: an end of 1000 at time 1012 gives -12. addButtons relies on
  // the sign, so the result must not be clamped to 0.
  return static_cast<float>(*inviteEndTime_ - VKTime::GetCurrentTime());
}

void ArenaTeamInviteAlertLayer::addButtons(const pf::Table& info) {
  // Read once, so the sign test and the countdown use the same figure: 25 counts down from 25, 0
  // still gets the automatic button, and -3 gets the plain one.
  const float seconds = refuseSeconds();
  const std::string refuseTitle = pf::TableReader::fieldOr(info, "leftBtnTitle", "");
  const int refuseType = pf::TableReader::fieldOr(info, "leftBtnType", 1);
  // An invitation already over waits for the player: no countdown.
  refuseButton_ = seconds >= 0 ? ButtonHelper::createAutoButtonWithType(refuseType, refuseTitle, kButtonWidth, seconds)
                               : ButtonHelper::createButtonWithType(refuseType, refuseTitle, kButtonWidth);
  acceptButton_ = ButtonHelper::createButtonWithType(pf::TableReader::fieldOr(info, "rightBtnType", 3),
                                                     pf::TableReader::fieldOr(info, "rightBtnTitle", ""), kButtonWidth);
  // Kinds the button table lacks give plain buttons, so the dialog can still be answered.
  if (!refuseButton_) refuseButton_ = std::make_shared<VKButton>();
  if (!acceptButton_) acceptButton_ = std::make_shared<VKButton>();
  refuseButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The centres lie at 289 - 130 = 159 and 289 + 130 = 419, so two buttons 200 wide leave a gap of
  // 60 between them.
  refuseButton_->setPosition(kWidth / 2 - kButtonGap, kButtonY);
  // The dialog owns both buttons, so the listeners hold a bare this; a shared pointer here would
  // let the dialog keep itself alive through its own button.
  refuseButton_->setClickedListener([this](VKButton&, bool) { refuseOnClicked(); });
  getRootNode()->addChild(refuseButton_, 2);
  acceptButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  acceptButton_->setPosition(kWidth / 2 + kButtonGap, kButtonY);
  acceptButton_->setClickedListener([this](VKButton&, bool) { acceptOnClicked(); });
  getRootNode()->addChild(acceptButton_, 2);
}

void ArenaTeamInviteAlertLayer::answer(bool accept) {
  // The ids are passed on as the table fields that came with the invitation, without conversion to
  // a number or string.
  gMgr().getArenaManager()->requestArenaDealInviteTeam(pf::TableReader::field(data_, "fromuid"),
                                                       pf::TableReader::field(data_, "teamId"),
                                                       pf::TableReader::field(data_, "roomId"), accept);
}

void ArenaTeamInviteAlertLayer::refuseOnClicked() {
  // close may release the last outside reference to the dialog, and answer still reads data_
  // afterwards.
  const auto keepAlive = shared_from_this();
  close();
  answer(false);
}

// Checks in turn that there is a suitable screen, that no round is being played, that user and
// room are known and that the gold suffices. A failed check returns before any answer is sent and
// without closing the dialog here, so the invitation can still be answered.
void ArenaTeamInviteAlertLayer::acceptOnClicked() {
  // Needed because popAllAlertLayer can drop this dialog while answer has yet to read data_.
  const auto keepAlive = shared_from_this();
  const auto& round = gMgr().getSeatManager()->getSeatData();
  AppContext* application = app();
  // The cast turns both a missing application and a screen that is no RootLayerHost into null, so
  // one test covers them.
  const auto screen = std::dynamic_pointer_cast<RootLayerHost>(application ? application->getScreen() : nullptr);
  if (!screen) return;
  auto toasts = screen->getToastRootLayer();
  if (round && round->getIsPlaying()) {
    if (toasts) toasts->addToast(kPlayingText, ToastRootLayer::kDefaultDuration);
    return;
  }
  const auto& user = gMgr().getUserManager()->getUserData();
  const pf::Table& roomId = pf::TableReader::field(data_, "roomId");
  // A room id that is absent or not an integer skips the lookup and counts as an unknown room,
  // which ends the attempt without a toast.
  const RoomData* room = roomId.is_number_integer() ? gMgr().getRoomManager()->getRoomWithRoomId(roomId.get<int>()) : nullptr;
  if (!user || !room) return;
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  auto alerts = screen->getAlertRootLayer();
  // Gold equal to the minimum is enough. With 1500 against a minimum of 2000, the player sees the
  // toast and is offered the missing 500; an unknown balance counts as 0.
  if (gold < room->getMin()) {
    if (toasts) toasts->addToast(kNoGoldText, ToastRootLayer::kDefaultDuration);
    if (alerts) ArenaGoldShortfall::offer(*alerts, room->getMin() - gold, kRechargeReason);
    return;
  }
  if (alerts) alerts->popAllAlertLayer(true);
  // The loading notice goes up before the request is made. A screen without a loading layer still
  // sends the acceptance.
  if (auto loading = screen->getLoadingRootLayer()) loading->showNetworkLoading(kEnteringText, kLoadingDelay);
  answer(true);
}

void ArenaTeamInviteAlertLayer::close(pf::Node* sender) {
  // The target's callback or hide may let go of the dialog, so it is held until this call returns.
  // A target that is set takes over the closing completely, and hide is not called here.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<AlertClickedCloseTarget>()) target->alertDidClickedClose(*this, sender);
  else hide(true);
}

void ArenaTeamInviteAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { close(); }

}  // namespace mj
