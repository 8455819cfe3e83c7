/*
 * Builds the lobby's top bar, fills it with user data and passes touches on to the target.
 * Construction runs from build through buildHeadPart and buildRow to updateGoldPosition, and
 * resetData later spreads the balances and the user record over the single setters. A part that
 * the options leave out stays a null pointer, and the setters check for that, so callers need not
 * know which form of the bar they hold. The currency buttons report back to the bar, which lays
 * the row out again or calls the matching target method.
 */
#include "ui/views/public/ProfileNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kHeadX = 65;
constexpr float kHeadY = 88;
constexpr float kInfoX = 125;
constexpr float kNicknameY = 118;
constexpr float kLevelY = 84;
constexpr float kExpY = 56;
constexpr float kMarkGap = 5;
constexpr float kRowHeight = 50;
// The row's lower edge above the bar's bottom: 92 + 50 = 142, which keeps it inside the bar's
// height of 155.
constexpr float kRowBottom = 92;

// A missing value or one of another type reads as empty text, so callers need no check of their
// own.
std::string storedText(const char* key) {
  const pf::Table value = getValue(key);
  return value.is_string() ? value.get<std::string>() : "";
}

// Anything but a number reads as 0, which setNewTitle takes as no title.
int storedInt(const char* key) {
  const pf::Table value = getValue(key);
  return value.is_number() ? value.get<int>() : 0;
}

pf::Color4B colour(const ConfigColor& c) { return pf::Color4B(c.r, c.g, c.b, 255); }

// The anchor is the middle of the left edge, so a label keeps its start and grows to the right
// when its text changes.
pf::LabelPtr label(const std::string& text, float size) {
  LabelParams params;
  params.text = text;
  params.size = size;
  auto made = DisplayHelpers::newVKLable(params);
  made->setAnchorPoint(pf::Vec2(0, 0.5f));
  return made;
}

}  // namespace

// On a screen 1280 wide the default is 1190.
float ProfileNode::barWidth() const {
  return options_.width.value_or(pf::Director::getInstance().getVisibleSize().width - 90);
}

// Any stored sex other than kMale gives the girl's picture; `jpeg` only picks which pair of
// constants is used.
std::string ProfileNode::defaultHead(bool jpeg) {
  const bool male = storedInt(kSex) == kMale;
  if (jpeg) return male ? ImageResConfig::HEAD_MAN_JPEG : ImageResConfig::HEAD_GIRL_JPEG;
  return male ? ImageResConfig::HEAD_MAN_JPG : ImageResConfig::HEAD_GIRL_JPG;
}

void ProfileNode::build() {
  // The atlas comes first because the sprites below are asked for by frame name.
  KitAtlas::addPlist("texture/home.plist");
  const float width = barWidth();
  setContentSize(pf::Size(width, kHeight));
  bottomY_ = kBottomOffset;
  if (!options_.hideHeadNode) {
    const pf::Table guest = getValue(kIsGuest);
    isGuest_ = guest.is_boolean() && guest.get<bool>();
    guestMark_ = CompatDisplay::newSprite("#public_icon_youke.png");
    guestMark_->setAnchorPoint(pf::Vec2(0, 0.5f));
    guestMark_->setPosition(kInfoX, kNicknameY);
    addChild(guestMark_);
    // The default head is also the picture shown until the address's picture is had: offline it
    // never is, and the head would stay an empty ring.
    buildHeadPart(NetHeadImageUrl(storedText(kIcon), defaultHead(false)), 20, "LV.", "--", 15, defaultHead(false));
    // Must follow buildHeadPart: placeNickname moves the nickname label, which is created there.
    guestMark_->setVisible(isGuest_);
    placeNickname();
  }
  settingButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite("#home_btn_set.png"), 1.06f);
  settingButton_->setAnchorPoint(pf::Vec2(1, 1));
  settingButton_->setPosition(width, kHeight);
  settingButton_->setClickedListener(
      [this](VKButton&, bool) { callTarget(&ProfileNodeTarget::profileDidClickedSetting); });
  addChild(settingButton_);
  if (options_.isSingle) {
    // Made before buildRow, which creates the other currency buttons itself but only adds a bean
    // button that already exists.
    beanButton_ = std::make_shared<BeanButtonNode>();
    buildRow(false, false, false);
  } else {
    buildRow(true, false, diamondFits(width));
  }
}

