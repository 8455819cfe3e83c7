// The private hall controller against the loopback private-room service over the socket: the entry
// steps, the room entry, the owed gold and its payback.
#include "ui/controllers/PrivateHallController.h"

#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "support/BackKey.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/CardFriendListView.h"
#include "ui/views/private/CardFriendOperationCell.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"
#include "ui/views/private/HistoryRecordAlertLayer.h"
#include "ui/views/private/HistoryRecordCell.h"
#include "ui/views/public/SceneMenuNode.h"

namespace mj::fixture {
namespace {

// Runs the private hall of a logged-in client against the loopback private-room service and
// compares what the player sees with what the server received. A case first sets the server's side
// (friends, debt, records), then calls enterHall, acts by a tap, a push or a direct controller
// call, and steps the virtual clock with frames or framesUntil before it checks anything. The
// order matters: state set before the entry is already in the hall's first answers, state set
// after it is news to the client. hall() and root() look up the running scene on each call, and
// root() may be used only while that scene is the hall.
class PrivateHallControllerTest : public PrivateHallFixture {
 protected:
  std::string roomLabel() { return root().getRoomSpriteNode()->getRoomLabel()->getPlainText(); }
  std::string banner() {
    const auto& label = root().getNameLabel()->getNameLabel();
    return label ? label->getPlainText() : "";
  }
  // The loading indicator on show; none while it waits or after it closed.
  bool loadingShows() {
    // A layer can exist without being seen, so its parent and its root node's visibility both
    // count.
    const auto& loading = hall()->getLoadingRootLayer()->getLoadingLayer();
    return loading && loading->getParent() && loading->getRootNode()->isVisible();
  }
};

TEST_F(PrivateHallControllerTest, EntryAsksForTheOwnRoomAndTheCardFriendsAtOnceAndForTheRecordsASecondLater) {
  makeFriends(2);
  // Enters by hand instead of through enterHall, which would run an unknown number of frames while
  // it waits for the answers and so blur the time of the records request.
  ASSERT_TRUE(app_->enterScene("PrivateHallScene", std::nullopt, "", 0));
  frames(0.5);
  EXPECT_EQ(sent(REQUEST_PRIVATE_SELF_INFO), 1u);
  EXPECT_EQ(sent(REQUEST_CARD_FRIEND_LIST), 1u);
  EXPECT_EQ(sent(REQUEST_PRIVATE_GAME_RECORD), 0u);
  // 0.5 s and 0.6 s make 1.1 s since the entry, just past the second after which the records are
  // asked for.
  frames(0.6);
  EXPECT_EQ(sent(REQUEST_PRIVATE_GAME_RECORD), 1u);
  EXPECT_EQ(sceneName(), "PrivateHallScene");
}

// A card opened from the list offers "邀  请" only to a friend who is online and free: not to one
// watching another room, playing or offline.
TEST_F(PrivateHallControllerTest, OnlyAFreeOnlineFriendsCardOffersTheInvitation) {
  // Row i describes the friend kFriend1 + i. The offline friend has status 0 like the free one, so
  // only the online flag can refuse him.
  const struct {
    const char* what;
    bool online;
    int status;
    bool invite;
  } cases[] = {
      {"free", true, 0, true}, {"playing", true, 1, false}, {"watching", true, 2, false}, {"offline", false, 0, false},
  };
  makeFriends(4);
  // Set before the entry, because enterHall asks for the friend list and waits for its answer.
  for (int i = 0; i < 4; ++i) service->setPresence(kFriend1 + i, cases[i].online, cases[i].status);
  enterHall();
  testsupport::tap(*root().getCardFriendListView()->getListButton());
  frames(0.3);
  const auto list = root().getOperationListView();
  ASSERT_TRUE(list);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].what);
    CardFriendOperationCell* row = nullptr;
    // The row is found by its uid, not by its place, so the case doesn't depend on the order in
    // which the list sorts the friends.
    for (const auto& cell : list->getTableView()->getCellsInUse()) {
      auto* shown = dynamic_cast<CardFriendOperationCell*>(cell.get());
      if (shown && shown->getUid() == kFriend1 + i) row = shown;
    }
    ASSERT_TRUE(row);
    testsupport::tap(*row->getHeadNode());
    frames(0.3);
    auto card = std::dynamic_pointer_cast<PrivatePlayerInfoAlertLayer>(hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivatePlayerInfo));
    ASSERT_TRUE(card && card->getSeatBtn());
    // The button carries the invite tag for all four friends; only its enabled state tells them
    // apart.
    EXPECT_EQ(card->getSeatBtn()->getTag(), PrivatePlayerInfoAlertLayer::kInviteTag);
    EXPECT_EQ(card->getSeatBtn()->getEnabled(), cases[i].invite);
    if (cases[i].invite) testsupport::screenshot("private_hall_free_friend_card");
    // Closed before the next round, so that the lookup by alert id there can't find this friend's
    // card.
    card->hide(false);
    frames(0.3);
  }
}

