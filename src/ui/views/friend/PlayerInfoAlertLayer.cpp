/*
 * Lays out a player's card from a table of flags and a user record, and passes its button presses
 * to a target. create constructs the layer, which settles the record and loads the atlases, and
 * then calls build. build works out the height first, because the head and the rows hang from the
 * card's top edge. A missing record is allowed and gives placeholder values. Action buttons hide
 * the card before they call the target, while close leaves the hiding to a target that handles it.
 */
#include "ui/views/friend/PlayerInfoAlertLayer.h"

#include <algorithm>
#include <cmath>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/NicknameFunctions.h"
#include "services/models/title/TitleManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/bag/BagItemCell.h"
#include "ui/views/friend/FriendAtlas.h"
#include "ui/views/friend/VipDigits.h"
#include "ui/views/public/TitleIconNode.h"
#include "ui/views/friend/PlayerCardText.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventListener.h"

namespace mj {

namespace {

constexpr float kLabelX = 220;
// Value boxes start this far right of their row's name, at x 220 + 81 = 301.
constexpr float kValueGap = 81;
// With its centre at x 120 the head spans 32 to 208, which leaves 12 points before the row names
// at 220.
constexpr float kHeadSide = 176;
constexpr int kHeadCorner = 4;
using PlayerCardText::brownLabel;
using PlayerCardText::kRegionColor;
using PlayerCardText::kWhite;
using PlayerCardText::label;

}  // namespace

std::shared_ptr<PlayerInfoAlertLayer> PlayerInfoAlertLayer::create(const pf::Table& params, std::shared_ptr<UserData> record) {
  auto card = LayerBase::create<PlayerInfoAlertLayer>(params, std::move(record));
  card->build();
  return card;
}

void PlayerInfoAlertLayer::registerView() {
  // A view opened by name brings no record, so its player can come only from the playerData
  // parameter.
  AlertViewRegistry::registerView("PlayerInfoAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

PlayerInfoAlertLayer::PlayerInfoAlertLayer(const pf::Table& params, std::shared_ptr<UserData> record)
    : params_(params.is_object() ? params : pf::Table::object()), record_(std::move(record)) {
  // A record handed in wins over playerData. With neither, record_ stays null and the card shows
  // its fallbacks.
  if (!record_ && params_.contains("playerData") && params_["playerData"].is_object()) {
    record_ = std::make_shared<UserData>(params_["playerData"]);
  }
  KitAtlas::addPlist("res/texture/jiesuan_num_yellow.plist");
  KitAtlas::addPlist("res/texture/profile.plist");
  KitAtlas::addPlist("res/texture/vip.plist");
  KitAtlas::addPlist(kFriendAtlas);
  KitAtlas::addPlist(kFriendButtonAtlas);
  KitAtlas::addPlist(kFriendPublicAtlas);
  setId(AlertId::kPlayerInfoAlertLayer);
  setEnableBackKeyToClose(true);
  setEnableOutside(flag("isOutsideBack"));
}

bool PlayerInfoAlertLayer::flag(const char* key) const { return pf::TableReader::fieldOr(params_, key, false); }

// The 60 comes off last, whichever base height was chosen: 444 with equipment becomes 384, and a
// plain single-player card goes from 280 to 220.
float PlayerInfoAlertLayer::heightFor(bool single, bool hasEquipment, bool hasButtons) {
  float height = single ? 280 : 380;
  if (hasEquipment) height = 444;
  return hasButtons ? height : height - 60;
}

std::vector<float> PlayerInfoAlertLayer::itemOffsets(int count, float step) {
  std::vector<float> offsets;
  // An even count has no middle item, so the whole row moves half a step left to stay centred: 4
  // items 100 apart give -50, 50, -150, 150.
  const float shift = count % 2 == 0 ? -step / 2 : 0;
  for (int i = 0; i < count; ++i) {
    // Items are placed in pairs around the first: indexes 1 and 2 are ring 1, 3 and 4 ring 2, odd
    // ones to the right. 3 items 100 apart give 0, 100, -100.
    const int ring = (i + 1) / 2;
    offsets.push_back((i % 2 == 1 ? ring : -ring) * step + shift);
  }
  return offsets;
}

void PlayerInfoAlertLayer::build() {
  const bool single = flag("isSingle");
  const bool self = flag("isSelf");
  // These must match the flags that addButtons tests. A button whose flag is absent here would not
  // appear on its own, as hasButtons would stay false.
  static constexpr const char* kButtonFlags[] = {"isNeedAddFriendBtn", "isNeedDelFriendBtn", "isNeedOnSeatBtn", "isNeedUnderSeatBtn",
                                                 "isNeedAddCardFriendBtn", "isNeedDelCardFriendBtn", "isNeedDisableChatBtn", "isNeedDisableChatingBtn"};
  // The player's own card has no action buttons, whatever flags are set.
  const bool hasButtons = !self && std::any_of(std::begin(kButtonFlags), std::end(kButtonFlags), [this](const char* f) { return flag(f); });
  // The conditional yields a temporary optional, which this reference keeps alive until build
  // returns. No list and an empty list both count as no equipment.
  const auto& equips = record_ ? record_->getEquipDataArr() : std::nullopt;
  const bool hasEquipment = equips && !equips->empty();
  const float height = heightFor(single, hasEquipment, hasButtons);

  if (flag("isNeedBlockLayer")) {
    std::optional<ConfigColor> colour;
    if (const pf::Table& c = pf::TableReader::field(params_, "blockColor"); c.is_object()) {
      colour = ConfigColor{pf::TableReader::fieldOr<std::uint8_t>(c, "r", 0), pf::TableReader::fieldOr<std::uint8_t>(c, "g", 0),
                           pf::TableReader::fieldOr<std::uint8_t>(c, "b", 0), pf::TableReader::fieldOr(c, "a", 178.5)};
      // Kept for show, which needs it after the block layer is built. The cast drops the fraction,
      // so a colour without "a" gives 178.
      blockOpacity_ = static_cast<std::uint8_t>(colour->a);
    }
    addBlockLayer(colour);
  }
  card_ = addCentredRootNode(pf::Size(kWidth, height));
  // Needs card_, since the listener is tied to that node and measures touches against it.
  holdTouchesOnCard();
  auto frame = AlertFrameNode::create(pf::Table{{"frameSize", {{"width", kWidth}, {"height", height}}}});
  card_->addChild(frame, 0);
  if (flag("isNeedCloseBtn")) {
    auto closeButton = ButtonHelper::createScaleButton(CompatDisplay::newSprite("#btn_close.png"), 1.06f);
    closeButton->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    closeButton->setPosition(kWidth - 42, height - 48);
    closeButton->setClickedListener([this](VKButton&, bool) { close(); });
    card_->addChild(closeButton, 10);
  }
  const int vip = record_ ? record_->getVipLevel() : 0;
  if (vip > 0 && !single) addVipBadge(vip, height);
  auto head = std::make_shared<NetImage>(std::nullopt, record_ ? std::optional<std::string>(record_->getDefaultIconImage()) : std::nullopt);
  // One point smaller than the clip on each side, 174 inside 176.
  head->setContentSize(pf::Size(kHeadSide - 2, kHeadSide - 2));
  head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  if (record_) head->setUrl(record_->getIconUrl());
  // The picture is clipped to a rounded square under the frame.
  const float half = kHeadSide / 2;
  // The stencil is centred on the clip's own origin, from -88 to 88, so the head, anchored at its
  // middle and left at position 0, fills it evenly.
  headClip_ = pf::ClippingNode::create(DisplayHelpers::newRoundRectNode(pf::Rect(-half, -half, kHeadSide, kHeadSide), kHeadCorner));
  headClip_->setPosition(120, height - 155);
  headClip_->addChild(head);
  card_->addChild(headClip_, 2);
  // Shares the clip's centre, so the two positions have to change together. The order 2, 3, 4 puts
  // the picture under the frame and the frame under the VIP badge.
  card_->addChild(CompatDisplay::newScale9Sprite("#public_head_frame_04.png", pf::Vec2(120, height - 155), pf::Size(kHeadSide, kHeadSide),
                                                 pf::Rect(20, 20, 20, 20)), 3);
  addRows(height);
  // Both are placed up from the card's bottom edge, unlike the rows. hasEquipment also guarantees
  // addItems a record with a list that is not empty.
  if (!single && hasEquipment) addItems(height, hasButtons);
  if (!single && hasButtons) addButtons();
}

void PlayerInfoAlertLayer::addVipBadge(int vip, float height) {
  vipBadge_ = CompatDisplay::newSprite("#vip_head_bg.png", pf::Vec2(65, height - 90));
  auto digits = RichLabel::create();
  digits->setString(vipDigitsMarkup(vip, 0.5f));
  digits->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  digits->setPosition(vipBadge_->getContentSize().width / 2, vipBadge_->getContentSize().height / 2);
  vipBadge_->addChild(digits);
  card_->addChild(vipBadge_, 4);
}

void PlayerInfoAlertLayer::holdTouchesOnCard() {
  auto listener = pf::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // The listener belongs to the card, so it holds a plain pointer; a shared one would make card
  // and listener keep each other alive. Touches outside the rectangle return false and stay
  // available to the block layer.
  listener->onTouchBegan = [card = card_.get()](const pf::Touch& touch) {
    const pf::Vec2 at = card->convertToNodeSpace(touch.getLocation());
    const pf::Size size = card->getContentSize();
    return pf::Rect(0, 0, size.width, size.height).containsPoint(at);
  };
  pf::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, card_.get());
}

pf::NodePtr PlayerInfoAlertLayer::addRow(const std::string& text, float fromTop, const std::string& value) {
  const float y = card_->getContentSize().height - fromTop;
  auto name = brownLabel(text);
  name->setAnchorPoint(pf::Vec2(0, 0.5f));
  name->setPosition(kLabelX, y);
  card_->addChild(name, 2);
  // Overwritten by each row, so a caller that wants this label must copy it before adding the next
  // one.
  goldName_ = name;
  auto valueLabel = label(value, 22, kWhite);
  // Four points of margin on each side of the text, but at least 34 wide: a 20-point text would
  // give 28 and gets 34, a 60-point text gets 68.
  const float width = std::max(valueLabel->getContentSize().width + 8, 34.0f);
  auto box = CompatDisplay::newScale9Sprite("#alert_public_font_bg1.png", std::nullopt, pf::Size(width, 30), pf::Rect(10, 10, 20, 10));
  box->setAnchorPoint(pf::Vec2(0, 0.5f));
  box->setPosition(kLabelX + kValueGap, y);
  valueLabel->setPosition(width / 2, 15);
  box->addChild(valueLabel);
  card_->addChild(box, 2);
  return box;
}

void PlayerInfoAlertLayer::addRows(float) {
  const bool single = flag("isSingle");
  const std::string nickname = record_ ? getNicknameLabelString(static_cast<int>(kNicknameWidth), record_->getNickname(), 22) : "";
  auto nicknameBox = addRow("昵    称", 80, nickname);
  // Relies on addRow making the value label the box's first child; anything added before it there
  // would break this cast.
  nicknameValue_ = std::static_pointer_cast<pf::Label>(nicknameBox->getChildren().front());
  const auto colour = record_ ? convertColor(record_->getVipNicknameColor()) : std::nullopt;
  if (colour) nicknameValue_->setTextColor(pf::Color4B(colour->r, colour->g, colour->b, 255));
  auto sexBack = CompatDisplay::newSprite("res/image/public/public_sex_bg.png");
  sexBack->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The box is anchored at its left edge, so the badge follows the nickname's length: a box 100
  // wide at x 301 puts it at 405.
  sexBack->setPosition(nicknameBox->getPositionX() + nicknameBox->getContentSize().width + 4, nicknameBox->getPositionY());
  auto mark = CompatDisplay::newSprite("#" + (record_ ? record_->getSexFlag() : std::string("public_sex_lady.png")));
  mark->setPosition(sexBack->getContentSize().width / 2, sexBack->getContentSize().height / 2);
  sexBack->addChild(mark);
  card_->addChild(sexBack, 2);

  auto levelBox = addRow("等    级", 118, std::to_string(record_ ? record_->getLevel() : 0));
  auto pin = CompatDisplay::newSprite("#profile_icon_diqu.png", pf::Vec2(kWidth / 2 + 90, levelBox->getPositionY()));
  card_->addChild(pin, 2);
  auto region = label(record_ ? record_->getArea() : "未知", 18, kRegionColor);
  region->setAnchorPoint(pf::Vec2(0, 0.5f));
  region->setPosition(kWidth / 2 + 106, levelBox->getPositionY());
  card_->addChild(region, 2);

  auto goldBox = addRow(single ? "金    豆" : "金    币", 156, std::to_string(record_ ? record_->getGold() : 0));
  // Copied now because the intimacy row below replaces goldName_.
  goldLabel_ = goldName_;
  // A single-player card ends here, so getIntimacyRow and getTitleRow stay null on it.
  if (single) return;
  intimacyRow_ = addRow("亲密度", 194, std::to_string(record_ ? record_->getIntimacy() : 0));
  const std::string arenaFrame = record_ ? record_->getArenaLevelTitleFrame() : "";
  const float y = card_->getContentSize().height;
  // The arena level takes the title's place only with the flag, a record and a frame name; if one
  // is missing, the title row is built instead.
  if (flag("isShowArenaLevel") && record_ && !arenaFrame.empty()) {
    auto name = brownLabel("竞技等级");
    name->setAnchorPoint(pf::Vec2(0, 0.5f));
    name->setPosition(kLabelX, y - 238);
    card_->addChild(name, 2);
    auto picture = CompatDisplay::newSprite("#" + arenaFrame, pf::Vec2(kLabelX + kValueGap + 40, y - 238));
    picture->setScale(0.5f);
    card_->addChild(picture, 2);
    // titleRow_ holds the row's value and not its name: the arena picture here, the title icon or
    // the "未装备" label below.
    titleRow_ = picture;
    return;
  }
  auto name = brownLabel("称    号");
  name->setAnchorPoint(pf::Vec2(0, 0.5f));
  name->setPosition(kLabelX, y - 245);
  card_->addChild(name, 2);
  // Only a title the title manager knows has an icon to show.
  const bool knownTitle = record_ && record_->getNewtitle() > 0 && gMgr().getTitleManager()->getTitleDataById(record_->getNewtitle());
  if (!knownTitle) {
    auto none = brownLabel("未装备");
    none->setAnchorPoint(pf::Vec2(0, 0.5f));
    none->setPosition(kLabelX + kValueGap, y - 245);
    card_->addChild(none, 2);
    titleRow_ = none;
  } else {
    auto icon = std::make_shared<TitleIconNode>();
    icon->setTitle(record_->getNewtitle());
    icon->setPosition(kLabelX + kValueGap + 50, y - 245);
    card_->addChild(icon, 2);
    titleRow_ = icon;
  }
}

void PlayerInfoAlertLayer::addItems(float, bool hasButtons) {
  const auto& equips = *record_->getEquipDataArr();
  const float step = BagItemCell::kSize * kItemScale - 5;
  const std::vector<float> offsets = itemOffsets(static_cast<int>(equips.size()), step);
  // The 60 points between the two values equal what heightFor takes off without buttons, so items
  // keep their distance from the top: 444 - 95 and 384 - 35 are both 349.
  const float bottom = hasButtons ? 95 : 35;
  for (std::size_t i = 0; i < equips.size(); ++i) {
    auto cell = BagItemCell::create(BagItemCell::Options{false, false, false});
    // An empty entry still gets a cell, with null data, so the count matches the offsets.
    cell->resetData(equips[i] ? equips[i]->getItemData() : nullptr);
    cell->setEnabled(false);
    cell->setScale(kItemScale);
    cell->setAnchorPoint(pf::Vec2(0.5f, 0));
    cell->setPosition(kWidth / 2 + offsets[i], bottom);
    card_->addChild(cell, 3);
    itemCells_.push_back(cell);
  }
}

VKButtonPtr PlayerInfoAlertLayer::addButton(int type, const std::string& title, float x,
                                            void (PlayerInfoAlertTarget::*action)(PlayerInfoAlertLayer&),
                                            const std::string& markup) {
  VKButtonPtr button = ButtonHelper::createButtonWithType(type, markup.empty() ? title : markup);
  if (!button) return nullptr;
  button->setAnchorPoint(pf::Vec2(0.5f, 0));
  button->setPosition(kWidth / 2 + x, 30);
  // The name stays the plain title even when the face shows markup; buttonTitled searches by it.
  button->setName(title);
  button->setClickedListener([this, action](VKButton&, bool) {
    // Hiding or the target's handler may release the card's other references, and both this and
    // the handler's argument must outlive the call.
    auto keep = shared_from_this();
    hide(false);
    // Without a target, or with one of another type, the cast gives null and the press only hides
    // the card.
    if (auto target = getTarget(); auto* handler = dynamic_cast<PlayerInfoAlertTarget*>(target.get())) (handler->*action)(*this);
  });
  card_->addChild(button, 5);
  buttons_.push_back(button);
  return button;
}

// Two flags of one slot show the first of the table's order.
void PlayerInfoAlertLayer::addButtons() {
  using T = PlayerInfoAlertTarget;
  // The three slots are fixed at x 107.5, 257.5 and 407.5; an unused one stays empty and the
  // others do not move up.
  if (flag("isNeedOnSeatBtn")) {
    addButton(kA3YellowButton, "请上桌", -kSlotStep, &T::playerInfoAlertClickedOnSeat);
  } else if (flag("isNeedUnderSeatBtn")) {
    addButton(kA3OrangeButton, "请下桌", -kSlotStep, &T::playerInfoAlertClickedUnderSeat);
  }
  if (flag("isNeedAddFriendBtn")) {
    addButton(kA3YellowButton, "加为好友", 0, &T::playerInfoAlertClickedAddFriend);
  } else if (flag("isNeedDelFriendBtn")) {
    addButton(kA3OrangeButton, "删除好友", 0, &T::playerInfoAlertClickedDelFriend);
  } else if (flag("isNeedAddCardFriendBtn")) {
    addButton(kA3YellowButton, "加为牌友", 0, &T::playerInfoAlertClickedAddCardFriend);
  } else if (flag("isNeedDelCardFriendBtn")) {
    addButton(kA3OrangeButton, "删除牌友", 0, &T::playerInfoAlertClickedDelCardFriend);
  }
  // Both flags lead to the same handler and differ only in the word shown; with both set, "禁言"
  // wins.
  const bool mute = flag("isNeedDisableChatBtn");
  if (mute || flag("isNeedDisableChatingBtn")) {
    const std::string word = mute ? "禁言" : "禁言中";
    const std::string markup = "<img src='#btn_y_icon_ly.png' scale=1.2 />" + word;
    if (auto button = addButton(kA3OrangeButton, word, kSlotStep, &T::playerInfoAlertClickedDisableChat, markup)) {
      button->setScale(0.72f);
    }
  }
}

VKButtonPtr PlayerInfoAlertLayer::buttonTitled(const std::string& title) const {
  for (const VKButtonPtr& button : buttons_) {
    if (button->getName() == title) return button;
  }
  return nullptr;
}

void PlayerInfoAlertLayer::setRootNodePosition(float x, float y) {
  // The anchor is set each time so that x and y mean the card's centre.
  card_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  card_->setPosition(x, y);
}

void PlayerInfoAlertLayer::setHeadCellRect(const pf::Rect& rect) {
  const pf::Size size = card_->getContentSize();
  const pf::Vec2 origin = cardOrigin(rect, size, pf::Director::getInstance().getVisibleSize());
  // cardOrigin gives the lower-left corner, so half the card's size is added to get the centre.
  setRootNodePosition(origin.x + size.width / 2, origin.y + size.height / 2);
}

// Example: a 515 × 380 card and a 100 × 100 head at (1000, 500) on a 1280 × 720 screen. The right
// side has 180 free and the left 1000, so x is 1000 - 515 = 485. Above are 120 and below 500, so y
// is 600 - 380 = 220, level with the head's top. Equal room picks right and downwards.
pf::Vec2 PlayerInfoAlertLayer::cardOrigin(const pf::Rect& head, const pf::Size& card, const pf::Size& screen) {
  const float x = head.origin.x, y = head.origin.y, w = head.size.width, h = head.size.height;
  pf::Vec2 origin;
  // Left or right of the head, whichever side has more room.
  if (screen.width - x - w < x) {
    // The card's right edge touches the head's left edge; max keeps x from going below 0 when the
    // card is wider than that space.
    origin.x = std::max(card.width, x) - card.width;
  } else {
    origin.x = std::min(screen.width - card.width, x + w);
  }
  // Upwards when there is less room below the head than above it.
  if (y < screen.height - y - h) {
    // Level with the head's bottom unless the top margin would be crossed: on that screen y is at
    // most 720 - 380 - 44 = 296, so a head at 300 gets 296.
    origin.y = std::min(screen.height - card.height - kTopMargin, y);
  } else {
    origin.y = std::max(card.height, y + h) - card.height;
  }
  return origin;
}

std::optional<std::int64_t> PlayerInfoAlertLayer::getUid() const {
  return record_ ? std::optional<std::int64_t>(record_->getUid()) : std::nullopt;
}

std::string PlayerInfoAlertLayer::getNickname() const { return record_ ? record_->getNickname() : std::string(); }

bool PlayerInfoAlertLayer::getIsRobot() const {
  // Read from the playerData parameter and not from record_, so a card given only a record answers
  // false.
  return pf::TableReader::fieldOr(pf::TableReader::field(params_, "playerData"), "isRobot", false);
}

void PlayerInfoAlertLayer::show(bool holdInput, float delay) {
  AlertLayerBase::show(holdInput, delay);
  // Comes after the base class's show, so the creator's alpha is the last one asked for. It is
  // skipped without a blockColor, and while the card is hiding, so the shade is not brought back.
  if (getBlockLayer() && blockOpacity_ && !getHiding()) getBlockLayer()->show(kShowTime, *blockOpacity_, delay);
}

void PlayerInfoAlertLayer::close(pf::Node*) {
  auto keep = shared_from_this();
  // A target of this type takes over: the card does not hide itself, so the handler has to do it.
  // keep holds the card alive if the handler lets go of it.
  if (auto target = getTarget(); auto* handler = dynamic_cast<PlayerInfoAlertCloseTarget*>(target.get())) {
    handler->playerInfoAlertClickedClose(*this);
    return;
  }
  hide(false);
}

void PlayerInfoAlertLayer::blockLayerDidClicked(BlockLayer&) {
  // Taps during the show or hide animation are ignored. The rest go through close, so the target
  // decides here too.
  if (getEnableOutside() && !getShowing() && !getHiding()) close();
}

}  // namespace mj