// Creates the parts shared by the plain and the private bar. Head, nickname, level label and
// experience node are made together, so a check on one of them is enough for the others.
void ProfileNode::buildHeadPart(const std::string& headUrl, float nicknameSize, const std::string& levelCaption,
                                const std::string& emptyLevel, float levelSize,
                                const std::optional<std::string>& defaultHeadImage) {
  head_ = HeadButtonNode::create<SceneHeadNode>();
  head_->setPosition(kHeadX, kHeadY);
  head_->setIconUrl(headUrl, defaultHeadImage);
  head_->setClickedListener([this](VKButton&, bool) { callTarget(&ProfileNodeTarget::profileDidClickedHead); });
  addChild(head_);
  nicknameLabel_ = label(getNicknameLabelString(140, storedText(kNickname), 24), nicknameSize);
  nicknameLabel_->setPosition(kInfoX, kNicknameY);
  addChild(nicknameLabel_);
  auto caption = label(levelCaption, levelSize);
  caption->setPosition(kInfoX, kLevelY);
  addChild(caption);
  levelLabel_ = label(emptyLevel, levelSize);
  // The level starts 4 past its caption: a caption 30 wide puts it at 125 + 30 + 4 = 159. It is
  // placed once, as later level changes only alter its text.
  levelLabel_->setPosition(kInfoX + caption->getContentSize().width + 4, kLevelY);
  addChild(levelLabel_);
  expNode_ = std::make_shared<ExpProgressNode>();
  expNode_->setPosition(kInfoX, kExpY);
  expNode_->resetExp(0, 1, 0);
  addChild(expNode_);
  // Comes after head_ is set, because setNewTitle does nothing without a head.
  setNewTitle(storedInt(kTitleId));
}

// `withHeart` brings the gold button too, and `withDiamond` counts only together with it. The bar
// must already be owned by a shared_ptr, since shared_from_this is used to hand it to the buttons
// as their target.
void ProfileNode::buildRow(bool withHeart, bool heartShown, bool withDiamond) {
  goldRoot_ = std::make_shared<pf::Node>();
  // Anchored at its right end, the row keeps that end in place and grows to the left when a button
  // widens. In a plain bar 1190 wide the end lies at 1190 - 130 = 1060.
  goldRoot_->setAnchorPoint(pf::Vec2(1, 0));
  goldRoot_->setPosition(getContentSize().width - rowLayout().rightInset, kRowBottom);
  addChild(goldRoot_);
  auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  if (withHeart) {
    heartButton_ = std::make_shared<HeartButtonNode>();
    heartButton_->setVisible(heartShown);
    heartButton_->setCallback([this] { callTarget(&ProfileNodeTarget::heartCallback); });
    goldButton_ = std::make_shared<GoldButtonNode>();
    if (withDiamond) diamondButton_ = std::make_shared<DiamondButtonNode>();
  }
  // The list order is the order from left to right and must match the one in updateGoldPosition.
  // Buttons that were not made are null and skipped.
  for (const GoldButtonNodePtr& button : {GoldButtonNodePtr(heartButton_), goldButton_, diamondButton_, beanButton_}) {
    if (!button) continue;
    button->setTarget(self);
    goldRoot_->addChild(button);
    if (button != beanButton_) button->playGrowAnim();
  }
  updateGoldPosition();
}

// Places the buttons one after another and sizes the row to match. With three buttons 150 wide,
// the plain layout (gap 20, trim 65) puts them at 0, 170 and 340, x ends at 510 and the row is 445
// wide. The private layout (gap 45, trim 45) takes off exactly the last gap: 585 - 45 = 540.
void ProfileNode::updateGoldPosition() {
  if (!goldRoot_) return;
  const RowLayout layout = rowLayout();
  float x = 0;
  for (const GoldButtonNodePtr& button : {GoldButtonNodePtr(heartButton_), goldButton_, diamondButton_, beanButton_}) {
    // Only a missing button is skipped; a hidden heart button still takes up its width and gap.
    if (!button) continue;
    button->setPosition(x, kRowHeight / 2);
    x += button->getContentSize().width + layout.gap;
  }
  goldRoot_->setContentSize(pf::Size(x - layout.trim, kRowHeight));
}

// One wider button shifts those after it and changes the row's width, so the whole row is laid out
// again.
void ProfileNode::goldDidUpdatePosition(GoldButtonNode&) { updateGoldPosition(); }

// The sender is told apart by address. A button that was not made is null and so can never match.
void ProfileNode::goldDidClickedAdd(GoldButtonNode& button) {
  if (&button == goldButton_.get()) return callTarget(&ProfileNodeTarget::profileDidClickedAddGold);
  if (&button == diamondButton_.get()) return callTarget(&ProfileNodeTarget::profileDidClickedAddDiamond);
  if (&button == heartButton_.get()) return callTarget(&ProfileNodeTarget::profileDidClickedAddHeart);
  if (&button == beanButton_.get()) return callTarget(&ProfileNodeTarget::profileDidClickedAddBean);
}

// Without a target of the right type the report is dropped. The call through the member pointer is
// virtual, so the target's override runs.
void ProfileNode::callTarget(void (ProfileNodeTarget::*callback)(NodeBase&)) {
  if (auto target = target_.as<ProfileNodeTarget>()) ((*target).*callback)(*this);
}

