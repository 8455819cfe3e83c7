#include "table/ai/AiChatManager.h"

#include <gtest/gtest.h>

#include <deque>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatManagerFixture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "services/network/NetServices.h"
#include "platform/base/Random.h"
#include "support/RecordingScreenHost.h"
#include "support/ScopedHostBinding.h"

namespace mj::test {
namespace {

const int kOwn = SeatRoundTest::kOwnUid;
constexpr int kB = 11, kC = 12, kD = 13;

// Answers the queued draws in order (each clamped into the asked range), then `rest`.
class ScriptedRandom : public pf::Random {
 public:
  ScriptedRandom(std::deque<int> values, int rest) : values_(std::move(values)), rest_(rest) {}
  int next(int lo, int hi) override {
    int value = rest_;
    if (!values_.empty()) {
      value = values_.front();
      values_.pop_front();
    }
    return std::clamp(value, lo, hi);
  }

 private:
  std::deque<int> values_;
  int rest_;
};

class LoggedIn : public NetServices {
 public:
  bool getIsLogin() override { return loggedIn; }
  bool loggedIn = true;
};

// The robots' chat at a weak game of the own player and three robots, logged in; the shipped
// chat tables; every chat sent is recorded.
class AiChatManagerTest : public SeatManagerTest {
 protected:
  void SetUp() override {
    AiChatManager::reset();
    SeatManagerTest::SetUp();  // the chat manager comes with the seat driver's init
    setNetServices(login);
    regMsg(this, [this](const std::string&, const BusPayload& payload) { chats.push_back(payload.data); },
           EVENT_ROBOT_CHAT);
  }
  void TearDown() override {
    pf::setRandom(nullptr);
    setNetServices(nullptr);
    AiChatManager::reset();
    SeatManagerTest::TearDown();
  }
  static AiChatManager& chat() { return AiChatManager::getInstance(); }
  static void script(std::deque<int> values, int rest) {
    pf::setRandom(std::make_shared<ScriptedRandom>(std::move(values), rest));
  }
  void startTable(int gameType = kGuoBiaoDaZhongGame) {
    const std::vector<int> uids = {kOwn, kB, kC, kD};
    manager->onPublishStart(gameType == kGuoBiaoDaZhongGame ? scriptedTable(uids, 202) : siChuanTable(uids, gameType));
    ASSERT_NE(manager->getSeatData(), nullptr);
  }
  // Every robot gets all eight items, chat mode is on and nobody says anything yet.
  void startTalking(int gameType = kGuoBiaoDaZhongGame) {
    script({}, 100);
    startTable(gameType);
    ASSERT_TRUE(chat().getIsChatMode());
    ASSERT_EQ(chat().getRobotChatData().size(), 3u);
    chats.clear();
  }
  static void applied(int action, int uid, int fromUid = 0) {
    pf::Table table = {{"action", action}, {"uid", uid}, {"number", 9}};
    if (fromUid) table["fromUid"] = fromUid;
    sendMsg(EVENT_PUBLISH_LAST_ACTION, BusPayload(pf::Table::object(), SeatActionData::create(table)));
  }

