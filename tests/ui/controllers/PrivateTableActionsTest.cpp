// What the player does at the private table, against the loopback private-room service over the
// real socket: leaving, seating and deleting players while a series runs, ending a series, the
// standings button, and inviting card friends from the invite list.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/network/ProtoConfig.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "support/Tap.h"
#include "ui/views/private/table/InviteListViewAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
constexpr int st(S status) { return static_cast<int>(status); }

class PrivateTableActionsTest : public PrivateTableFixture {
 protected:
  bool toasted(const std::string& text) const {
    const auto shown = tableToasts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
  }
  bool dialogOpen(int id) const { return table()->getAlertRootLayer()->getAlertLayerWithId(id) != nullptr; }
  // The card of a player in the room, as the room player list opens it for the host.
  PrivatePlayerInfoAlertLayer& openCard(int uid) {
    const auto record = gMgr().getPrivateManager()->getPlayerData(uid);
    auto card = std::dynamic_pointer_cast<PrivatePlayerInfoAlertLayer>(table()->getPrivateAlertRootLayer()->showPlayerInfoAlertLayer(
        {{"uid", uid}, {"data", record ? record->totable() : pf::Table::object()}, {"isHost", true}, {"isInDesk", true}}));
    EXPECT_NE(card, nullptr);
    frames(0.3);
    return *card;
  }
};

// Back: a seated player in a game gets the leave warning; a paused game, or an onlooker, leaves
// for the hall at once.
TEST_F(PrivateTableActionsTest, BackWarnsASeatedPlayerInAGameAndOtherwiseLeavesAtOnce) {
  const struct {
    const char* what;
    int position;
    S status;
    bool warns;
  } cases[] = {
      {"seated, playing", kOwnSeat, S::kPlay, true},
      {"seated, between games", kOwnSeat, S::kRoundOver, true},
      {"seated, paused", kOwnSeat, S::kPause, false},
      {"seated, paused between games", kOwnSeat, S::kRoundOverPause, false},
      {"onlooker, playing", kWatch, S::kPlay, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(enterTable(kHost, c.position));
    table()->changeState(st(c.status));
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    const std::size_t exits = sent(REQUEST_PRIVATE_EXIT_ROOM);
    table()->backOnClicked();
    frames(0.5);
    if (c.warns) {
      ASSERT_NE(table(), nullptr);
      EXPECT_EQ(tableDialogs(), std::vector<int>{AlertId::kPrivatePauseGameWarning});
      EXPECT_EQ(sent(REQUEST_PRIVATE_EXIT_ROOM), exits);
      ASSERT_NO_FATAL_FAILURE(leaveTable());
    } else {
      EXPECT_EQ(sceneName(), "PrivateHallScene");
      EXPECT_EQ(sent(REQUEST_PRIVATE_EXIT_ROOM), exits + 1);
    }
  }
}

TEST_F(PrivateTableActionsTest, WithoutTheConnectionLeavingStaysAtTheTable) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost, kWatch));
  const std::size_t exits = sent(REQUEST_PRIVATE_EXIT_ROOM);
  server->stopListening();
  server->closeClient();
  ASSERT_TRUE(framesUntil([] { return !gMgr().getLoginManager()->getIsLogin(); }));
  table()->backOnClicked();
  frames(0.5);
  ASSERT_NE(table(), nullptr) << "still at the table";
  EXPECT_EQ(sent(REQUEST_PRIVATE_EXIT_ROOM), exits);
}

// While a series runs the host may neither delete a card friend nor seat or unseat anybody; the
// card stays open. Otherwise the request goes out and the card closes.
TEST_F(PrivateTableActionsTest, ASeriesInProgressKeepsCardFriendsAndSeats) {
  makeFriends(2);
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend1, kOwn));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  using Card = PrivatePlayerInfoAlertLayer;
  const struct {
    const char* what;
    S status;
    bool seatButton;  // else the card-friend button
    int tag;
    const char* request;
    const char* refusal;  // none: sent
  } cases[] = {
      {"delete between games", S::kRoundOver, false, Card::kFriendDeleteTag, REQUEST_PRIVATE_DEL_CARD_FRIEND,
       "牌局进行中，不能删除牌友"},
      {"seat between games", S::kRoundOver, true, Card::kSeatTag, REQUEST_PRIVATE_SET_PLAYER_POSITION,
       "牌局进行中，不能请牌友上/下桌"},
      {"unseat while paused", S::kPause, true, Card::kOffSeatTag, REQUEST_PRIVATE_SET_PLAYER_POSITION,
       "牌局进行中，不能请牌友上/下桌"},
      {"unseat while paused between games", S::kRoundOverPause, true, Card::kOffSeatTag,
       REQUEST_PRIVATE_SET_PLAYER_POSITION, nullptr},
      {"delete while waiting", S::kWait, false, Card::kFriendDeleteTag, REQUEST_PRIVATE_DEL_CARD_FRIEND, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table()->changeState(st(c.status));
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    Card& card = openCard(kFriend1);
    const std::size_t before = sent(c.request);
    c.seatButton ? table()->playerInfoInviteOnClicked(card, c.tag) : table()->playerInfoCardFriendOnClicked(card, c.tag);
    frames(0.3);
    EXPECT_EQ(sent(c.request), before + (c.refusal ? 0 : 1));
    EXPECT_EQ(dialogOpen(AlertId::kPrivatePlayerInfo), c.refusal != nullptr);
    if (c.refusal) {
      EXPECT_TRUE(toasted(c.refusal));
    }
  }
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_DEL_CARD_FRIEND)["touid"], kFriend1);
}

