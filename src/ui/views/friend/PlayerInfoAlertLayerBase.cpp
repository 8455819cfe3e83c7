/*
 * Builds a player card and rebuilds its contents from code-made nodes each time new data comes in.
 * A short table and a full record are both turned into one Fields value, and fill() stores it,
 * lays the card out again and then picks the friend button to show. The frame and root node last
 * as long as the card, while everything under content_ is thrown away at each layout, so node
 * pointers taken before a fill go stale. Bus messages are listened to between the end of the enter
 * transition and the start of the exit one; they refill the card or switch the button. Clicks go
 * through tellTarget(), which hides the card if its target can't handle them.
 */
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/MsgManager.h"
#include "ui/views/friend/PlayerInfoAlertTargets.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/bag/BagItemCell.h"
#include "ui/views/friend/FriendAtlas.h"
#include "ui/views/friend/VipDigits.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "ui/views/public/TitleIconNode.h"
#include "ui/views/friend/PlayerCardText.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

constexpr float kHeadLeft = 35;
// Works out to 35 + 176 + 20 = 231, so the value boxes, kValueGap further right, start at 312.
constexpr float kLabelX = kHeadLeft + PlayerInfoAlertLayerBase::kBlockHeight + 20;
constexpr float kValueGap = 81;
constexpr float kRowStep = 38;
constexpr float kButtonRowHeight = 64;
constexpr float kButtonRowGap = 12;
using PlayerCardText::kRegionColor;
using PlayerCardText::kWhite;
using PlayerCardText::label;

// A row name standing from its left end.
pf::LabelPtr brownLabel(const std::string& text) {
  // The qualified name is needed: a bare brownLabel here would find this function and call itself.
  auto node = PlayerCardText::brownLabel(text);
  node->setAnchorPoint(pf::Vec2(0, 0.5f));
  return node;
}

// Reads a field that may arrive as a string or as a number. Fractions are cut off rather than
// printed, so 12.7 gives "12" where to_string on the double would give "12.700000". A missing
// field, a null, a boolean or a nested value gives `absent`.
std::string text(const pf::Table& table, const char* key, const std::string& absent) {
  const pf::Table& value = pf::TableReader::field(table, key);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return std::to_string(static_cast<long long>(value.get<double>()));
  return absent;
}

}  // namespace

// build() runs first, so the card already shows its dashes when neither parameter is usable. When
// both are given, playerData wins and the short table is not read.
std::shared_ptr<PlayerInfoAlertLayerBase> PlayerInfoAlertLayerBase::create(const pf::Table& params) {
  auto card = LayerBase::create<PlayerInfoAlertLayerBase>();
  card->build(pf::TableReader::fieldOr(params, "isSingle", false));
  if (const pf::Table& record = pf::TableReader::field(params, "playerData"); record.is_object()) {
    card->resetData(std::make_shared<UserData>(record));
  } else if (const pf::Table& table = pf::TableReader::field(params, "table"); table.is_object()) {
    card->initWithTable(table);
  }
  return card;
}