// The last card friend deleted from his card in the list: once the list is closed the strip shows
// its empty tip with the arrow greyed, and the arrow opens no empty list.
TEST_F(PrivateHallControllerTest, AfterTheLastCardFriendIsDeletedTheStripShowsItsEmptyTip) {
  makeFriends(1);
  enterHall();
  const auto strip = root().getCardFriendListView();
  ASSERT_TRUE(strip && strip->getDataSource());
  EXPECT_FALSE(strip->getTipNode()->isVisible());
  testsupport::tap(*strip->getListButton());
  frames(0.3);
  const auto list = root().getOperationListView();
  ASSERT_TRUE(list);
  // The cast to a reference throws if the first cell has another type, which fails the case
  // without a separate check.
  auto& row = dynamic_cast<CardFriendOperationCell&>(*list->getTableView()->cellAtIndex(0));
  testsupport::tap(*row.getHeadNode());
  frames(0.3);
  auto card = std::dynamic_pointer_cast<PrivatePlayerInfoAlertLayer>(hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivatePlayerInfo));
  ASSERT_TRUE(card);
  testsupport::tap(*card->getCardFriendBtn());
  // The success toast marks the end of the deletion, so the list isn't closed before it. The empty
  // check comes first because back() on an empty vector is undefined.
  ASSERT_TRUE(framesUntil([&] { return !toasts().empty() && toasts().back() == "删除成功"; }));
  frames(0.3);
  testsupport::tap(*list->getListButton());  // closes the list
  frames(0.3);
  ASSERT_EQ(root().getOperationListView(), nullptr);
  ASSERT_TRUE(strip->isVisible());
  EXPECT_TRUE(strip->getTipNode()->isVisible());
  EXPECT_FALSE(strip->getListButton()->getEnabled());
  // The tap goes to the greyed arrow on purpose: the case also proves that it does nothing, not
  // just that it looks disabled.
  testsupport::tap(*strip->getListButton());
  frames(0.3);
  EXPECT_EQ(root().getOperationListView(), nullptr) << "no empty list opens";
  testsupport::screenshot("private_hall_no_card_friends_left");
}