  std::shared_ptr<LoggedIn> login = std::make_shared<LoggedIn>();
  std::vector<pf::Table> chats;
};

TEST_F(AiChatManagerTest, EachRobotDrawsNoneSomeOrAllOfTheChatItems) {
  struct Case {
    const char* what;
    int draw;  // every draw answers this
    std::vector<int> chatIds;
  };
  const Case cases[] = {
      {"a count of 0: the robot never talks", 1, {}},
      // Six rows without putting back: each draw lands on the first row still left.
      {"a count of 6", 40, {1, 2, 3, 4, 5, 6}},
      {"a count of 8: every row in table order", 100, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script({}, c.draw);
    startTable();
    chat().initAiChat();
    if (c.chatIds.empty()) {
      EXPECT_TRUE(chat().getRobotChatData().empty());
      continue;
    }
    ASSERT_EQ(chat().getRobotChatData().size(), 3u);
    for (const auto& robot : chat().getRobotChatData()) {
      std::vector<int> ids;
      for (const auto& item : robot.chatItemArr) ids.push_back(item.chatId);
      EXPECT_EQ(ids, c.chatIds) << robot.uid;
    }
  }
  // Single play has no robot chat.
  script({}, 100);
  start(scriptedTable({kSelfRobotId, -1001, -1002, -1003}, 102));
  chat().initAiChat();
  EXPECT_TRUE(chat().getRobotChatData().empty());
}

TEST_F(AiChatManagerTest, ATickLetsEveryRobotButTheLastActorSayWhatFits) {
  startTalking();
  chat().setRemainCardCount(40);  // only "many tiles left" holds
  chat().setActionUid(kB);
  // Draws in turn: kB's chance; kC's chance, item and entry (the first: a phrase); kD's chance, item
  // and entry (the fourth: a face).
  script({1, 1, 1, 1, 1, 1, 95}, 100);
  chat().tickChat();
  ASSERT_EQ(chats.size(), 2u);
  EXPECT_EQ(chats[0]["uid"], kC);
  EXPECT_EQ(chats[0]["chatData"]["type"], 0);
  EXPECT_EQ(chats[0]["chatData"]["content"], "哈哈哈，胡牌胡到手软啦~");
  EXPECT_EQ(chats[0]["chatData"]["tagId"], 5);
  EXPECT_EQ(chats[1]["uid"], kD);
  EXPECT_EQ(chats[1]["chatData"]["type"], 1);
  EXPECT_EQ(chats[1]["chatData"]["content"], "face_xinhua");
  EXPECT_EQ(chats[1]["chatData"]["tagId"], 9) << "a face is tagged with its own id, as a player's face";

  // A chance above 5 % says nothing.
  chats.clear();
  script({}, 6);
  chat().tickChat();
  EXPECT_TRUE(chats.empty());
}

TEST_F(AiChatManagerTest, TheUnseenCountTriggersAtTheirEdges) {
  startTable();
  struct Case {
    int unseen;
    bool many, few;
  };
  for (const Case& c : {Case{40, true, false}, Case{39, false, false}, Case{10, false, false}, Case{9, false, true}}) {
    chat().setRemainCardCount(c.unseen);
    EXPECT_EQ(chat().isRemainGtFortyCard(), c.many) << c.unseen;
    EXPECT_EQ(chat().isRobotLtTenCardAndDonWin(kB), c.few) << c.unseen;
  }
}

TEST_F(AiChatManagerTest, AppliedActionsMoveTheFlagsAndThePungRun) {
  startTalking();
  // A kong and a slow discard hold until the next applied action, and never for their actor.
  applied(MjAction::kMingGang, kB);
  EXPECT_TRUE(chat().isPlayerKong(kC));
  EXPECT_FALSE(chat().isPlayerKong(kB));
  manager->setActionTickTime(2);
  applied(MjAction::kDiscard, kB);
  EXPECT_FALSE(chat().isPlayerKong(kC));
  EXPECT_TRUE(chat().isPlayerTsDonDiscard(kC));
  EXPECT_FALSE(chat().isPlayerTsDonDiscard(kB));
  applied(MjAction::kDraw, kC);
  EXPECT_FALSE(chat().isPlayerTsDonDiscard(kD));
  manager->setActionTickTime(8);
  applied(MjAction::kDiscard, kC);
  EXPECT_FALSE(chat().isPlayerTsDonDiscard(kD));

  // Draws and discards between pungs leave the run; a chow ends it.
  for (int action : {MjAction::kPeng, MjAction::kDiscard, MjAction::kPeng, MjAction::kDraw, MjAction::kPeng}) {
    applied(action, kD);
  }
  EXPECT_EQ(chat().getSeriesPengNum(), 3);
  applied(MjAction::kPeng, kC);
  EXPECT_TRUE(chat().isSeriesPengFCount());
  applied(MjAction::kChow, kD);
  EXPECT_EQ(chat().getSeriesPengNum(), 0);

  // With chat mode off nothing moves.
  sendMsg(EVENT_STOP_AICHAT_MODE);
  EXPECT_FALSE(chat().getIsChatMode());
  applied(MjAction::kPeng, kD);
  applied(MjAction::kMingGang, kB);
  EXPECT_EQ(chat().getSeriesPengNum(), 0);
  EXPECT_FALSE(chat().isPlayerKong(kC));
}

TEST_F(AiChatManagerTest, WinStreaksAndPaymentsAreCountedAtSichuanTablesOnly) {
  struct Case {
    int gameType;
    bool counted;
  };
  for (const Case& c : {Case{kSiChuanXueZhanGame, true}, Case{kGuoBiaoDaZhongGame, false}}) {
    SCOPED_TRACE(c.gameType);
    startTalking(c.gameType);
    for (int i = 0; i < 3; ++i) applied(MjAction::kDrawWin, kB);
    EXPECT_EQ(chat().isRobotSeriesWinTCount(kB), c.counted);
    EXPECT_EQ(chat().getRobotFpOrBwCount(kC), c.counted ? 3 : 0) << "each self-draw costs the other robots";
    EXPECT_EQ(chat().getRobotFpOrBwCount(kB), 0);
    applied(MjAction::kChowWin, kC, kB);
    EXPECT_EQ(chat().getRobotSeriesWinCount(kB), 0) << "another's win breaks the streak";
    EXPECT_EQ(chat().getRobotSeriesWinCount(kC), c.counted ? 1 : 0);
    EXPECT_EQ(chat().getRobotFpOrBwCount(kB), c.counted ? 1 : 0) << "the discarder dealt in";
    EXPECT_EQ(chat().getRobotFpOrBwCount(kOwn), 0) << "the player is never counted";
    applied(MjAction::kChowWin, kD, kB);
    applied(MjAction::kChowWin, kD, kB);
    applied(MjAction::kChowWin, kD, kB);
    EXPECT_EQ(chat().isRobotFpOrBwTCount(kB), c.counted);
    sendMsg(EVENT_STOP_AICHAT_MODE);
    EXPECT_EQ(chat().getRobotFpOrBwCount(kB), 0) << "the counts end with chat mode";
  }
}

TEST_F(AiChatManagerTest, ATickWithoutARoundOrALoginEndsChatMode) {
  startTalking();
  login->loggedIn = false;
  fire();
  for (int i = 0; i < 110; ++i) fire();  // past the next 5 s tick
  EXPECT_FALSE(chat().getIsChatMode());
  EXPECT_TRUE(chat().getRobotChatData().empty());

  login->loggedIn = true;
  startTalking();
  manager->setSeatData(nullptr);
  chat().tickChat();
  EXPECT_FALSE(chat().getIsChatMode());
}

TEST_F(AiChatManagerTest, ANewChatFactorIsShownOnTheScreensForTheToastLayersOwnTime) {
  auto screens = std::make_shared<testsupport::RecordingScreenHost>();
  testsupport::ScopedHostBinding<ScreenHost> bound(screens);
  startTalking();
  chat().changeChatFactor(8, 30);
  chat().changeChatFactor(std::nullopt, std::nullopt);
  EXPECT_EQ(screens->toasts, (std::vector<testsupport::RecordingScreenHost::Toast>{
                                 {"聊天AI系数修改后为时间：8 概率：30", std::nullopt},
                                 {"聊天AI系数修改后为时间：5 概率：5", std::nullopt}}));
}

}  // namespace
}  // namespace mj::test
