// The player card of a seat at an online table, on a running client against the loopback game
// server: a touch on a seat's head opens it beside the head with the button the friend list calls
// for, and its buttons reach the table's controller, which sends the application or asks before
// deleting. The arena's standings open the same card, dimmed and centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/arena/ArenaMemberData.h"
#include "services/models/friend/FriendManager.h"
#include "support/hall/LoopbackFriends.h"
#include "support/Screenshot.h"
#include "ui/controllers/ArenaTableFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/table/GameManagerPlayerLayer.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"

namespace mj::fixture {
namespace {

// Seats the own player with three robots and gives them fixed roles: opponents[0] stays a stranger
// and opponents[1] is a friend, on the server and in the client's list alike. The tests tell the
// seats apart by these indexes.
class TablePlayerCardTest : public ArenaTableFixture {
 protected:
  void SetUp() override {
    ArenaTableFixture::SetUp();
    // Set before the match is joined, because the application test later looks for the robot flag
    // in the statistics.
    script->setRobotsFlagged(true);
    friends = std::make_unique<testsupport::LoopbackFriends>(*server);
    friends->addPlayer({{"uid", kOwn}, {"nickname", "自己"}, {"status", 0}});
    ASSERT_NO_FATAL_FAILURE(sitAtOwnTable());
    // The own table's three opponents are the match script's robots.
    for (const auto& player : gMgr().getSeatManager()->getSeatData()->getPlayerDataArr()) {
      if (player->getUid() == kOwn) continue;
      friends->addPlayer({{"uid", player->getUid()}, {"nickname", player->getNickname()}, {"status", 0}});
      opponents.push_back(player->getUid());
    }
    // The tests index this list directly, so a table with fewer opponents has to stop here.
    ASSERT_EQ(opponents.size(), 3u);
    friends->befriend(kOwn, opponents[1]);
    // An ok result does not yet mean that the list has arrived, so the next line runs frames until
    // the client itself knows the friend.
    ASSERT_TRUE(gMgr().getFriendManager()->requestFriendList().ok);
    ASSERT_TRUE(framesUntil([this] { return gMgr().getFriendManager()->isFriend(opponents[1]); }));
  }
  void TearDown() override {
    // The friend service is built on the server, so it goes before the base fixture takes the
    // server down.
    friends.reset();
    ArenaTableFixture::TearDown();
  }
  // The head of the seat where that player sits.
  static std::shared_ptr<GameHeadNode> headOf(int uid) {
    // Walks the seat directions of the player layer. Heads without data are passed over, and an
    // unknown uid gives null.
    auto& players = *root().getUiLayer()->getPlayerLayer();
    for (int direction : players.getDirectionList()) {
      auto head = players.getHeadNode(direction);
      if (head->getData() && head->getData()->getUid() == uid) return head;
    }
    return nullptr;
  }
  static std::shared_ptr<SeatPlayerInfoAlertLayer> openCard() {
    const auto& open = table()->getAlertRootLayer()->getAlertArr();
    // Null when no dialog, more than one dialog or a dialog of another class is open. A test can
    // thus use it both to get the card and to show that it is gone.
    return open.size() == 1 ? std::dynamic_pointer_cast<SeatPlayerInfoAlertLayer>(open.front()) : nullptr;
  }
  // Touches the player's head and waits for the card.
  std::shared_ptr<SeatPlayerInfoAlertLayer> touchHead(int uid) {
    auto head = headOf(uid);
    EXPECT_NE(head, nullptr) << uid;
    // An EXPECT does not leave the function, and an ASSERT cannot be used where a value is
    // returned, so the null head is turned away by hand before the tap.
    if (!head) return nullptr;
    testsupport::tap(*head);
    frames(0.3);
    return openCard();
  }
  // Gives the button names in the card's order, so comparing the list checks number, order and
  // wording at once.
  static std::vector<std::string> buttonTitles(const PlayerInfoAlertLayer& card) {
    std::vector<std::string> titles;
    for (const VKButtonPtr& button : card.getButtons()) titles.push_back(button->getName());
    return titles;
  }

