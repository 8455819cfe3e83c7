/*
 * Runs the mailbox against a loopback server and checks what it asks for, keeps, announces and
 * saves. A test puts mails into the script, fetches them through the real request path and reads
 * the inbox; restart then drops the manager so that the next access loads the saved file. The time
 * of the newest mail seen is stored with the list and sets where the next fetch begins. Saves go
 * out with a delay, so they must settle before a test reads or overwrites the file.
 */
#include "services/models/message/MessageManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "support/hall/LoopbackMessages.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

constexpr int kPlayer = 41;
constexpr std::int64_t kNow = 1709780000;
// Seven days in seconds, 7 * 86400.
constexpr std::int64_t kWeek = 604800;

using Mail = testsupport::LoopbackMessages::Mail;

// The mailbox against the loopback game server, its file in a temp user-data folder and a device
// clock the test sets.
class MessageManagerTest : public testsupport::NetworkFixture {
 protected:
  // The registry is emptied first so that no manager from an earlier test survives. The folder,
  // clock and player id are set before the mailbox is first fetched, because its file and time
  // limits depend on them.
  void SetUp() override {
    NetworkFixture::SetUp();
    resetManagerRegistry();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    // The lambda reads the member at each call, so a test moves time just by assigning clock.
    VKTime::setDeviceClock([this] { return clock; });
    script = std::make_unique<testsupport::LoopbackMessages>(*server);
    VKData()[kUid] = kPlayer;
    connectAs(kPlayer);
    regMsg(this, [this](const std::string&, const BusPayload&) { answered = true; },
           MessageManager::kResponseSystemMessageList);
    regMsg(this, [this](const std::string&, const BusPayload& p) { deletions.push_back(p.data); },
           MessageManager::kDidDeleteMessageData);
  }
  // The bus callbacks capture this fixture and go first. The script refers to the server, so it is
  // released before the base class tears down.
  void TearDown() override {
    unregAllMsg(this);
    script.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }
  static MessageManager& mail() { return *gMgr().getMessageManager(); }
  // The client starts again after the pending save went out: the file is read anew.
  MessageManager& restart() {
    settleSaves();
    // Only drops the instance; the next getMessageManager call creates a new one, which loads the
    // file.
    gMgr().clearManager(kMessageManagerPath);
    return mail();
  }
  // Runs thirty small steps, 0.3 in total, to let a delayed save reach the disk.
  void settleSaves() {
    for (int i = 0; i < 30; ++i) step(0.01f);
  }
  void fetch() {
    // Counting from the earlier total keeps a second fetch in the same test from passing on the
    // first one's request. A failed ASSERT here leaves only this helper, and the test body goes
    // on.
    const std::size_t before = sent("msg_system_msg_list");
    ASSERT_TRUE(mail().requestSystemMessageList(kPlayer).ok);
    ASSERT_TRUE(stepUntil([&] { return sent("msg_system_msg_list") > before && answered; }));
    // Cleared for the next fetch, which would otherwise not wait for its own answer.
    answered = false;
  }
  // Reads the latest request of that name, so at least one must have arrived before the call.
  std::int64_t lastAsked(const char* name, const char* field) const {
    return server->receivedNamed(name).back().record[field].get<std::int64_t>();
  }
  static std::vector<int> ids() {
    std::vector<int> out;
    for (const auto& m : mail().getSysDataArr()) out.push_back(m->getId());
    return out;
  }
  static Mail withItems(int id, std::int64_t sent, int itemId, int count) {
    return {.id = id, .timestamp = sent, .title = "奖励", .message = "请查收",
            .items = pf::Table::array({{{"id", itemId}, {"count", count}}})};
  }
  std::string file() const { return dir.str() + MessageManager::fileNameForUid(kPlayer); }

  testsupport::TempDir dir;
  std::int64_t clock = kNow;
  std::unique_ptr<testsupport::LoopbackMessages> script;
  bool answered = false;
  std::vector<pf::Table> deletions;
};

TEST_F(MessageManagerTest, ANewPlayerAsksForTheLastSevenDays) {
  fetch();
  // With no mail seen, the last time counts as a week ago, and a request asks from one second
  // after it: 1709780000 - 604800 + 1 = 1709175201.
  EXPECT_EQ(lastAsked("msg_system_msg_list", "lastTimestamp"), kNow - kWeek + 1);
  ASSERT_TRUE(mail().requestMessageUnread(kPlayer).ok);
  ASSERT_TRUE(stepUntil([&] { return sent("msg_unread") == 1; }));
  EXPECT_EQ(lastAsked("msg_unread", "sysLastTime"), kNow - kWeek + 1);
  EXPECT_TRUE(std::filesystem::exists(file())) << "an empty record is written for the new player";
}