// The menu bar lies above every element of the hall, yet the profile bar beside its return button
// shows undimmed: drawn with and without the menu, the bar's box is the same outside the button.
TEST_F(PrivateHallControllerTest, TheMenuLaysNothingButItsReturnButtonOverTheProfileBar) {
  enterHall();
  frames(0.5);
  const auto& menu = root().getMenuNode();
  ASSERT_TRUE(menu);
  // Without this check a menu lying below the bar would also leave the pixels alone, and the
  // comparison would prove nothing about the menu.
  EXPECT_GT(menu->getLocalZOrder(), root().getPrivateProfileNode()->getLocalZOrder());
  const pf::Image withMenu = testsupport::screenshot("private_hall_header");
  menu->setVisible(false);
  // No frames() call separates the two drawings, so the menu's visibility is the one thing the
  // case changes between them.
  const pf::Image withoutMenu = testsupport::drawRunningScene().image;
  menu->setVisible(true);
  ASSERT_EQ(withMenu.width(), withoutMenu.width());

  const auto& bar = *root().getPrivateProfileNode();
  const pf::Vec2 barAt = bar.convertToWorldSpace(pf::Vec2());
  // The box takes the content size as it is and one world unit as one pixel; a scaled bar or a
  // scaled screenshot would need a conversion here.
  const pf::Rect box(barAt.x, barAt.y, bar.getContentSize().width, bar.getContentSize().height);
  auto* returnButton = dynamic_cast<SceneMenuNode*>(menu.get())->getReturnBtn().get();
  ASSERT_TRUE(returnButton);
  const pf::Vec2 buttonAt = returnButton->convertToWorldSpace(pf::Vec2());
  const pf::Rect button(buttonAt.x, buttonAt.y, returnButton->getContentSize().width, returnButton->getContentSize().height);
  int differing = 0, compared = 0;
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
    for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
      // Points off the image are skipped before any pixel is read, and the return button's own
      // area is left out because the menu may draw there.
      if (x < 0 || y < 0 || x >= withMenu.width() || y >= withMenu.height() || button.containsPoint(pf::Vec2(x, y))) continue;
      // World y grows upwards while image rows count from the top: in an image 640 high, y = 0 is
      // row 639 and y = 639 is row 0.
      const int row = withMenu.height() - 1 - y;
      ++compared;
      differing += !(withMenu.pixel(x, row) == withoutMenu.pixel(x, row));
    }
  // Guards against an empty comparison: a bar lying off the screen would compare no pixels and
  // report no difference.
  ASSERT_GT(compared, 10000);
  EXPECT_EQ(differing, 0) << "pixels of the profile bar that the menu changes";
}

TEST_F(PrivateHallControllerTest, TheRoomTileShowsNoOneIdleUntilTheOwnRoomAnswerThenItsPeopleAndState) {
  // The service's own answer is held back, so the tile can be seen before any answer and then be
  // fed one with chosen values.
  server->setMode(REQUEST_PRIVATE_SELF_INFO, testsupport::LoopbackGameServer::Mode::Hold);
  // Must not wait for the answers: with the room request held, the wait in enterHall could not
  // succeed.
  enterHall(false);
  frames(0.5);
  EXPECT_EQ(roomLabel(), "0人 空闲");
  // The nickname is shown as typed, never read as markup.
  EXPECT_EQ(banner(), std::string(kNickname) + "的牌友房(房号:0)");
  const auto held = server->receivedNamed(REQUEST_PRIVATE_SELF_INFO).back();
  // Each value shows up below: 3 people and status 5 give "3人 暂停中", and the rid becomes the room
  // number in the banner.
  server->answer(held, {{"code", 200}, {"rid", 800123}, {"people", 3}, {"status", 5}, {"heart", 10}});
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO) == 1; }));
  EXPECT_EQ(roomLabel(), "3人 暂停中");
  EXPECT_EQ(banner(), std::string(kNickname) + "的牌友房(房号:800123)");

  // A head-count push redraws the tile; any state but the pause reads idle.
  service->setRoomState(kOwn, static_cast<int>(PrivateRoomStatus::kRoundOverPause), 2);
  // Written straight into the manager, beside the service's copy, before the push. Despite the
  // word pause in its name, this status reads "空闲" on the tile.
  gMgr().getPrivateHallManager()->setStatus(static_cast<int>(PrivateRoomStatus::kRoundOverPause));
  service->pushPlayerNumber(kOwn);
  EXPECT_TRUE(framesUntil([&] { return roomLabel() == "2人 空闲"; }));
}

// ---- owed gold ----

struct OweCase {
  long long owe;
  long long gold;
  // Empty when no dialog may open.
  std::optional<int> dialog;
};

