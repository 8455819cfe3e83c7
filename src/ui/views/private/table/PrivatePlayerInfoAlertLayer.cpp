/*
 * Builds the card of one player from a table of flags and hands its button taps to the target. The
 * constructor reads the id and the mute state and adds the atlases; create then calls initLayout,
 * which adds the panel, the details and the buttons in that order, because the details fill the
 * head node made with the panel. The seat and voice rules are virtual and are evaluated once
 * during this build, so a later change of the flags does not reach the buttons.
 */
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/NumberFunctions.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr const char* kAtlas = "res/texture/private_layers.plist";
constexpr const char* kMicAtlas = "res/texture/private_table.plist";
constexpr const char* kMicImage = "#private_table_mic.png";
constexpr const char* kMicOffImage = "#private_table_mic_off.png";
constexpr float kInset = 14;
constexpr float kPanelWidth = 150;
// The head at nearly twice a room-list row's (0.62): twice the card-friend head would not fit the panel.
constexpr float kHeadScale = 1.1f;
constexpr float kHeadAboveMiddle = 28;
constexpr float kMicAboveBottom = 48;
constexpr float kMicSize = 64;
constexpr float kMicPressedScale = 1.06f;
// 14 + 150 + 20 = 184: the text column starts 20 units to the right of the panel.
constexpr float kDetailsX = kInset + kPanelWidth + 20;
constexpr float kNameBelowTop = 44;
constexpr float kGoldBelowTop = 92;
constexpr float kNameFontSize = 24;
constexpr float kNameWidth = 150;
constexpr float kButtonWidth = 116;
constexpr float kButtonAboveBottom = 52;
constexpr pf::Color4B kInk{70, 40, 10, 255};

// A missing key reads as false, which withholds permission for isHost or isOnline but grants it
// for isSelf.
bool flag(const pf::Table& params, const char* key) { return pf::TableReader::fieldOr(params, key, false); }

pf::LabelPtr cardLabel(const std::string& text, float size, const pf::Color4B& colour) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setTextColor(colour);
  // With the anchor at the left middle, x is where the text begins; addDetails relies on this to
  // put the sex picture after the name.
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  return label;
}

pf::SpritePtr micPicture(const char* frame) {
  auto picture = pf::Sprite::create(frame);
  picture->setPosition(kMicSize / 2, kMicSize / 2);
  return picture;
}

}  // namespace

PrivatePlayerInfoAlertLayerPtr PrivatePlayerInfoAlertLayer::create(const pf::Table& params) {
  auto card = LayerBase::create<PrivatePlayerInfoAlertLayer>(params);
  // Kept out of the constructor because it calls virtual rules, and during construction those
  // would not reach a subclass's overrides.
  card->initLayout(params);
  card->show();
  return card;
}