  std::unique_ptr<testsupport::LoopbackFriends> friends;
  // The uids in the order of the seat data, without the own one.
  std::vector<int> opponents;
};

// Each case opens a card, touches it, then touches beside it. The stack must be empty again at the
// end, since openCard accepts a single open dialog.
TEST_F(TablePlayerCardTest, AHeadOpensTheCardWithTheButtonTheFriendListCallsForAndATouchOutsideClosesIt) {
  struct Case {
    const char* what;
    int uid;
    // The card is 380 high with a button and 320 without one.
    float height;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {"a stranger", opponents[0], 380, {"加为好友"}},
      {"a friend", opponents[1], 380, {"删除好友"}},
      {"the own card", kOwn, 320, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto card = touchHead(c.uid);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUid(), c.uid);
    EXPECT_EQ(card->getRootNode()->getContentSize().height, c.height);
    EXPECT_EQ(buttonTitles(*card), c.buttons);
    EXPECT_EQ(card->getGoldLabel()->getString(), "金    币");
    EXPECT_EQ(card->getBlockLayer()->getColorLayer()->getOpacity(), 0) << "the table stays in full view";
    if (c.uid == opponents[0]) testsupport::screenshot("table_card_beside_head");
    // A touch on the card keeps it; one on the clear block layer beside it closes it.
    testsupport::tap(*card->getRootNode());
    frames(0.3);
    // Compares pointers: the same card must still be open, not a new one.
    EXPECT_EQ(openCard(), card);
    const pf::Rect box = card->getRootNode()->getBoundingBox();
    // Touches 40 to the left of the card if it starts beyond x = 100, otherwise 40 to its right. A
    // card at x = 60 that is 400 wide is touched at 500, where the left side would leave too
    // little room.
    const float outsideX = box.origin.x > 100 ? box.origin.x - 40 : box.origin.x + box.size.width + 40;
    testsupport::tapAt(pf::Vec2(outsideX, box.origin.y + box.size.height / 2));
    frames(0.3);
    EXPECT_TRUE(table()->getAlertRootLayer()->getAlertArr().empty());
  }
}

// Follows both buttons from the card to the server: the application goes out at once, while the
// deletion waits for a confirmation.
TEST_F(TablePlayerCardTest, AddingSendsTheApplicationWithTheRobotFlagAndDeletingAsksBeforeItSends) {
  auto stranger = touchHead(opponents[0]);
  ASSERT_NE(stranger, nullptr);
  // Counted beforehand, so that exactly one new entry can be put down to this application.
  const std::size_t statisticsBefore = statistics(kLEFriendApply).size();
  testsupport::tap(*stranger->buttonTitled("加为好友"));
  // No frames run between the tap and this check, so the card must close within the touch itself.
  EXPECT_TRUE(table()->getAlertRootLayer()->getAlertArr().empty()) << "the card hides before the request";
  ASSERT_TRUE(framesUntil([this] { return sent("friend_apply_add") == 1; }));
  const auto application = server->receivedNamed("friend_apply_add").back().record;
  EXPECT_EQ(application["touid"], opponents[0]);
  EXPECT_EQ(application["fromuid"], kOwn);
  // The nickname in the record is that of the player applied to, although fromuid names the own
  // player.
  EXPECT_EQ(application["nickname"], headOf(opponents[0])->getData()->getNickname());
  const auto told = statistics(kLEFriendApply);
  ASSERT_EQ(told.size(), statisticsBefore + 1);
  EXPECT_NE(told.back().find("true"), std::string::npos) << "the seat's robot flag: " << told.back();
  EXPECT_TRUE(framesUntil([] {
    const auto shown = toasts();
    return std::find(shown.begin(), shown.end(), "好友申请已发送，请耐心等待通过") != shown.end();
  })) << "the server took the application";

  auto mate = touchHead(opponents[1]);
  ASSERT_NE(mate, nullptr);
  testsupport::tap(*mate->buttonTitled("删除好友"));
  frames(0.3);
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kConfirmDeleteFriend));
  ASSERT_NE(confirm, nullptr) << "the deletion asks first";
  // The confirmation is on the stack now, so the card must no longer be the one open dialog.
  EXPECT_EQ(openCard(), nullptr);
  // Nothing may leave before the confirmation; the right button then sends exactly one request.
  EXPECT_EQ(sent("friend_delete"), 0u);
  testsupport::tap(*confirm->getRightButton());
  ASSERT_TRUE(framesUntil([this] { return sent("friend_delete") == 1; }));
  EXPECT_EQ(server->receivedNamed("friend_delete").back().record["uid"], opponents[1]);
  // Asks the server's own friend data, which shows that the deletion took effect there and was not
  // merely sent.
  EXPECT_TRUE(framesUntil([this] { return !friends->areFriends(kOwn, opponents[1]); }));
}

TEST_F(TablePlayerCardTest, TheStandingsOpenTheSameCardDimmedAndCentred) {
  // The card gets an arena member here instead of a seat's player, yet its button still follows
  // the friend list: opponents[1] is a friend and can be deleted.
  table()->showPlayerInfoAlertLayer(ArenaMemberData::create({{"uid", opponents[1]}, {"nickname", "对手"}}));
  frames(0.3);
  auto card = openCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(buttonTitles(*card), std::vector<std::string>{"删除好友"});
  EXPECT_EQ(card->getGoldLabel()->getString(), "金    币") << "never a single-player card";
  // The cast brings the colour's alpha to the type of the opacity. A card opened from a head has 0
  // here.
  EXPECT_EQ(card->getBlockLayer()->getColorLayer()->getOpacity(), static_cast<std::uint8_t>(kAlertBgColor.a)) << "the usual dimming";
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  EXPECT_EQ(card->getRootNode()->getPosition(), pf::Vec2(screen.width / 2, screen.height / 2));
  testsupport::screenshot("arena_standings_player_card");
}

}  // namespace
}  // namespace mj::fixture
