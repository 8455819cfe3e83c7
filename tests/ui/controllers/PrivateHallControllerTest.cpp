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
#include "support/Tap.h"

namespace mj::fixture {
namespace {

class PrivateHallControllerTest : public PrivateHallFixture {
 protected:
  std::string roomLabel() { return root().getRoomSpriteNode()->getRoomLabel()->getPlainText(); }
  std::string banner() {
    const auto& label = root().getNameLabel()->getNameLabel();
    return label ? label->getPlainText() : "";
  }
  // The loading indicator on show; none while it waits or after it closed.
  bool loadingShows() {
    const auto& loading = hall()->getLoadingRootLayer()->getLoadingLayer();
    return loading && loading->getParent() && loading->getRootNode()->isVisible();
  }
};

TEST_F(PrivateHallControllerTest, EntryAsksForTheOwnRoomAndTheCardFriendsAtOnceAndForTheRecordsASecondLater) {
  makeFriends(2);
  ASSERT_TRUE(app_->enterScene("PrivateHallScene", std::nullopt, "", 0));
  frames(0.5);
  EXPECT_EQ(sent(REQUEST_PRIVATE_SELF_INFO), 1u);
  EXPECT_EQ(sent(REQUEST_CARD_FRIEND_LIST), 1u);
  EXPECT_EQ(sent(REQUEST_PRIVATE_GAME_RECORD), 0u);
  frames(0.6);
  EXPECT_EQ(sent(REQUEST_PRIVATE_GAME_RECORD), 1u);
  EXPECT_EQ(sceneName(), "PrivateHallScene");
}

TEST_F(PrivateHallControllerTest, TheRoomTileShowsNoOneIdleUntilTheOwnRoomAnswerThenItsPeopleAndState) {
  server->setMode(REQUEST_PRIVATE_SELF_INFO, testsupport::LoopbackGameServer::Mode::Hold);
  enterHall(false);
  frames(0.5);
  EXPECT_EQ(roomLabel(), "0人 空闲");
  // The nickname is shown as typed, never read as markup.
  EXPECT_EQ(banner(), std::string(kNickname) + "的牌友房(房号:0)");
  const auto held = server->receivedNamed(REQUEST_PRIVATE_SELF_INFO).back();
  server->answer(held, {{"code", 200}, {"rid", 800123}, {"people", 3}, {"status", 5}, {"heart", 10}});
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_SELF_ROOM_INFO) == 1; }));
  EXPECT_EQ(roomLabel(), "3人 暂停中");
  EXPECT_EQ(banner(), std::string(kNickname) + "的牌友房(房号:800123)");

  // A head-count push redraws the tile; any state but the pause reads idle.
  service->setRoomState(kOwn, static_cast<int>(PrivateRoomStatus::kRoundOverPause), 2);
  gMgr().getPrivateHallManager()->setStatus(static_cast<int>(PrivateRoomStatus::kRoundOverPause));
  service->pushPlayerNumber(kOwn);
  EXPECT_TRUE(framesUntil([&] { return roomLabel() == "2人 空闲"; }));
}

// ---- owed gold ----

struct OweCase {
  long long owe;
  long long gold;
  std::optional<int> dialog;
};

TEST_F(PrivateHallControllerTest, OwedGoldOpensTheShortfallOrTheOwedDialogOnTheOwnRoomAnswer) {
  const OweCase cases[] = {{800, 500, AlertId::kPrivateOweGoldAlertLayer},
                           {500, 500, AlertId::kPrivateGoldAlertLayer},
                           {0, 500, std::nullopt}};
  for (const OweCase& c : cases) {
    service->setOwe(kOwn, c.owe);
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", c.gold}}));
    enterHall();
    const std::vector<int> expected = c.dialog ? std::vector<int>{*c.dialog} : std::vector<int>{};
    EXPECT_EQ(dialogIds(), expected) << c.owe;
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.1);
  }
}

