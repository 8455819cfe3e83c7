/*
 * Builds player cards from a table of flags and a user record, and checks which rows and buttons
 * the flags produce, where the card and its items stand, and what a click does. A recording target
 * takes the place of the table view that would receive the card's requests, while the last test
 * uses the real friends window as host. Cards that are clicked or closed are first pushed to the
 * alert root layer, then given their target; settle() lets opening and hiding finish before the
 * layers are looked up. Cards checked for layout alone are just created and read.
 */
#include "ui/views/friend/PlayerInfoAlertLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/FriendViews.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

// The nickname is long on purpose to fill its row, and "equips" is present only when there are
// items, so zero items means an absent key and not an empty array.
pf::Table player(int uid, int items, int vip = 2) {
  pf::Table equips = pf::Table::array();
  for (int i = 0; i < items; ++i) equips.push_back({{"partId", i + 1}, {"item", {{"id", 3001 + i}, {"count", 1}}}});
  pf::Table fields{{"uid", uid}, {"nickname", "一位很长很长的昵称玩家"}, {"vipLevel", vip}, {"lv", 12}, {"gold", 8800},
                   {"intimacy", 6}, {"sex", 1}, {"city", "成都"}};
  if (items > 0) fields["equips"] = equips;
  return fields;
}

// The target a table or the friends window would be: it records what the card asked for.
class RecordingTarget : public PlayerInfoAlertTarget {
 public:
  // Each request is stored as a word and the uid, for example "add:4100032", so one comparison
  // covers which action ran, for whom and how often.
  void playerInfoAlertClickedAddFriend(PlayerInfoAlertLayer& card) override { asked.push_back("add:" + std::to_string(shown(card))); }
  void playerInfoAlertClickedDisableChat(PlayerInfoAlertLayer& card) override { asked.push_back("mute:" + std::to_string(shown(card))); }
  // Reads the uid from the card inside the callback, at a time when the card is already hiding.
  // Its player data must therefore still be there while the action runs.
  static int shown(PlayerInfoAlertLayer& card) { return card.getPlayerData()->getUid(); }
  std::vector<std::string> asked;
};

class PlayerInfoAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The cards below show other uids than this one; the case of the own card is made by the
    // isSelf flag, not by a matching uid.
    VKData()[kUid] = 78;
    enterStore();
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
};