TEST_F(MessageManagerTest, ADeletedMailDoesNotComeBackAfterARestart) {
  script->addMail(kPlayer, {.id = 1, .timestamp = kNow - 100, .title = "旧", .message = "一"});
  script->addMail(kPlayer, {.id = 2, .timestamp = kNow - 50, .title = "新", .message = "二"});
  fetch();
  ASSERT_EQ(ids(), (std::vector<int>{2, 1})) << "newest first";
  // The removed mail is returned, and the announcement carries its table under data.
  ASSERT_NE(mail().deleteMessageDataWithId(2), nullptr);
  ASSERT_EQ(deletions.size(), 1u);
  EXPECT_EQ(deletions[0]["data"]["id"], 2);

  restart();
  EXPECT_EQ(ids(), std::vector<int>{1});
  fetch();
  // The deleted mail was the newest, and its time still sets the start at kNow - 49. Had the time
  // been taken from the remaining mail at kNow - 100, the server would be asked from kNow - 99 and
  // would send mail 2 again.
  EXPECT_EQ(lastAsked("msg_system_msg_list", "lastTimestamp"), kNow - 50 + 1);
  EXPECT_EQ(ids(), std::vector<int>{1});
}

TEST_F(MessageManagerTest, ARepeatedIdIsReplacedInPlaceAndNewOnesGoInFront) {
  script->addMail(kPlayer, {.id = 1, .timestamp = kNow - 300, .title = "一", .message = "a"});
  script->addMail(kPlayer, {.id = 2, .timestamp = kNow - 200, .title = "二", .message = "b"});
  fetch();
  // The server sends mail 1 again, changed and newer than the last time seen, with a new one.
  script->addMail(kPlayer, {.id = 3, .timestamp = kNow - 10, .title = "三", .message = "c"});
  // The second fetch asks from kNow - 199, so this changed copy falls within it while the
  // unchanged mail 2 does not.
  script->addMail(kPlayer, {.id = 1, .timestamp = kNow - 5, .title = "一改", .message = "a2"});
  fetch();
  // Mail 1 keeps its last place although it is now the newest, so the order of the list does not
  // strictly follow the timestamps after a replacement.
  EXPECT_EQ(ids(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(mail().getSysDataArr()[2]->getTitle(), "一改");
  EXPECT_EQ(mail().getLastMessageTime(), kNow - 5);
}

TEST_F(MessageManagerTest, TheServersCountAndUnclaimedAttachmentsMakeTheRedPointUntilTheInboxIsShown) {
  script->addMail(kPlayer, withItems(1, kNow - 30, ItemId::kGold, 100));
  script->addMail(kPlayer, withItems(2, kNow - 20, ItemId::kBean, 100));
  script->addMail(kPlayer, {.id = 3, .timestamp = kNow - 10, .title = "通知", .message = "无附件"});
  fetch();
  // The red point also depends on the login state, so it has to be set before the flags are
  // checked.
  gMgr().getLoginManager()->setIsLogin(true);
  int redraws = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++redraws; }, MessageManager::kDidUpdateMessageIsHasUnread);
  mail().updateMessageNumInfo({{"sysNum", 3}, {"hasHuafei", false}, {"hasReal", false}});
  // The server's 3 plus the two mails with unclaimed items.
  EXPECT_EQ(mail().getUnreadNum(), 5);
  EXPECT_TRUE(mail().getIsHasUnread());
  EXPECT_EQ(redraws, 3) << "one redraw per flag set";
  // Showing the inbox clears the server's count only; attachments keep counting until they are
  // claimed.
  mail().didShowAlert();
  EXPECT_EQ(mail().getUnreadNum(), 2) << "the mail without items does not count";
  gMgr().getLoginManager()->setIsLogin(false);
  EXPECT_FALSE(mail().getIsHasUnread()) << "no red point while logged out";
}

TEST_F(MessageManagerTest, AMailSevenDaysOldIsDroppedAtLoadAndOneASecondYoungerStays) {
  // This is the earliest second a first request covers, so both mails still arrive.
  script->addMail(kPlayer, withItems(1, kNow - kWeek + 1, ItemId::kGold, 1));
  script->addMail(kPlayer, withItems(2, kNow - kWeek + 2, ItemId::kGold, 1));
  fetch();
  clock = kNow + 1;  // mail 1 is now exactly seven days old
  ASSERT_EQ(ids(), (std::vector<int>{2, 1})) << "received mails are kept until a load";
  // At load mail 1 is 604800 seconds old and is dropped, while mail 2 is 604799 seconds old and
  // stays.
  restart();
  EXPECT_EQ(ids(), std::vector<int>{2});
  EXPECT_EQ(mail().getUnreadNum(), 1) << "counted at load, only what is left";
}