TEST_F(PrivateHallControllerTest, WithGoldOwedTheRoomTileOpensTheDialogInsteadOfEnteringWithoutDebtItEnters) {
  service->setOwe(kOwn, 500);
  enterHall();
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
  frames(0.5);
  testsupport::tap(*dialog->getRightButton());
  ASSERT_TRUE(framesUntil([&] { return dialogIds().empty(); }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
  EXPECT_EQ(toasts(), std::vector<std::string>{"您支付了500金币，上个牌局欠款已结清"});
  EXPECT_EQ(gMgr().getPrivateHallManager()->getOwe(), 0);
  EXPECT_EQ(service->oweOf(kOwn), 0);
}

TEST_F(PrivateHallControllerTest, AGoldPushWhileOwingSendsThePaybackWithoutATouch) {
  service->setOwe(kOwn, 800);
  gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", kOwn}, {"gold", 500}}));
  enterHall();
  ASSERT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 0u);
  service->setGold(kOwn, 900);
  service->pushGold(kOwn);
  ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_PAYBACK) == 1; }));
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
  EXPECT_EQ(gMgr().getPrivateHallManager()->getOwe(), 0);
  EXPECT_EQ(service->oweOf(kOwn), 0);
  // Nothing owed: a gold push sends nothing.
  service->pushGold(kOwn);
  frames(0.5);
  EXPECT_EQ(sent(REQUSET_PRIVATE_PAYBACK), 1u);
}

// ---- room entry ----

TEST_F(PrivateHallControllerTest, TheOwnRoomTileEntersWithTheLoadingTextAfterAFifthOfASecondForOneAndAHalf) {
  enterHall();
  server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
  hall()->roomDidClicked(*root().getRoomSpriteNode());
  frames(0.1);
  EXPECT_FALSE(loadingShows());
  frames(0.2);
  ASSERT_TRUE(loadingShows());
  EXPECT_EQ(hall()->getLoadingRootLayer()->getLoadingLayer()->getHintLabel()->getString(), "正在进入...");
  frames(1.3);
  EXPECT_FALSE(loadingShows());
  ASSERT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), 1u);
  const pf::Table request = lastSent(REQUEST_PRIVATE_ENTER_ROOM);
  EXPECT_EQ(request["touid"], kOwn);
  EXPECT_EQ(request.value("type", 0), 0);
  EXPECT_EQ(request.value("position", 0), 0);
  EXPECT_EQ(gMgr().getPrivateManager()->getHostId(), kOwn);
}

TEST_F(PrivateHallControllerTest, AnAcceptedEntryOpensThePrivateTable) {
  enterHall();
  hall()->roomDidClicked(*root().getRoomSpriteNode());
  ASSERT_TRUE(framesUntil([&] { return sceneName() == "PrivateTableScene"; }));
}

TEST_F(PrivateHallControllerTest, DuringAnOnlineGoldRoundEveryEntryOpensTheUnfinishedGameDialog) {
  struct Case {
    int hall;
    int status;
    bool blocked;
  };
  const Case cases[] = {{202, kSeatPlaying, true}, {202, kSeatLack, true}, {202, kSeatEnd, false}, {401, kSeatPlaying, false}};
  enterHall();
  for (const Case& c : cases) {
    auto round = SeatData::create(pf::Table{{"room", {{"hall", c.hall}, {"room", 1}, {"gameType", 2}}}});
    round->setStatus(c.status);
    gMgr().getSeatManager()->setSeatData(round);
    server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
    const std::size_t before = sent(REQUEST_PRIVATE_ENTER_ROOM);
    hall()->enterPrivateScene(kFriend1);
    frames(0.1);
    const bool opened = !dialogIds().empty() && dialogIds().back() == AlertId::kExistGame;
    EXPECT_EQ(opened, c.blocked) << c.hall << " " << c.status;
    EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM) - before, c.blocked ? 0u : 1u) << c.hall << " " << c.status;
    hall()->getAlertRootLayer()->popAllAlertLayer(true);
    hall()->getLoadingRootLayer()->hideLoading();
    frames(0.1);
  }
}

}  // namespace
}  // namespace mj::fixture