// An application to another player in the room toasts what the server answered: sent, refused by
// the player's setting, or refused because the own card-friend list is full.
TEST_F(PrivateTableActionsTest, ACardFriendApplicationToastsTheServersAnswer) {
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend1 + 1, kHost));
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  using Card = PrivatePlayerInfoAlertLayer;
  const struct {
    const char* what;
    int applyFriendAuth;
    bool ownListFull;
    const char* toast;
  } cases[] = {
      {"sent", 0, false, "牌友申请已发送"},
      {"no strangers", 1, false, "被申请者设置了不允许陌生人加牌友"},
      {"own list full", 0, true, "您的牌友已满"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    service->setApplyFriendAuth(kFriend1 + 1, c.applyFriendAuth);
    for (int i = 0; c.ownListFull && i < testsupport::LoopbackPrivateRoomService::kMaxCardFriend; ++i) {
      service->makeFriends(kOwn, 3000000 + i);
    }
    table()->getToastRootLayer()->getStackNode()->removeAllChildren();
    const std::size_t before = sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND);
    table()->playerInfoCardFriendOnClicked(openCard(kFriend1 + 1), Card::kFriendAddTag);
    ASSERT_TRUE(framesUntil([&] { return !tableToasts().empty(); }));
    EXPECT_EQ(sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND), before + 1);
    EXPECT_EQ(tableToasts(), std::vector<std::string>{c.toast});
  }
}

TEST_F(PrivateTableActionsTest, OnlyARunningSeriesCanBeEnded) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  for (const auto& [status, ends] : {std::pair{S::kPlay, true}, std::pair{S::kComfirm, false}}) {
    SCOPED_TRACE(st(status));
    table()->changeState(st(status));
    const auto settings =
        table()->getPrivateAlertRootLayer()->showSettingAlertLayer({{"isHost", true}, {"settingData", pf::Table::object()}});
    ASSERT_NE(settings, nullptr);
    const std::size_t before = sent(REQUEST_PRIVATE_FINISH_TURN);
    table()->gameProcessFinishTurnOnClicked(*settings);
    frames(0.2);
    EXPECT_EQ(sent(REQUEST_PRIVATE_FINISH_TURN), before + (ends ? 1 : 0));
    EXPECT_EQ(toasted("牌局未在进行中，无法结束"), !ends);
  }
}

TEST_F(PrivateTableActionsTest, TheStandingsButtonNeedsAGameAndItsRecord) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  auto rooms = gMgr().getPrivateManager();
  rooms->setGameRecordDetail(pf::Table());
  table()->onCurRecordOnClicked(*ui().getRecordButton());
  frames(0.1);
  EXPECT_TRUE(toasted("还没有可以查看的牌局战况"));
  EXPECT_FALSE(dialogOpen(AlertId::kPrivateCurrentRecordAlertLayer));
  rooms->setCurGameInfo({{"roundNum", 4}, {"roundId", 1}, {"gameId", 9001}});
  rooms->setGameRecordDetail({{"gameId", 9001}, {"roundId", 1}});
  table()->onCurRecordOnClicked(*ui().getRecordButton());
  frames(0.3);
  EXPECT_TRUE(dialogOpen(AlertId::kPrivateCurrentRecordAlertLayer));
}

// A row of the invite list: an onlooker of this room is moved to the seat, anybody else invited to
// it; the host's own place goes as position 0; a row still locked from its last tap sends nothing.
TEST_F(PrivateTableActionsTest, AnInvitationSeatsAnOnlookerOrInvitesAFriendToTheSeatOfItsDirection) {
  makeFriends(3);
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(kFriend1, kOwn, kWatch));
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  const int outside = kFriend1 + 1;
  auto rooms = gMgr().getPrivateManager();
  const int right = 1;  // the screen side right of the host
  const int rightSeat = rooms->changeSeatToDesk(right);
  ASSERT_NE(rightSeat, 1);
  const struct {
    const char* what;
    int direction, uid;
    bool enabled;
    const char* request;
    int position;
  } cases[] = {
      {"an onlooker to the host's own place", 0, kFriend1, true, REQUEST_PRIVATE_SET_PLAYER_POSITION, 0},
      {"a friend outside to a seat", right, outside, true, REQUEST_PRIVATE_INVITE_ENTER_ROOM, rightSeat},
      {"a locked row", right, outside, false, nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t moves = sent(REQUEST_PRIVATE_SET_PLAYER_POSITION), invites = sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM);
    table()->inviteFriend(c.direction, c.uid, c.enabled);
    frames(0.2);
    const bool moved = c.request && std::string(c.request) == REQUEST_PRIVATE_SET_PLAYER_POSITION;
    const bool invited = c.request && std::string(c.request) == REQUEST_PRIVATE_INVITE_ENTER_ROOM;
    EXPECT_EQ(sent(REQUEST_PRIVATE_SET_PLAYER_POSITION), moves + (moved ? 1 : 0));
    EXPECT_EQ(sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM), invites + (invited ? 1 : 0));
    if (c.request) {
      EXPECT_EQ(lastSent(c.request)["touid"], c.uid);
      EXPECT_EQ(lastSent(c.request)["position"], c.position);
    }
    EXPECT_TRUE(toasted(c.enabled ? "您的邀请已发送" : "您的操作太频繁"));
  }
}