TEST_F(MessageManagerTest, ClaimingFiveHundredBeansAddsThemOnce) {
  script->addMail(kPlayer, withItems(7, kNow - 60, ItemId::kBean, 500));
  fetch();
  auto users = gMgr().getUserManager();
  users->setBean(1000);
  std::vector<pf::Table> claims;
  regMsg(this, [&](const std::string&, const BusPayload& p) { claims.push_back(p.data); },
         MessageManager::kResponseMessageAward);
  ASSERT_TRUE(mail().requestMessageAward(kPlayer, 7).ok);
  ASSERT_TRUE(stepUntil([&] { return claims.size() == 1; }));
  EXPECT_EQ(claims[0]["code"], 200);
  EXPECT_EQ(claims[0]["data"]["items"][0]["count"], 500);
  // 1000 beans before the claim plus the 500 attached.
  EXPECT_EQ(users->getBean(), 1500);
  EXPECT_TRUE(mail().getSysDataArr()[0]->getIsDone());

  // Hands the same answer in directly, as a repeated packet would. The done mark set by the first
  // answer keeps the beans from being added twice, though the answer is still announced as the
  // second entry in claims.
  mail().responseMessageAward(7, 200, claims[0]["data"]);
  EXPECT_EQ(users->getBean(), 1500) << "an answer repeated for a claimed mail adds nothing";
  ASSERT_TRUE(mail().requestMessageAward(kPlayer, 7).ok);
  // Waits for three answers: the first claim, the repeated one and the server's refusal, which is
  // then at index 2.
  ASSERT_TRUE(stepUntil([&] { return claims.size() == 3; }));
  EXPECT_EQ(claims[2]["code"], testsupport::LoopbackMessages::kMailDone);
  EXPECT_EQ(users->getBean(), 1500);
  EXPECT_TRUE(restart().getSysDataArr()[0]->getIsDone()) << "the claim is saved";
}

TEST_F(MessageManagerTest, ADamagedFileOrEntryLosesOnlyWhatIsDamaged) {
  script->addMail(kPlayer, {.id = 1, .timestamp = kNow - 60, .title = "好", .message = "一"});
  script->addMail(kPlayer, {.id = 2, .timestamp = kNow - 30, .title = "好", .message = "二"});
  fetch();
  // The file must exist before it is loaded below, and a save still pending would later overwrite
  // the edited record.
  settleSaves();
  // A stored list whose middle entry is not a mail: the others survive it.
  auto state = GameState::create(StateFileConfig::kDataXXTEAKey(), file(), StateFileConfig::kDataSecretKey());
  pf::Table record = *state->load();
  // Two valid mails surround an entry with a bad id and broken content, and a bare number ends the
  // list. Each entry is judged alone, so two of the four survive.
  pf::Table list = pf::Table::array({mail().getSysDataArr()[0]->toTable(), {{"id", "x"}, {"content", "{not json"}},
                                     mail().getSysDataArr()[1]->toTable(), 42});
  // The list is kept as JSON text inside the record, hence the dump.
  record["sysListJson"] = list.dump();
  ASSERT_TRUE(state->save(record));
  EXPECT_EQ(restart().getSysDataArr().size(), 2u);

  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {{"garbage", "not a state file"}, {"empty", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // restart lets pending saves out before it loads, so one left over here would replace the
    // damaged bytes and the case would test nothing.
    settleSaves();
    // With the backup gone as well, no second good copy is left to read.
    std::filesystem::remove(GameState::backupName(file()));
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the restart.
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_TRUE(restart().getSysDataArr().empty());
    fetch();
    EXPECT_EQ(lastAsked("msg_system_msg_list", "lastTimestamp"), kNow - kWeek + 1) << "a fresh record";
    // The last time seen was lost with the file, so the request reaches back a week and both mails
    // come again.
    EXPECT_EQ(mail().getSysDataArr().size(), 2u);
  }
}

TEST_F(MessageManagerTest, AnotherPlayersProfileOpensThatPlayersOwnEmptyInbox) {
  script->addMail(kPlayer, {.id = 1, .timestamp = kNow - 60, .title = "好", .message = "一"});
  fetch();
  ASSERT_EQ(mail().getSysDataArr().size(), 1u);
  // The id is changed before the profile message goes out, because that message makes the mailbox
  // switch to the current player.
  VKData()[kUid] = kPlayer + 1;
  sendMsg("didResponseSelfInfo", pf::Table{{"code", 200}});
  EXPECT_EQ(mail().getUid(), kPlayer + 1);
  EXPECT_TRUE(mail().getSysDataArr().empty());
  settleSaves();
  // Even an inbox without mails gets its own file, separate from the first player's.
  EXPECT_TRUE(std::filesystem::exists(dir.str() + MessageManager::fileNameForUid(kPlayer + 1)));
}

TEST_F(MessageManagerTest, RequestsWithoutTheirArgumentsSendNothing) {
  // Each call lacks one argument: a player id of 0, a mail id of 0 or an empty list. One missing
  // value is enough for a refusal, even when the others are valid.
  const SendResult results[] = {mail().requestSystemMessageList(0), mail().requestMessageUnread(0),
                                mail().requestMessageAward(kPlayer, 0), mail().requestMessageAward(0, 3),
                                mail().requestSendSystemMessage(pf::Table::array(), "{}")};
  for (const SendResult& result : results) {
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "参数错误");
  }
}

}  // namespace
}  // namespace mj