TEST_F(PrivateHallControllerTest, OwedGoldOpensTheShortfallOrTheOwedDialogOnTheOwnRoomAnswer) {
  // 800 owed with 500 gold is 300 short and opens the shortfall dialog. 500 against 500 is just
  // enough, so the boundary belongs to the owed dialog. No debt opens none.
  const OweCase cases[] = {{800, 500, AlertId::kPrivateOweGoldAlertLayer},
                           {500, 500, AlertId::kPrivateGoldAlertLayer},
                           {0, 500, std::nullopt}};
  for (const OweCase& c : cases) {
    service->setOwe(kOwn, c.owe);
    // Replaces the gold the client got at login (5000), which would cover each of these debts.
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", c.gold}}));
    enterHall();
    const std::vector<int> expected = c.dialog ? std::vector<int>{*c.dialog} : std::vector<int>{};
    EXPECT_EQ(dialogIds(), expected) << c.owe;
    // Leaves the hall so that the next round's enterHall builds a new one without this round's
    // dialog.
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.1);
  }
}

TEST_F(PrivateHallControllerTest, WithGoldOwedTheRoomTileOpensTheDialogInsteadOfEnteringWithoutDebtItEnters) {
  service->setOwe(kOwn, 500);
  enterHall();
  // The entry has already opened the owed dialog. It is removed first, so the one found below can
  // only come from the click on the tile.
  hall()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.2);
  hall()->roomDidClicked(*root().getRoomSpriteNode());
  frames(0.3);
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kPrivateGoldAlertLayer});
  EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), 0u);
}

TEST_F(PrivateHallControllerTest, SettlingTheOwedDialogPaysBackAndTheAnswerToastsTheOldDebtAndClearsIt) {
  service->setOwe(kOwn, 500);
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 500}}));
  enterHall();
  ASSERT_EQ(dialogIds(), std::vector<int>{AlertId::kPrivateGoldAlertLayer});
  // The settle button, tapped as the player would.
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(hall()->getAlertRootLayer()->getAlertArr().back());
  ASSERT_TRUE(dialog && dialog->getRightButton());
  // Gives the dialog time to finish opening before its button is tapped.
  frames(0.5);
  testsupport::tap(*dialog->getRightButton());
  ASSERT_TRUE(framesUntil([&] { return dialogIds().empty(); }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
  // The toast names the debt as it was, 500, although the manager's own figure is 0 once the
  // answer is handled.
  EXPECT_EQ(toasts(), std::vector<std::string>{"您支付了500金币，上个牌局欠款已结清"});
  EXPECT_EQ(gMgr().getPrivateHallManager()->getOwe(), 0);
  EXPECT_EQ(service->oweOf(kOwn), 0);
}

TEST_F(PrivateHallControllerTest, AGoldPushWhileOwingSendsThePaybackWithoutATouch) {
  service->setOwe(kOwn, 800);
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 500}}));
  enterHall();
  // 500 gold can't cover 800, so the entry alone sends no payback; the one counted later is due to
  // the push.
  ASSERT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 0u);
  service->setGold(kOwn, 900);
  service->pushGold(kOwn);
  // Waits for the answer rather than the request, since the debts checked below are cleared only
  // when the payback is done.
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_PAYBACK) == 1; }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
  EXPECT_EQ(gMgr().getPrivateHallManager()->getOwe(), 0);
  EXPECT_EQ(service->oweOf(kOwn), 0);
  // Nothing owed: a gold push sends nothing.
  service->pushGold(kOwn);
  // Half a second for a wrong second request to reach the server; the count must stay at 1.
  frames(0.5);
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
}

// ---- room entry ----