// The invite list as the host uses it: empty at first with the tip alone (both share switches off),
// refilled when a player enters; an onlooker's row seats him, the host's own side asking for no
// particular seat; a second tap within 5 s is refused; an empty seat's head asks for that seat.
TEST_F(PrivateTableActionsTest, TheInviteListRefillsSeatsAnOnlookerAndInvitesToTheSeatTapped) {
  makeFriends(3);
  const int outside = kFriend1, onlooker = kFriend1 + 1;
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  const auto list = [] {
    return std::dynamic_pointer_cast<InviteListViewAlertLayer>(
        table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateInviteList));
  };
  const auto row = [&](int uid) -> InviteListViewCell* {
    const auto& rows = list()->getTableView();
    for (std::size_t i = 0; i < list()->getDataSource().size(); ++i) {
      auto* cell = dynamic_cast<InviteListViewCell*>(rows->cellAtIndex(i).get());
      if (cell && cell->getUid() == uid) return cell;
    }
    return nullptr;
  };
  testsupport::tap(*ui().getInviteButton());
  frames(0.3);
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->getDirection(), 0);
  EXPECT_TRUE(list()->getDataSource().empty());
  EXPECT_TRUE(shown(list()->getTipNode()));
  EXPECT_FALSE(shown(list()->getQQButton()));
  EXPECT_FALSE(shown(list()->getWXButton()));

  // A friend comes online; another enters the room to watch: the entry refills the open list.
  service->setPresence(outside, true, 0);
  service->setPresence(onlooker, true, 2);
  ASSERT_NO_FATAL_FAILURE(scriptedEnter(onlooker, kOwn, kWatch));
  ASSERT_TRUE(framesUntil([&] { return list()->getDataSource().size() == 2; }));
  frames(0.1);
  EXPECT_FALSE(shown(list()->getTipNode()));
  ASSERT_NE(row(onlooker), nullptr);
  ASSERT_NE(row(outside), nullptr);
  EXPECT_TRUE(shown(row(onlooker)->getSeatButton()));
  EXPECT_TRUE(shown(row(outside)->getInviteButton()));

  testsupport::tap(*row(onlooker)->getSeatButton());
  ASSERT_TRUE(framesUntil([&] { return gMgr().getPrivateManager()->isInDesk(onlooker); }));
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_SET_PLAYER_POSITION)["position"], 0);
  EXPECT_TRUE(toasted("您的邀请已发送"));
  EXPECT_TRUE(toasted("邀请牌友2上桌成功"));
  ASSERT_TRUE(framesUntil([&] { return list()->getDataSource().size() == 1; })) << "a seated friend is not listed";

  const std::size_t invites = sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM);
  testsupport::tap(*row(outside)->getInviteButton());
  frames(1.0);
  testsupport::tap(*row(outside)->getInviteButton());
  frames(0.2);
  EXPECT_EQ(sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM), invites + 1);
  EXPECT_TRUE(toasted("您的操作太频繁"));
  list()->hide(false);
  frames(0.2);

  // The head of an empty seat: the invitation asks for that seat.
  auto rooms = gMgr().getPrivateManager();
  int direction = 1;
  while (direction < PrivateManager::kDeskSize && rooms->getDeskPlayers().count(rooms->changeSeatToDesk(direction))) ++direction;
  ASSERT_LT(direction, PrivateManager::kDeskSize);
  const auto head = ui().getPrivatePlayerLayer()->getPrivateHeadNode(direction);
  ASSERT_NE(head, nullptr);
  table()->getPrivateTableRootLayer()->headNodeDidClicked(*head);
  frames(0.3);
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->getDirection(), direction);
  ASSERT_NE(row(outside), nullptr);
  testsupport::tap(*row(outside)->getInviteButton());
  frames(0.2);
  ASSERT_EQ(sent(REQUEST_PRIVATE_INVITE_ENTER_ROOM), invites + 2);
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_INVITE_ENTER_ROOM)["position"], rooms->changeSeatToDesk(direction));
}

}  // namespace
}  // namespace mj::fixture