void PlayerInfoAlertLayerBase::registerView() {
  AlertViewRegistry::registerView("PlayerInfoAlertLayerBase",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// With both rows the 190 is the bottom margin 32, the button row 64, the gap 12, the cell 54 and
// 28 left above. Dropping the buttons takes off 64 + 12 and gives 114; dropping the equipment
// takes off 54 + 12 and gives 124. layout() gets the lower part back by subtraction, so these sums
// must stay in step with the row constants.
float PlayerInfoAlertLayerBase::heightFor(bool equipmentRow, bool buttonRow) {
  // The part below the information block, by the rows it holds.
  const float lower = equipmentRow ? (buttonRow ? 190 : 114) : (buttonRow ? 124 : 64);
  return kTopBand + kBlockHeight + lower;
}

// The limit itself is not a robot: 999999 is one, 1000000 is not. Zero and negative ids count as
// robots too, unless one equals kSelfRobotId.
bool PlayerInfoAlertLayerBase::isRobotUid(std::int64_t uid) { return uid != kSelfRobotId && uid < 1000000; }

// An unknown uid gives false, the same answer as for another player, so a caller that needs to
// tell the two apart must test uid_ as well, as layout() does.
bool PlayerInfoAlertLayerBase::isOwnCard() const {
  if (!uid_) return false;
  if (*uid_ == kSelfRobotId) return true;
  const auto own = pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid);
  return own && *own == *uid_;
}

// Must run on a card already owned by a shared_ptr, because shared_from_this() is used to make the
// card the frame's target; that is why create() calls it after construction.
void PlayerInfoAlertLayerBase::build(bool single) {
  single_ = single;
  KitAtlas::addPlist("res/texture/jiesuan_num_yellow.plist");
  KitAtlas::addPlist("res/texture/bag.plist");
  KitAtlas::addPlist("res/texture/profile.plist");
  KitAtlas::addPlist("res/texture/vip.plist");
  KitAtlas::addPlist(kFriendPublicAtlas);
  setId(AlertId::kPlayerInfoAlertLayer);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  addBlockLayer();
  // The tallest size is just a start: the fill at the end of this method has neither a uid nor
  // equipment, so layout() shrinks the card from 434 to 308 before build() returns.
  const float height = heightFor(true, true);
  card_ = addCentredRootNode(pf::Size(kWidth, height));
  frame_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  card_->addChild(frame_, 0);
  // An empty fill leaves the card complete, with "-" in its rows and no friend buttons, so the
  // getters have labels to return before any data comes.
  fill(Fields{});
}

void PlayerInfoAlertLayerBase::initWithTable(const pf::Table& table) {
  Fields f;
  // Without a readable uid the card still shows the other values, but it gets no button row and
  // ignores detail messages.
  f.uid = pf::TableReader::fieldAs<std::int64_t>(table, "uid");
  f.nickname = text(table, "nickname", "-");
  f.iconUrl = text(table, "iconUrl", "");
  f.sex = pf::TableReader::fieldOr(table, "sex", 0);
  f.vipLevel = pf::TableReader::fieldOr(table, "vipLevel", 0);
  f.level = text(table, "level", "-");
  f.gold = text(table, "gold", "-");
  f.intimacy = text(table, "intimacy", "-");
  f.region = text(table, "city", "-");
  f.titleId = pf::TableReader::fieldOr(table, "titleId", 0);
  f.sexFlag = text(table, "sexFlag", "");
  f.nicknameColor = text(table, "vipNicknameColor", "");
  // A short table always shows the equipment row, empty until the record arrives.
  EquipDataList equips;
  if (const pf::Table& list = pf::TableReader::field(table, "equipDataArr"); list.is_array()) {
    for (const pf::Table& entry : list) {
      // An entry that yields no equipment is skipped, so the grid has no hole for it.
      if (auto equip = EquipData::create(entry)) equips.push_back(std::move(equip));
    }
  }
  f.equips = std::move(equips);
  fill(f);
}

// A null record leaves the card as it was. Otherwise every field is replaced, with nothing merged
// from the earlier short table.
void PlayerInfoAlertLayerBase::resetData(const std::shared_ptr<UserData>& record) {
  if (!record) return;
  Fields f;
  f.uid = record->getUid();
  f.nickname = record->getNickname();
  f.iconUrl = record->getIconUrl();
  f.sex = record->getSex();
  f.vipLevel = record->getVipLevel();
  f.level = std::to_string(record->getLevel());
  f.gold = std::to_string(record->getGold());
  f.intimacy = std::to_string(record->getIntimacy());
  f.region = record->getArea();
  f.titleId = record->getNewtitle();
  f.sexFlag = record->getSexFlag();
  f.nicknameColor = record->getVipNicknameColor();
  f.equips = record->getEquipDataArr();
  fill(f);
}

// The order matters: layout() reads uid_ to decide on the button row, and reloadFriendButton()
// needs the buttons that layout() has just made. A new pair starts with both buttons showing on
// the same spot.
void PlayerInfoAlertLayerBase::fill(const Fields& fields) {
  fields_ = fields;
  uid_ = fields.uid;
  nickname_ = fields.nickname;
  isRobot_ = uid_ && isRobotUid(*uid_);
  layout();
  reloadFriendButton();
}

// Rebuilds everything below the frame for the rows shown and resizes the frame to the new height.
void PlayerInfoAlertLayerBase::layout() {
  if (!card_) return;
  // isOwnCard() is false for an unknown uid, so has_value() is what keeps the buttons off a card
  // that has no player yet.
  const bool buttons = uid_.has_value() && !isOwnCard();
  const bool equipment = fields_.equips.has_value();
  const float height = heightFor(equipment, buttons);
  // Only the content node is replaced; the frame is a separate child of card_ and is resized
  // instead, which keeps its target.
  if (content_) content_->removeFromParent();
  content_ = std::make_shared<pf::Node>();
  card_->setContentSize(pf::Size(kWidth, height));
  card_->addChild(content_, 1);
  frame_->resetFrameSize(kWidth, height);
  // Height above the card's bottom at which the information block begins: 434 - 68 - 176 = 190
  // with both rows shown.
  const float lower = height - kTopBand - kBlockHeight;
  addInfoBlock(lower);
  // Cleared before the optional rows are added, so that a row left out this time reads as null
  // from its getter. Null buttons also make reloadFriendButton() return early instead of working
  // on detached ones.
  equipRow_ = grid_ = buttonRow_ = nullptr;
  addButton_ = delButton_ = nullptr;
  if (equipment) addEquipRow();
  // The row sits at 32 + 64 + 12 = 108 above a button row, or at 32 when there is none.
  if (equipment) equipRow_->setPositionY(buttons ? kBottomMargin + kButtonRowHeight + kButtonRowGap : kBottomMargin);
  if (buttons) addButtonRow();
}

// Places the rows downwards from the block's top. For bottom = 190 the top is 366 and the rows
// stand at 347, 309, 271 and 233; the title follows at 195, again 38 lower.
void PlayerInfoAlertLayerBase::addInfoBlock(float bottom) {
  const float top = bottom + kBlockHeight;
  const pf::Vec2 middle(kHeadLeft + kBlockHeight / 2, bottom + kBlockHeight / 2);
  const std::string fallback = getDefaultHeadImage(fields_.sex);
  auto head = std::make_shared<NetImage>(std::nullopt, std::optional<std::string>(fallback));
  head->setContentSize(pf::Size(kBlockHeight - 2, kBlockHeight - 2));
  head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head->setPosition(middle);
  // With no address the head keeps the default picture chosen by sex.
  if (!fields_.iconUrl.empty()) head->setUrl(fields_.iconUrl);
  content_->addChild(head, 2);
  content_->addChild(CompatDisplay::newScale9Sprite("#public_head_frame_04.png", middle, pf::Size(kBlockHeight, kBlockHeight),
                                                    pf::Rect(20, 20, 20, 20)), 3);
  // Reset here and not in layout(), so a refill with a VIP level of 0 or less leaves no pointer to
  // the removed badge.
  vipBadge_ = nullptr;
  if (fields_.vipLevel > 0) {
    vipBadge_ = CompatDisplay::newSprite("#vip_head_bg.png");
    vipBadge_->setScale(0.8f);
    vipBadge_->setAnchorPoint(pf::Vec2(0, 1));
    vipBadge_->setPosition(kHeadLeft - 20, top + 10);
    auto digits = RichLabel::create();
    digits->setString(vipDigitsMarkup(fields_.vipLevel, 0.4f));
    digits->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    digits->setPosition(vipBadge_->getContentSize().width / 2, vipBadge_->getContentSize().height / 2);
    vipBadge_->addChild(digits);
    content_->addChild(vipBadge_, 4);
  }
  pf::NodePtr nicknameBox, levelBox, unused;
  addLabelledRow("昵    称", top - 19, fields_.nickname, &nicknameValue_, &nicknameBox);
  // Must follow the row's creation, which sets nicknameValue_ to the new label. When the colour
  // text does not convert, the label stays white.
  if (const auto colour = convertColor(fields_.nicknameColor)) nicknameValue_->setTextColor(pf::Color4B(colour->r, colour->g, colour->b, 255));
  addSexMark(nicknameBox);
  addLabelledRow("等    级", top - 19 - kRowStep, fields_.level, &levelValue_, &levelBox);
  addRegion(levelBox);
  goldLabel_ = addLabelledRow(single_ ? "金    豆" : "金    币", top - 19 - 2 * kRowStep, fields_.gold, &goldValue_, &unused);
  addLabelledRow("亲密度", top - 19 - 3 * kRowStep, fields_.intimacy, &intimacyValue_, &unused);
  addTitle(bottom + 5);  // on the block's bottom edge, keeping the rows' step
}

// Both out pointers are written without a check, so callers pass valid ones even for a box they
// don't use. The boxes let the sex mark and the region be placed beside their rows.
pf::LabelPtr PlayerInfoAlertLayerBase::addLabelledRow(const std::string& name, float y, const std::string& value, pf::LabelPtr* valueOut,
                                              pf::NodePtr* boxOut) {
  auto nameLabel = brownLabel(name);
  nameLabel->setPosition(kLabelX, y);
  content_->addChild(nameLabel, 2);
  auto valueLabel = label(value, 22, kWhite);
  // The box follows its text with 6 points on each side but never gets narrower than 40: a text 60
  // wide gets a box of 72, one 20 wide gets 40.
  const float width = std::max(valueLabel->getContentSize().width + 12, 40.0f);
  auto box = CompatDisplay::newScale9Sprite("#alert_public_font_bg1.png", std::nullopt, pf::Size(width, 30), pf::Rect(10, 10, 20, 10));
  box->setAnchorPoint(pf::Vec2(0, 0.5f));
  box->setPosition(kLabelX + kValueGap, y);
  valueLabel->setPosition(width / 2, 15);
  box->addChild(valueLabel);
  content_->addChild(box, 2);
  *valueOut = valueLabel;
  *boxOut = box;
  return nameLabel;
}

void PlayerInfoAlertLayerBase::addSexMark(const pf::NodePtr& nicknameBox) {
  if (fields_.sexFlag.empty()) return;
  auto back = CompatDisplay::newSprite("res/image/public/public_sex_bg.png");
  back->setAnchorPoint(pf::Vec2(0, 0.5f));
  // Measured from the box's right end, so the mark moves along with a longer nickname.
  back->setPosition(nicknameBox->getPositionX() + nicknameBox->getContentSize().width + 4, nicknameBox->getPositionY());
  // A record names the frame bare, a leaderboard row with its "#" already.
  auto mark = CompatDisplay::newSprite(fields_.sexFlag.front() == '#' ? fields_.sexFlag : "#" + fields_.sexFlag);
  mark->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
  back->addChild(mark);
  content_->addChild(back, 2);
}

void PlayerInfoAlertLayerBase::addRegion(const pf::NodePtr& levelBox) {
  // Counted from the left end of the level box, not its right, so the pin stands at 312 + 55 = 367
  // whatever the level's width.
  const float x = levelBox->getPositionX() + 55;
  auto pin = CompatDisplay::newSprite("#profile_icon_diqu.png");
  pin->setAnchorPoint(pf::Vec2(0, 0.5f));
  pin->setPosition(x, levelBox->getPositionY());
  content_->addChild(pin, 2);
  regionValue_ = label(fields_.region, 18, kRegionColor);
  regionValue_->setAnchorPoint(pf::Vec2(0, 0.5f));
  regionValue_->setPosition(x + pin->getContentSize().width + 4, levelBox->getPositionY());
  content_->addChild(regionValue_, 2);
}

// titleNode_ holds either a plain label or an icon node, and valueOf() tells them apart by type.
// Changing the kind of node used for "no title" changes what valueOf("title") returns.
void PlayerInfoAlertLayerBase::addTitle(float y) {
  auto name = brownLabel("称    号");
  name->setPosition(kLabelX, y);
  content_->addChild(name, 2);
  if (fields_.titleId <= 0) {
    auto none = brownLabel("未装备");
    none->setPosition(kLabelX + kValueGap, y);
    titleNode_ = none;
  } else {
    auto icon = std::make_shared<TitleIconNode>();
    icon->setTitle(fields_.titleId);
    // The icon is placed 50 further right than the text that stands in for it.
    icon->setPosition(kLabelX + kValueGap + 50, y);
    titleNode_ = icon;
  }
  content_->addChild(titleNode_, 2);
}

// One bag cell per equipment, 54 wide with 12 between, the grid centred in the row.
void PlayerInfoAlertLayerBase::addEquipRow() {
  equipRow_ = std::make_shared<pf::Node>();
  equipRow_->setContentSize(pf::Size(kWidth, kCellSide));
  content_->addChild(equipRow_, 3);
  const EquipDataList& equips = *fields_.equips;
  if (equips.empty()) return;
  // Each cell is centred in its own step of 66, which leaves 6 points at both ends of the grid.
  // Three cells give a width of 198, a grid at (512 - 198) / 2 = 157 and centres at 33, 99 and
  // 165.
  const float width = kCellStep * static_cast<float>(equips.size());
  grid_ = std::make_shared<pf::Node>();
  grid_->setContentSize(pf::Size(width, kCellSide));
  grid_->setPosition((kWidth - width) / 2, 0);
  equipRow_->addChild(grid_);
  const float scale = 0.6f;
  for (std::size_t i = 0; i < equips.size(); ++i) {
    auto cell = BagItemCell::create(BagItemCell::Options{false, false, false});
    // A null entry still takes its place in the grid, as a cell reset with no item.
    cell->resetData(equips[i] ? equips[i]->getItemData() : nullptr);
    cell->setEnabled(false);
    cell->setScale(scale);
    cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    cell->setPosition(kCellStep * static_cast<float>(i) + kCellStep / 2, kCellSide / 2);
    grid_->addChild(cell);
  }
}

// Both buttons are put on the same spot in the middle of the row, so exactly one of them should be
// visible; reloadFriendButton() sees to that.
void PlayerInfoAlertLayerBase::addButtonRow() {
  buttonRow_ = std::make_shared<pf::Node>();
  buttonRow_->setContentSize(pf::Size(kWidth, kButtonRowHeight));
  buttonRow_->setPosition(0, kBottomMargin);
  content_->addChild(buttonRow_, 5);
  using T = PlayerInfoCardTarget;
  auto make = [this](int type, const char* title, void (T::*action)(PlayerInfoAlertLayerBase&)) {
    VKButtonPtr button = ButtonHelper::createButtonWithType(type, title);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(kWidth / 2, kButtonRowHeight / 2);
    button->setName(title);
    // The member pointer is captured by value because make() has returned long before a click
    // comes.
    button->setClickedListener([this, action](VKButton&, bool) { tellTarget(action); });
    buttonRow_->addChild(button);
    return button;
  };
  addButton_ = make(kA3YellowButton, "加为好友", &T::playerInfoAlertLayerClickedAddFriend);
  delButton_ = make(kA3OrangeButton, "删除好友", &T::playerInfoAlertLayerClickedDelFriend);
}

// Does nothing while the card has no buttons, so message handlers may call it for an own or empty
// card too. The answer comes from the friend manager at the time of the call, not from the message
// that caused it.
void PlayerInfoAlertLayerBase::reloadFriendButton() {
  if (!addButton_ || !delButton_ || !uid_) return;
  const bool isFriend = gMgr().getFriendManager()->getFriendDataByUid(*uid_) != nullptr;
  addButton_->setVisible(!isFriend);
  delButton_->setVisible(isFriend);
}

// Reads the text back from the labels rather than from fields_, so it reports what is on show. An
// unknown row name gives an empty string.
std::string PlayerInfoAlertLayerBase::valueOf(const std::string& row) const {
  const pf::LabelPtr* labels[] = {&levelValue_, &goldValue_, &intimacyValue_, &regionValue_};
  const char* names[] = {"level", "gold", "intimacy", "region"};
  for (int i = 0; i < 4; ++i) {
    if (row == names[i]) return *labels[i] ? (*labels[i])->getString() : std::string();
  }
  if (row == "title") {
    auto* none = dynamic_cast<pf::Label*>(titleNode_.get());
    return none ? none->getString() : std::string();
  }
  return {};
}

// Moves the card next to the head cell that was tapped. cardOrigin() gives the position as a
// corner; half the card's size is added because the anchor is set to the centre. The size is the
// current one, so the result depends on which rows are shown at that moment.
void PlayerInfoAlertLayerBase::setHeadCellRect(const pf::Rect& rect) {
  if (!card_) return;
  const pf::Size size = card_->getContentSize();
  const pf::Vec2 origin = PlayerInfoAlertLayer::cardOrigin(rect, size, pf::Director::getInstance().getVisibleSize());
  card_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  card_->setPosition(origin.x + size.width / 2, origin.y + size.height / 2);
}

// Expects the target to finish the action: when the target is a PlayerInfoCardTarget, the card
// does not hide itself, not even on close.
void PlayerInfoAlertLayerBase::tellTarget(void (PlayerInfoCardTarget::*action)(PlayerInfoAlertLayerBase&)) {
  // Holds the card until the method ends, as the handler or hide() may drop the last other
  // reference to it.
  auto keep = shared_from_this();
  if (auto target = getTarget(); auto* handler = dynamic_cast<PlayerInfoCardTarget*>(target.get())) {
    (handler->*action)(*this);
    return;
  }
  hide(false);
}

void PlayerInfoAlertLayerBase::close(pf::Node*) { tellTarget(&PlayerInfoCardTarget::playerInfoAlertLayerClickedClose); }

void PlayerInfoAlertLayerBase::frameNodeDidClickedClose(NodeBase&) { close(); }

void PlayerInfoAlertLayerBase::hide(bool) {
  AlertLayerBase::hide(false);
  removeFromParent();
}

void PlayerInfoAlertLayerBase::onDetail(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  // The uid_ test is more than a shortcut: without it, a card with no uid and a message with no
  // uid would compare as two equal empty optionals, and the card would take that data.
  if (!data.is_object() || !uid_) return;
  if (pf::TableReader::fieldAs<std::int64_t>(data, "uid") != uid_) return;
  resetData(std::make_shared<UserData>(data));
}

void PlayerInfoAlertLayerBase::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  if (!card_) return;
  // One handler serves both detail events; onDetail() compares uids, so an answer about another
  // player is dropped.
  auto detail = [this](const std::string&, const BusPayload& msg) { onDetail(msg); };
  regMsg(this, detail, EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL);
  regMsg(this, detail, EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL);
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    const pf::Table& data = pf::TableReader::field(msg.data, "data");
    // Here the shown player is matched with the message's "fromuid", while the delete message
    // below carries "uid".
    if (uid_ && pf::TableReader::fieldAs<std::int64_t>(data, "fromuid") == uid_) reloadFriendButton();
  }, "onPublishFriendDealApplyAdd");
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    const pf::Table& data = pf::TableReader::field(msg.data, "data");
    if (pf::TableReader::fieldOr(msg.data, "code", 0) == 200 && uid_ && pf::TableReader::fieldAs<std::int64_t>(data, "uid") == uid_) {
      reloadFriendButton();
    }
  }, "responseFriendDelete");
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    // A new list can change the state of any player, so there is no uid to compare. A missing code
    // reads as 0 and is ignored.
    if (pf::TableReader::fieldOr(msg.data, "code", 0) == 200) reloadFriendButton();
  }, "responseFriendList");
}

// The handlers capture a bare `this`, so they are taken off the bus before the card starts to
// leave.
void PlayerInfoAlertLayerBase::onExitTransitionStart() {
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