void PrivatePlayerInfoAlertLayer::registerView() {
  AlertViewRegistry::registerView("PrivatePlayerInfoAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

PrivatePlayerInfoAlertLayer::PrivatePlayerInfoAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  KitAtlas::addPlist(kAtlas);
  KitAtlas::addPlist(kMicAtlas);
  setId(AlertId::kPrivatePlayerInfo);
  setEnableBackKeyToClose(true);
  uid_ = pf::TableReader::fieldOr<std::int64_t>(params, "uid", 0);
  silence_ = flag(params, "isMicro");
}

void PrivatePlayerInfoAlertLayer::initLayout(const pf::Table& params) {
  const auto width = pf::TableReader::fieldAs<float>(pf::TableReader::field(params, "containerSize"), "width");
  const auto height = pf::TableReader::fieldAs<float>(pf::TableReader::field(params, "containerSize"), "height");
  auto root = pf::Node::create();
  // Width and height fall back separately: a containerSize with only a width of 500 gives a 500 by
  // 260 card.
  root->setContentSize(pf::Size(width.value_or(kWidth), height.value_or(kHeight)));
  addChild(root, 1);
  setRootNode(root);
  const std::string bg = pf::TableReader::fieldOr(params, "bgImage", "#private_layers_card_bg.png");
  auto background = pf::Scale9Sprite::create(bg, pf::Rect(16, 16, 16, 16));
  background->setAnchorPoint(pf::Vec2(0, 0));
  background->setContentSize(root->getContentSize());
  NodeHelpers::setBlock(*background, true);
  root->addChild(background, 0);
  addPanel(params, *root);
  const auto player = PrivatePlayerData::create(pf::TableReader::field(params, "data"));
  // Without player data the card still gets its panel and buttons, but the name and gold labels
  // stay null, which users of their getters must allow for.
  if (player) addDetails(*player, *root);
  addButtons(params, *root);
}

void PrivatePlayerInfoAlertLayer::addPanel(const pf::Table& params, pf::Node& root) {
  const pf::Size size = root.getContentSize();
  auto panel = pf::Scale9Sprite::create("#private_layers_card_panel.png", pf::Rect(12, 12, 16, 16));
  panel->setAnchorPoint(pf::Vec2(0, 0));
  panel->setPosition(kInset, kInset);
  panel->setContentSize(pf::Size(kPanelWidth, size.height - 2 * kInset));
  root.addChild(panel, 1);

  headNode_ = CardFriendHeadNode::createStill(kHeadScale);
  // On the default 260 high card the head centres at (89, 158) and the microphone button at (89,
  // 62).
  headNode_->setPosition(kInset + kPanelWidth / 2, size.height / 2 + kHeadAboveMiddle);
  root.addChild(headNode_, 2);

  // Both pictures sit in the one button, so a mute change keeps its place, handler and state.
  auto pictures = pf::Node::create();
  pictures->setContentSize(pf::Size(kMicSize, kMicSize));
  micOnSprite_ = micPicture(kMicImage);
  micOffSprite_ = micPicture(kMicOffImage);
  pictures->addChild(micOnSprite_);
  pictures->addChild(micOffSprite_);
  // Applies the mute state read by the constructor. Both pictures must exist by now, since
  // showSilence skips null ones.
  showSilence();
  silenceBtn_ = ButtonHelper::createScaleButton(pictures, kMicPressedScale, pf::Size(kMicSize, kMicSize));
  silenceBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  silenceBtn_->setPosition(kInset + kPanelWidth / 2, kInset + kMicAboveBottom);
  silenceBtn_->setClickedListener([this](VKButton&, bool) { silenceOnClicked(); });
  silenceBtn_->setEnabled(isSilenceEnabled(params));
  root.addChild(silenceBtn_, 2);
}

void PrivatePlayerInfoAlertLayer::addDetails(const PrivatePlayerData& player, pf::Node& root) {
  const float top = root.getContentSize().height;
  headNode_->setUid(player.getUid());
  const std::string& icon = player.getIcon();
  headNode_->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), player.getDefaultIconImage());
  headNode_->setVipLv(player.getVipLevel());

  nameLabel_ = cardLabel(getNicknameLabelString(static_cast<int>(kNameWidth), player.getNickname(),
                                                static_cast<int>(kNameFontSize)),
                         kNameFontSize, kInk);
  nameLabel_->setPosition(kDetailsX, top - kNameBelowTop);
  root.addChild(nameLabel_, 2);
  auto sex = pf::Sprite::create(player.getSex() == kMale ? "#private_layers_male.png" : "#private_layers_female.png");
  sex->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Measured from the finished label: a name 100 wide puts the picture at 184 + 100 + 8 = 292.
  sex->setPosition(kDetailsX + nameLabel_->getContentSize().width + 8, top - kNameBelowTop);
  root.addChild(sex, 2);

  auto goldIcon = pf::Sprite::create("res/image/icon/icon_middle_gold.png");
  goldIcon->setScale(0.6f);
  goldIcon->setPosition(kDetailsX + 12, top - kGoldBelowTop);
  root.addChild(goldIcon, 2);
  goldLabel_ = cardLabel(stringWithNumer(player.getGold()), kNameFontSize, kInk);
  goldLabel_->setPosition(kDetailsX + 32, top - kGoldBelowTop);
  root.addChild(goldLabel_, 2);
}