TEST_F(PrivateHallControllerTest, TheOwnRoomTileEntersWithTheLoadingTextAfterAFifthOfASecondForOneAndAHalf) {
  enterHall();
  // With the answer held the hall stays the running scene, so the loading text can be timed to its
  // end. An accepted entry would replace the scene.
  server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
  hall()->roomDidClicked(*root().getRoomSpriteNode());
  frames(0.1);
  EXPECT_FALSE(loadingShows());
  frames(0.2);
  ASSERT_TRUE(loadingShows());
  EXPECT_EQ(hall()->getLoadingRootLayer()->getLoadingLayer()->getHintLabel()->getString(), "正在进入...");
  // The checks fall at 0.1 s, 0.3 s and 1.6 s after the click: still waiting, shown, gone. The
  // second and a half therefore counts from the click, not from the moment the text appears.
  frames(1.3);
  EXPECT_FALSE(loadingShows());
  ASSERT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), 1u);
  const pf::Table request = lastSent(REQUEST_PRIVATE_ENTER_ROOM);
  EXPECT_EQ(request["touid"], kOwn);
  // The default makes a missing field pass like a 0, here and for the position.
  EXPECT_EQ(request.value("type", 0), 0);
  EXPECT_EQ(request.value("position", 0), 0);
  EXPECT_EQ(gMgr().getPrivateManager()->getHostId(), kOwn);
}

TEST_F(PrivateHallControllerTest, AnAcceptedEntryOpensThePrivateTable) {
  enterHall();
  hall()->roomDidClicked(*root().getRoomSpriteNode());
  ASSERT_TRUE(framesUntil([&] { return sceneName() == "PrivateTableScene"; }));
}

TEST_F(PrivateHallControllerTest, AnEntryRefusedForOwedGoldBuildsTheHallAnewWithTheOwedDialog) {
  makeFriends(1);
  enterHall();
  // Set after the entry, so the client knows of no debt and really sends the request; the refusal
  // has to come from the service.
  service->setOwe(kOwn, 300);
  // Kept for comparison only. The old controller may be gone once the hall is rebuilt, so this
  // pointer must not be dereferenced.
  auto* before = hall();
  hall()->enterPrivateScene(kFriend1);
  // hall() is tested first because dialogIds() dereferences it, and it is null whenever another
  // scene is running.
  ASSERT_TRUE(framesUntil([&] { return hall() && hall() != before && !dialogIds().empty(); }));
  EXPECT_EQ(sceneName(), "PrivateHallScene");
  EXPECT_EQ(dialogIds(), std::vector<int>{AlertId::kPrivateGoldAlertLayer});
}

TEST_F(PrivateHallControllerTest, DuringAnOnlineGoldRoundEveryEntryOpensTheUnfinishedGameDialog) {
  struct Case {
    int hall;
    int status;
    bool blocked;
  };
  // Both conditions are needed to block: hall 202 with a round still playing or in kSeatLack. An
  // ended round in 202, or a playing one in hall 401, lets the entry through.
  const Case cases[] = {{202, kSeatPlaying, true}, {202, kSeatLack, true}, {202, kSeatEnd, false}, {401, kSeatPlaying, false}};
  enterHall();
  for (const Case& c : cases) {
    auto round = SeatData::create(pf::Table{{"room", {{"hall", c.hall}, {"room", c.hall * 10 + 1}, {"gameType", 2}}}});
    round->setStatus(c.status);
    gMgr().getSeatManager()->setSeatData(round);
    // Held so that an allowed entry doesn't leave the hall, which all four rounds share.
    server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
    // The server's count runs on over the rounds (0, 0, 1, 2), so each round compares with its own
    // start.
    const std::size_t before = sent(REQUEST_PRIVATE_ENTER_ROOM);
    hall()->enterPrivateScene(kFriend1);
    frames(0.1);
    const bool opened = !dialogIds().empty() && dialogIds().back() == AlertId::kExistGame;
    EXPECT_EQ(opened, c.blocked) << c.hall << " " << c.status;
    EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM) - before, c.blocked ? 0u : 1u) << c.hall << " " << c.status;
    hall()->getAlertRootLayer()->popAllAlertLayer(true);
    // The held request never gets an answer that would end its loading, so the round clears it,
    // like the dialog, before the next one starts.
    hall()->getLoadingRootLayer()->hideLoading();
    frames(0.1);
  }
}


// ---- records ----