// The heights add up from parts: 380 with a button row, 60 less without one (320), 64 more with
// equipment (444), and another 40 less in single play (280), where the intimacy and title rows are
// missing too.
TEST_F(PlayerInfoAlertLayerTest, TheHeightAndTheButtonsFollowTheFlagsTheTableAndTheEquipment) {
  struct Case {
    const char* what;
    pf::Table params;
    int items;
    float height;
    std::vector<std::string> buttons;
    bool badge, intimacy, title;
    const char* goldLabel;
  };
  // Flags do not stack freely. The two friend flags share one slot, so the add button wins when
  // both are set; isSelf and isSingle suppress the button even though its flag is set.
  const Case cases[] = {
      {"a stranger online", {{"isNeedAddFriendBtn", true}}, 0, 380, {"加为好友"}, true, true, true, "金    币"},
      {"a friend", {{"isNeedDelFriendBtn", true}}, 0, 380, {"删除好友"}, true, true, true, "金    币"},
      {"the own card", {{"isNeedAddFriendBtn", true}, {"isSelf", true}}, 0, 320, {}, true, true, true, "金    币"},
      {"two items", {{"isNeedAddFriendBtn", true}}, 2, 444, {"加为好友"}, true, true, true, "金    币"},
      {"single play with a friend flag", {{"isNeedAddFriendBtn", true}, {"isSingle", true}}, 0, 280, {}, false, false, false, "金    豆"},
      {"both friend flags: the first wins", {{"isNeedAddFriendBtn", true}, {"isNeedDelFriendBtn", true}}, 0, 380, {"加为好友"}, true, true, true, "金    币"},
      {"all three slots", {{"isNeedOnSeatBtn", true}, {"isNeedDelCardFriendBtn", true}, {"isNeedDisableChatingBtn", true}}, 0, 380,
       {"请上桌", "删除牌友", "禁言中"}, true, true, true, "金    币"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto card = PlayerInfoAlertLayer::create(c.params, std::make_shared<UserData>(player(4100031, c.items)));
    EXPECT_EQ(card->getRootNode()->getContentSize().height, c.height);
    EXPECT_EQ(card->getRootNode()->getContentSize().width, 515);
    std::vector<std::string> titles;
    // Names are collected in the order the card holds them, so the comparison also fixes the order
    // of the slots: seat, friend, mute.
    for (const VKButtonPtr& button : card->getButtons()) titles.push_back(button->getName());
    EXPECT_EQ(titles, c.buttons);
    EXPECT_EQ(card->getVipBadge() != nullptr, c.badge);
    EXPECT_EQ(card->getIntimacyRow() != nullptr, c.intimacy);
    EXPECT_EQ(card->getTitleRow() != nullptr, c.title);
    EXPECT_EQ(card->getGoldLabel()->getString(), c.goldLabel);
    // Comparing with a std::string compares the characters; two plain pointers would compare
    // addresses. The bean label marks the single-play case, which shows no item cells.
    EXPECT_EQ(card->getItemCells().size(), c.goldLabel == std::string("金    豆") ? 0u : static_cast<std::size_t>(c.items));
  }
  // The mute buttons' faces are the icon followed by the word, as one rich text.
  for (const char* flagName : {"isNeedDisableChatBtn", "isNeedDisableChatingBtn"}) {
    auto card = PlayerInfoAlertLayer::create({{flagName, true}}, std::make_shared<UserData>(player(4100031, 0)));
    ASSERT_EQ(card->getButtons().size(), 1u) << flagName;
    const VKButtonPtr& mute = card->getButtons().front();
    // The cast is null when the button carries a plain label, so the assert fails before the text
    // is read.
    const auto rich = std::dynamic_pointer_cast<RichLabel>(mute->getLabel());
    ASSERT_NE(rich, nullptr) << flagName;
    // getString returns the markup as written, image tag included, and the button's name follows
    // it without a space.
    EXPECT_EQ(rich->getString(), "<img src='#btn_y_icon_ly.png' scale=1.2 />" + mute->getName()) << flagName;
    EXPECT_FLOAT_EQ(mute->getScale(), 0.72f);
  }
}

// An odd count starts at the middle and goes right, then left: 0, 65, -65. An even count has no
// item in the middle, so the first pair stands half a step out, left one first, at -32.5 and 32.5,
// and the next pair a full step further, at -97.5 and 97.5.
TEST_F(PlayerInfoAlertLayerTest, ItemsStandAtTheMiddleThenRightThenLeftAndAnEvenRowStaysCentred) {
  EXPECT_EQ(PlayerInfoAlertLayer::itemOffsets(1, 65), (std::vector<float>{0}));
  EXPECT_EQ(PlayerInfoAlertLayer::itemOffsets(2, 65), (std::vector<float>{-32.5f, 32.5f}));
  EXPECT_EQ(PlayerInfoAlertLayer::itemOffsets(3, 65), (std::vector<float>{0, 65, -65}));
  EXPECT_EQ(PlayerInfoAlertLayer::itemOffsets(4, 65), (std::vector<float>{-32.5f, 32.5f, -97.5f, 97.5f}));
  auto card = PlayerInfoAlertLayer::create({{"isNeedAddFriendBtn", true}}, std::make_shared<UserData>(player(4100031, 2)));
  ASSERT_EQ(card->getItemCells().size(), 2u);
  // The card's middle is 515 / 2 = 257.5, so the two cells stand at 225 and 290.
  EXPECT_FLOAT_EQ(card->getItemCells()[0]->getPositionX(), 515 / 2.0f - 32.5f);
  EXPECT_FLOAT_EQ(card->getItemCells()[1]->getPositionX(), 515 / 2.0f + 32.5f);
  EXPECT_FLOAT_EQ(card->getItemCells()[0]->getPositionY(), 95) << "above the button row";
}

TEST_F(PlayerInfoAlertLayerTest, AButtonHidesTheCardBeforeItsActionAndTheBackKeyHidesItWithoutACloseTarget) {
  auto target = std::make_shared<RecordingTarget>();
  auto card = PlayerInfoAlertLayer::create({{"isNeedAddFriendBtn", true}, {"isNeedDisableChatBtn", true}, {"isNeedBlockLayer", true},
                                            {"isOutsideBack", true}, {"isNeedCloseBtn", true}},
                                           std::make_shared<UserData>(player(4100032, 0)));
  alerts().pushAlertLayer(card);
  card->setTarget(target);
  // The head covers x from 60 to 160. That leaves 60 points on its left, far too few for a card
  // 515 wide, so the card has to go to the right.
  card->setHeadCellRect(pf::Rect(60, 250, 100, 100));
  settle();
  testsupport::screenshot("player_card_beside_head");
  // The root's position is its middle; taking off half the width gives the left edge, which must
  // not reach back over the head's right edge at 160.
  EXPECT_GE(card->getRootNode()->getPositionX() - 515 / 2.0f, 160) << "right of the head, where there is more room";
  card->buttonTitled("加为好友")->getClickedListener()(*card->buttonTitled("加为好友"), false);
  // The request is recorded within the listener call, before any frame runs. Hiding has begun by
  // then, but the layer leaves the alert root only by the time settle() returns.
  EXPECT_EQ(target->asked, (std::vector<std::string>{"add:4100032"}));
  EXPECT_TRUE(card->getHiding()) << "hidden before the action ran";
  settle();
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPlayerInfoAlertLayer), nullptr);

  // This card has neither the outside-back nor the close-button flag, and its target offers no
  // close operation, so the back key has to hide it by the card's own means.
  auto second = PlayerInfoAlertLayer::create({{"isNeedBlockLayer", true}}, std::make_shared<UserData>(player(4100033, 0)));
  alerts().pushAlertLayer(second);
  second->setTarget(target);
  settle();
  EXPECT_TRUE(second->backKeyOnClicked());
  settle();
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPlayerInfoAlertLayer), nullptr) << "no close operation: the card hides";
}

