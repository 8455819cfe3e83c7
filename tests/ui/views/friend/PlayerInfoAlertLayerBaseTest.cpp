/*
 * Feeds hand-made player records to the player card and reads back its height, rows and buttons.
 * The records take two paths: straight into a bare card through resetData, or through the alert
 * root layer as a leaderboard row opens the card, with bus messages bringing the detail or a
 * friend change later. The fixture stores the own uid before a card exists, because the card's
 * layout differs between the own player and another one. Tests that go through the alert root call
 * settle() after opening or closing, before they look at the result.
 */
#include "ui/views/friend/PlayerInfoAlertLayerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/rank/RankPlayerData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/friend/FriendViews.h"
#include "ui/views/rank/RankArt.h"
#include "ui/views/rank/RankPageParts.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"

namespace mj {
namespace {

// Also below 1000000, which is why the own card's cases expect the robot flag to be set. It must
// differ from the 41000xx uids that stand for other players.
constexpr int kOwnUid = 78;

// A leaderboard row's short table, as the row makes it: no gold, intimacy, title or equipment.
pf::Table rowTable(std::int64_t uid) {
  auto row = RankPlayerData::create({{"uid", uid}, {"nickname", "榜上有名"}, {"sex", 1}, {"vipLevel", 3}, {"lv", 21}, {"city", "成都"}});
  pf::Table table = row->getPlayerInfoAlertLayerTable();
  table["vipNicknameColor"] = "0xff3300";
  return table;
}

// The long form of a player, as a detail response carries it. With items at 0 the "equips" key is
// left out altogether instead of holding an empty array, and vip 0 gives a record whose badge is
// hidden.
pf::Table record(std::int64_t uid, int items, int vip = 2) {
  pf::Table fields{{"uid", uid}, {"nickname", "榜上有名"}, {"vipLevel", vip}, {"lv", 21}, {"gold", 8800},
                   {"intimacy", 6}, {"sex", 1}, {"city", "成都"}, {"newtitle", 0}};
  if (items > 0) {
    pf::Table equips = pf::Table::array();
    // Part ids count from 1 and item ids from 3001, so two items are part 1 with 3001 and part 2
    // with 3002.
    for (int i = 0; i < items; ++i) equips.push_back({{"partId", i + 1}, {"item", {{"id", 3001 + i}, {"count", 1}}}});
    fields["equips"] = equips;
  }
  return fields;
}

class PlayerInfoAlertLayerBaseTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    VKData()[kUid] = kOwnUid;
    enterStore();
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  static float height(const PlayerInfoAlertLayerBase& card) { return card.getRootNode()->getContentSize().height; }
  // Opens the card as a leaderboard row does, over the board, whose atlas is loaded.
  std::shared_ptr<PlayerInfoAlertLayerBase> openFromRow(std::int64_t uid) {
    RankArt::load();
    // The cast gives null when the name opened some other kind of view, so callers assert on the
    // result before they use it.
    auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayerBase>(
        alerts().openView("PlayerInfoAlertLayerBase", {std::nullopt, pf::Table{{"uid", uid}, {"table", rowTable(uid)}}, nullptr}, true));
    settle();
    return card;
  }
};

// Equipment adds 66 to another player's card (368 to 434) but 50 to the own one (308 to 358), so
// the two layouts need their own rows in the table. The robot flag is set for uids below 1000000,
// with -1000 as the exception.
TEST_F(PlayerInfoAlertLayerBaseTest, TheHeightFollowsTheRowsShownAndTheRobotFlagTheUid) {
  struct Case {
    const char* what;
    std::int64_t uid;
    int items;
    float height;
    bool robot;
  };
  // The uid -1000 is laid out like the own card, 308 high and without buttons, yet is not a robot;
  // -5 is laid out like another player and is one.
  const Case cases[] = {
      {"another player with equipment", 4100040, 2, 434, false},
      {"another player without equipment", 4100040, 0, 368, false},
      {"the own card with equipment", kOwnUid, 1, 358, true},
      {"the own card without equipment", kOwnUid, 0, 308, true},
      {"the own single-play seat", -1000, 0, 308, false},
      {"just below the first real uid", 999999, 0, 368, true},
      {"another negative uid", -5, 0, 368, true},
      {"the first real uid", 1000000, 0, 368, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto card = PlayerInfoAlertLayerBase::create();
    // The card is never pushed to the alert root here: its height is final as soon as resetData
    // returns, so no settle() is needed.
    card->resetData(std::make_shared<UserData>(record(c.uid, c.items)));
    EXPECT_EQ(height(*card), c.height);
    EXPECT_EQ(card->getIsRobot(), c.robot);
    // 434 and 368 are the heights of another player's card, so this line says that the button row
    // exists for others and is missing on the own card.
    EXPECT_EQ(card->getButtonRow() != nullptr, c.height == 434 || c.height == 368);
    ASSERT_NE(card->getGoldLabel(), nullptr);
    EXPECT_EQ(card->getGoldLabel()->getString(), "金    币") << "the gold row's own name label";
  }
  auto card = PlayerInfoAlertLayerBase::create();
  card->resetData(nullptr);
  EXPECT_EQ(card->getUid(), std::nullopt) << "an absent record changes nothing";
}

TEST_F(PlayerInfoAlertLayerBaseTest, ARowFillsWithDashesUntilTheDetailOfItsPlayerArrives) {
  auto card = openFromRow(4100041);
  ASSERT_NE(card, nullptr) << "the name opens the real card";
  // The row's table says nothing about equipment, yet the card takes the height that includes the
  // equipment row; the grid itself stays null until a detail brings items.
  EXPECT_EQ(height(*card), 434);
  EXPECT_EQ(card->valueOf("gold"), "-");
  EXPECT_EQ(card->valueOf("intimacy"), "-");
  EXPECT_EQ(card->valueOf("title"), "未装备");
  EXPECT_EQ(card->valueOf("level"), "21");
  EXPECT_EQ(card->getGrid(), nullptr) << "an empty equipment row";
  EXPECT_NE(card->getVipBadge(), nullptr);
  // The row's "0xff3300" read as bytes: ff is 255, 33 is 51 and 00 is 0, with full opacity added.
  EXPECT_EQ(card->getNicknameValue()->getTextColor(), pf::Color4B(255, 51, 0, 255));
  testsupport::screenshot("player_card_from_row");

  // The response succeeded but carries uid 4100099 while the card shows 4100041. The card has to
  // compare uids, since the bus delivers details asked for by others too.
  sendMsg(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL, BusPayload(pf::Table{{"code", 200}, {"data", record(4100099, 3)}}));
  EXPECT_EQ(card->valueOf("gold"), "-") << "another player's detail leaves the card";
  // The matching detail arrives under the rank match event this time; the card listens to both
  // events and treats them alike.
  sendMsg(EVENT_RESPONSE_RANKMATCH_GET_PLAYER_DETAIL, BusPayload(pf::Table{{"code", 200}, {"data", record(4100041, 0, 0)}}));
  EXPECT_EQ(height(*card), 368) << "the detail without equipment drops the row";
  EXPECT_EQ(card->valueOf("gold"), "8800");
  EXPECT_EQ(card->getVipBadge(), nullptr) << "VIP 0 hides the badge";
  testsupport::screenshot("player_card_after_detail");  // item icons are network pictures: shot without items
  sendMsg(EVENT_RESPONSE_RANK_GET_PLAYER_DETAIL, BusPayload(pf::Table{{"code", 200}, {"data", record(4100041, 3)}}));
  ASSERT_NE(card->getGrid(), nullptr);
  // Three items at 66 points each make 198, and centring that in the card's 512 puts the grid's
  // left edge at 157.
  EXPECT_EQ(card->getGrid()->getContentSize().width, 198);
  EXPECT_FLOAT_EQ(card->getGrid()->getPositionX(), (512 - 198) / 2.0f);
  EXPECT_EQ(card->getGrid()->getChildren().size(), 3u);
}

// A row keeps the detail record once it arrived; the card opened from the row again shows that
// record whole, the worn equipment and the intimacy included.
TEST_F(PlayerInfoAlertLayerBaseTest, ARowThatHoldsTheDetailOpensTheCardWithItsEquipment) {
  RankArt::load();
  auto row = RankPlayerData::create({{"uid", 4100042}, {"nickname", "榜上有名"}, {"sex", 1}, {"lv", 21}});
  // Without this held record the row could offer just its short table, and the card would open
  // with dashes and no grid.
  row->setUserData(std::make_shared<UserData>(record(4100042, 3)));
  ASSERT_TRUE(RankPageParts::showPlayerCard(*row));
  settle();
  // The newest alert stands at the back of the array, so this is the card that showPlayerCard has
  // just opened.
  auto card = std::dynamic_pointer_cast<PlayerInfoAlertLayerBase>(alerts().getAlertArr().back());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getUid(), 4100042);
  EXPECT_EQ(height(*card), 434);
  ASSERT_NE(card->getGrid(), nullptr) << "the held record's equipment";
  EXPECT_EQ(card->getGrid()->getChildren().size(), 3u);
  EXPECT_EQ(card->valueOf("intimacy"), "6");
  EXPECT_EQ(card->valueOf("gold"), "8800");
}

TEST_F(PlayerInfoAlertLayerBaseTest, TheFriendButtonFollowsTheFriendListAndASuccessfulDeletion) {
  auto friends = gMgr().getFriendManager();
  // The list has to be filled before the card opens: the delete button is expected right after
  // opening, with no message in between.
  friends->setFriendDataList({FriendData::create({{"uid", 4100042}, {"nickname", "榜上有名"}})});
  auto card = openFromRow(4100042);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->getDelButton()->isVisible());
  EXPECT_FALSE(card->getAddButton()->isVisible());
  // Calls the listener directly instead of tapping. The click opens a confirmation and deletes
  // nothing yet, so the card keeps its delete button for the steps below.
  card->getDelButton()->getClickedListener()(*card->getDelButton(), false);
  settle();
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kConfirmDeleteFriend), nullptr) << "the controller asks first";

  // The friend is already gone from the manager when the failed response arrives, and the button
  // still stays. The switch therefore hangs on a response with code 200, not on the list alone.
  friends->delFriendDataByUid(4100042);
  sendMsg("responseFriendDelete", BusPayload(pf::Table{{"code", 500}, {"data", {{"uid", 4100042}}}}));
  EXPECT_TRUE(card->getDelButton()->isVisible()) << "a failed deletion keeps the button";
  sendMsg("responseFriendDelete", BusPayload(pf::Table{{"code", 200}, {"data", {{"uid", 4100042}}}}));
  EXPECT_TRUE(card->getAddButton()->isVisible());
  EXPECT_FALSE(card->getDelButton()->isVisible());

  friends->addFriendData(FriendData::create({{"uid", 4100042}}));
  // This message names the player in "fromuid" instead of "uid" and has no code. The friend is
  // added to the manager first, so list and message agree when the card handles it.
  sendMsg("onPublishFriendDealApplyAdd", BusPayload(pf::Table{{"data", {{"fromuid", 4100042}}}}));
  EXPECT_TRUE(card->getDelButton()->isVisible()) << "an accepted application switches it back";

  // True means the card consumed the key. The layer is looked up after settle(), once the close
  // has run its course.
  EXPECT_TRUE(card->backKeyOnClicked());
  settle();
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPlayerInfoAlertLayer), nullptr) << "the controller's close hides it";
}

}  // namespace
}  // namespace mj