namespace records {

// A record of the own room's series as the server keeps it: two games of four seats.
pf::Table series(std::optional<int> rid) {
  pf::Table seats = pf::Table::array();
  // One winner and three losers, adding up to 0. The same seats serve both games.
  const long long golds[] = {300, -100, -100, -100};
  for (int i = 0; i < 4; ++i) {
    seats.push_back({{"uid", PrivateHallFixture::kOwn + i * 10}, {"nickname", "座" + std::to_string(i + 1)},
                     {"gold", golds[i]}});
  }
  pf::Table record = {{"roundNum", 4},
                      {"time", 1700000000},
                      {"roundList", pf::Table::array({{{"id", 1}, {"time", 1700000000}, {"playerList", seats}},
                                                      {{"id", 2}, {"time", 1700000600}, {"playerList", seats}}})}};
  // Without a value the key is left out altogether, not stored as null; the standings case tells
  // the two records apart with contains("rid").
  if (rid) record["rid"] = *rid;
  return record;
}

}  // namespace records

TEST_F(PrivateHallControllerTest, WithoutRecordsTheRecordsIconToastsAndOpensNothing) {
  enterHall();
  // enterHall doesn't wait for the records, which are asked for a second after the entry; 1.2 s
  // covers that, and the next check confirms the answer.
  frames(1.2);
  ASSERT_EQ(answered(EVENT_RESPONSE_PRIVATE_GAME_RECORD), 1u);
  hall()->onRecordSpriteClicked(*root().getBottomNode());
  EXPECT_EQ(toasts(), std::vector<std::string>{"您还没有在牌友房打过牌，没有历史战绩哦"});
  EXPECT_EQ(root().getHistoryRecordAlertLayer(), nullptr);
}

TEST_F(PrivateHallControllerTest, StandingsFromARecordShowTheRecordsOwnRoomOrTheOwnRoomWithoutOne) {
  service->addRecord(kOwn, records::series(700123));
  service->addRecord(kOwn, records::series(std::nullopt));
  enterHall();
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_GAME_RECORD) == 1; }));
  testsupport::tap(*root().getBottomNode()->getButtons()[2]);
  // Looks at the list almost at once: an opening animation that grows it would still show a scale
  // below 1 here.
  frames(0.02);
  auto list = root().getHistoryRecordAlertLayer();
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(list->getRootNode()->getScale(), 1) << "the list opens without growing";
  frames(0.5);
  ASSERT_EQ(list->getDataSource().size(), 2u);
  EXPECT_EQ(list->getDataSource()[0].value("roundList", pf::Table::array()).size(), 2u);
  testsupport::screenshot("private_hall_records");
  // The fallback for the record without a rid: the standings then show the number of the player's
  // own room.
  const std::string own = std::to_string(gMgr().getPrivateHallManager()->getRoomId());
  const std::string expected[] = {"700123", own};
  auto rows = list->getTableView()->getCellsInUse();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    auto& cell = dynamic_cast<HistoryRecordCell&>(*row);
    hall()->recordCellDidViewClicked(*list, cell);
    frames(0.5);
    auto standings = std::dynamic_pointer_cast<CurrentRecordAlertLayer>(hall()->getAlertRootLayer()->getAlertArr().back());
    ASSERT_NE(standings, nullptr);
    // The expected number is chosen by the row's own data, so the order in which the list shows
    // the two records doesn't matter.
    const bool withRid = cell.getDataSource().contains("rid");
    EXPECT_EQ(standings->getRid(), withRid ? expected[0] : expected[1]);
    if (withRid) testsupport::screenshot("private_hall_standings");
    // Removes these standings so that the last alert in the next round is the one opened by that
    // row.
    hall()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.3);
  }
  // The list closes on its close button only: a tap outside it does nothing, and the back key
  // goes past it to the hall, which leaves for the home screen.
  testsupport::tapAt(pf::Vec2(4, 4));
  frames(0.3);
  EXPECT_EQ(root().getHistoryRecordAlertLayer(), list);
  EXPECT_NE(list->getParent(), nullptr);
  testsupport::pressBackKey();
  EXPECT_TRUE(framesUntil([&] { return sceneName() == "HomeScene"; }));
}
}  // namespace
}  // namespace mj::fixture