// Positions count back from the right inset. At the default width right is 406, so the seat button
// spans 290 to 406 and the card-friend button 164 to 280, with 10 between them.
void PrivatePlayerInfoAlertLayer::addButtons(const pf::Table& params, pf::Node& root) {
  const float right = root.getContentSize().width - kInset;
  const bool isFriend = flag(params, "isFriend");
  cardFriendBtn_ = ButtonHelper::createButtonWithType(kNewYellowButton, isFriend ? kDeleteFriendText : kAddFriendText,
                                                      kButtonWidth);
  if (cardFriendBtn_) {
    cardFriendBtn_->setTag(isFriend ? kFriendDeleteTag : kFriendAddTag);
    cardFriendBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    cardFriendBtn_->setPosition(right - kButtonWidth * 1.5f - 10, kInset + kButtonAboveBottom);
    cardFriendBtn_->setClickedListener([this](VKButton& button, bool) { cardFriendOnClicked(button); });
    const auto host = gMgr().getPrivateManager()->getHostId();
    // A host id of 0 is not compared; otherwise a card whose own uid is 0 would match it and have
    // its button disabled.
    cardFriendBtn_->setEnabled(!(host != 0 && uid_ == host) && !flag(params, "isSelf"));
    root.addChild(cardFriendBtn_, 2);
  }
  // The one tag picks the caption, goes into the enabling rule and returns to the target on a tap,
  // so the three agree. Tags 1 and 2 mean something else on the card-friend button; the separate
  // target methods keep them apart.
  const int tag = seatTag(params);
  const char* text = tag == kInviteTag ? kInviteText : tag == kOffSeatTag ? kOffSeatText : kSeatText;
  seatBtn_ = ButtonHelper::createButtonWithType(kNewYellowButton, text, kButtonWidth);
  if (!seatBtn_) return;
  seatBtn_->setTag(tag);
  seatBtn_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  seatBtn_->setPosition(right - kButtonWidth / 2, kInset + kButtonAboveBottom);
  seatBtn_->setClickedListener([this](VKButton& button, bool) { seatOnClicked(button); });
  seatBtn_->setEnabled(isSeatEnabled(params, tag));
  root.addChild(seatBtn_, 2);
}

bool PrivatePlayerInfoAlertLayer::isSilenceEnabled(const pf::Table& params) const {
  return flag(params, "isHost") && flag(params, "isOnline");
}

// Being seated wins over watching: isInDesk together with isWatch gives 2, isWatch alone gives 1,
// and neither gives the invitation, 3.
int PrivatePlayerInfoAlertLayer::seatTag(const pf::Table& params) const {
  if (flag(params, "isInDesk")) return kOffSeatTag;
  if (!flag(params, "isWatch")) return kInviteTag;
  return kSeatTag;
}

// Even the host cannot use the button on his own card. An invitation depends on isInvite, while
// the two seat requests are refused in the hall.
bool PrivatePlayerInfoAlertLayer::isSeatEnabled(const pf::Table& params, int tag) const {
  if (!flag(params, "isHost") || flag(params, "isSelf")) return false;
  if (tag == kInviteTag) return flag(params, "isInvite");
  return !flag(params, "isHall");
}

// Use this rather than setSilence for a visible change: setSilence stores the flag but leaves the
// pictures alone.
void PrivatePlayerInfoAlertLayer::changeSilenceStatus(bool silence) {
  silence_ = silence;
  showSilence();
}

void PrivatePlayerInfoAlertLayer::showSilence() {
  if (micOnSprite_) micOnSprite_->setVisible(!silence_);
  if (micOffSprite_) micOffSprite_->setVisible(silence_);
}

// Does nothing here, so a caller can pass the head rectangle without knowing which kind of card it
// holds.
void PrivatePlayerInfoAlertLayer::setHeadCellRect(const pf::Rect& headRect) { (void)headRect; }

void PrivatePlayerInfoAlertLayer::cardFriendOnClicked(VKButton& button) {
  // Holds the card until the handler returns, since the target may drop it while still using the
  // reference it was given.
  auto keep = shared_from_this();
  if (auto target = cardTarget()) target->playerInfoCardFriendOnClicked(*this, button.getTag());
}

void PrivatePlayerInfoAlertLayer::seatOnClicked(VKButton& button) {
  auto keep = shared_from_this();
  if (auto target = cardTarget()) target->playerInfoInviteOnClicked(*this, button.getTag());
}

// The mute flag is not flipped by the tap; the picture follows once changeSilenceStatus is called.
void PrivatePlayerInfoAlertLayer::silenceOnClicked() {
  auto keep = shared_from_this();
  if (auto target = cardTarget()) target->playerInfoClickedMirco(*this);
}

// Gives null when the target does not implement PrivatePlayerInfoTarget, and the tap is then
// dropped.
std::shared_ptr<PrivatePlayerInfoTarget> PrivatePlayerInfoAlertLayer::cardTarget() const {
  return target_.as<PrivatePlayerInfoTarget>();
}

}  // namespace mj