// The balances come from the user manager and are refreshed even when `data` is null; the rest
// then keeps its former state, userData_ included. Order matters: setNickname overrides the colour
// from setVip, so that red lasts only without a record, and didResetRecord comes last so that a
// subclass can replace what was just shown.
void ProfileNode::resetData(const std::shared_ptr<UserData>& data) {
  auto users = gMgr().getUserManager();
  setGold(stringWithNumer(users->getGold()));
  setDiamond(stringWithNumer(users->getDiamond()));
  setBean(users->getBean());
  setVip(users->getVip());
  if (!data) return;
  userData_ = data;
  setNewTitle(data->getNewtitle());
  setHead(data->getIconUrl(), data->getDefaultIconImage());
  setNickname(data->getNickname(), data->getVipNicknameColor(), data->getVipLevel());
  setLevel(data->getLevel(), data->getExp(), data->getMaxExp());
  setVipInfo(data->getVipLevel(), data->getVipIcon());
  didResetRecord(*data);
}

// Reads the stored guest flag again and touches the layout only when it changed. With a head built
// by this class's build, guestMark_ exists as well.
void ProfileNode::didResetRecord(const UserData&) {
  if (!head_) return;
  const pf::Table stored = getValue(kIsGuest);
  const bool guest = stored.is_boolean() && stored.get<bool>();
  if (guest == isGuest_) return;
  isGuest_ = guest;
  guestMark_->setVisible(guest);
  placeNickname();
}

// For a guest the name moves behind the mark: with a mark 40 wide, 125 + 40 + 5 = 170. Otherwise
// it starts at the mark's own x, 125. Both nodes must exist.
void ProfileNode::placeNickname() {
  const float x = guestMark_->getPositionX();
  nicknameLabel_->setPositionX(isGuest_ ? x + guestMark_->getContentSize().width + kMarkGap : x);
}

void ProfileNode::setHead(const std::optional<std::string>& url, const std::optional<std::string>& defaultImage) {
  if (head_) head_->setIconUrl(url, defaultImage);
}

// The given colour is used only if it converts and the VIP level is above 0; otherwise the name is
// white. A missing name empties the label.
void ProfileNode::setNickname(const std::optional<std::string>& text, const std::string& color, int vipLevel) {
  if (!nicknameLabel_) return;
  nicknameLabel_->setString(text.value_or(""));
  const std::optional<ConfigColor> vipColour = color.empty() ? std::nullopt : convertColor(color);
  nicknameLabel_->setTextColor(vipColour && vipLevel > 0 ? colour(*vipColour) : colour(kWhiteColor));
}

void ProfileNode::setVip(std::optional<int> vip) {
  if (nicknameLabel_) nicknameLabel_->setTextColor(colour(vip.value_or(0) > 0 ? kRedColor : kWhiteColor));
}

void ProfileNode::setLevel(std::optional<int> level, long long exp, long long maxExp) {
  if (!levelLabel_) return;
  levelLabel_->setString(level ? std::to_string(*level) : "--");
  // Needs no check, as expNode_ is made along with levelLabel_.
  expNode_->resetExp(exp, level, maxExp);
}

void ProfileNode::setVipInfo(int vipLevel, const std::string& crownFrame) {
  if (head_) head_->setVipInfo(vipLevel, crownFrame);
}

// An id above 0 updates the present icon or creates one; a missing id, 0 or a negative one removes
// it. Clearing the pointer lets a later id create a fresh icon.
void ProfileNode::setNewTitle(std::optional<int> titleId) {
  if (!head_) return;
  const int id = titleId.value_or(0);
  if (id > 0) {
    if (titleIcon_) {
      titleIcon_->setTitle(id);
      return;
    }
    titleIcon_ = std::make_shared<TitleIconNode>(pf::Table{{"id", id}});
    titleIcon_->setPosition(kHeadX + 40, kHeadY + 40);
    addChild(titleIcon_, 2);
    return;
  }
  if (titleIcon_) titleIcon_->removeFromParent();
  titleIcon_ = nullptr;
}

// This setter and the three below ignore the call when their button was not made, as with gold in
// single mode or the diamond on a narrow bar.
void ProfileNode::setGold(const pf::Table& text, float delay, bool pulse) {
  if (goldButton_) goldButton_->setString(text, delay, pulse);
}
void ProfileNode::setDiamond(const pf::Table& text, float delay, bool pulse) {
  if (diamondButton_) diamondButton_->setString(text, delay, pulse);
}
void ProfileNode::setBean(const pf::Table& text, float delay, bool pulse) {
  if (beanButton_) beanButton_->setString(text, delay, pulse);
}
void ProfileNode::setHeart(const pf::Table& text, float delay, bool pulse) {
  if (heartButton_) heartButton_->setString(text, delay, pulse);
}

}  // namespace mj