TEST_F(PlayerInfoAlertLayerTest, TheFriendsWindowHostsTheCardWithTheDeleteButtonAndItsDeletionAsksFirst) {
  auto friends = gMgr().getFriendManager();
  // One friend gives exactly one cell in the window's table, which the assert below relies on
  // before touching cells[0].
  friends->setFriendDataList({FriendData::create({{"uid", 4100034}, {"nickname", "老友"}, {"online", true}, {"intimacy", 9}})});
  auto layer = std::dynamic_pointer_cast<FriendLayer>(
      alerts().openView("FriendLayer", {AlertId::kFriendLayer, pf::Table::object(), nullptr}, true));
  settle();
  auto cells = layer->getFriendTableView()->getTableView()->getCellsInUse();
  ASSERT_EQ(cells.size(), 1u);
  layer->getFriendTableView()->touchCell(*cells[0]);
  settle();
  // The window hands out its card under a more general type. The cast proves that the real card
  // was built and gives access to its buttons.
  auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayer>(layer->getPlayerInfoAlertLayer());
  ASSERT_NE(card, nullptr) << "the real card, not a stand-in";
  EXPECT_NE(card->buttonTitled("删除好友"), nullptr);
  EXPECT_EQ(card->getBlockLayer(), nullptr) << "no dimming of its own in the window";
  EXPECT_GT(card->getRootNode()->getPositionX(), FriendLayer::kPanelWidth) << "right of the panel";
  testsupport::screenshot("friend_window_player_card");
  card->buttonTitled("删除好友")->getClickedListener()(*card->buttonTitled("删除好友"), false);
  settle();
  // The window must let go of its card once the card hides; the next touched cell would otherwise
  // meet the old one.
  EXPECT_EQ(layer->getPlayerInfoAlertLayer(), nullptr);
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kConfirmDeleteFriend), nullptr) << "the deletion asks first";
}

}  // namespace
}  // namespace mj
