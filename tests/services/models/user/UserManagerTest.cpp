/*
 * Runs UserManager behind a real login against the loopback game server and checks what its
 * answers change: the stored record, local data, bus events and follow-up requests. The two
 * helpers of the fixture drive most tests: they listen for an event, send a request and step the
 * application until the answer has been announced. The tests then compare the manager's state with
 * the announced payload, since an answer can be announced without being applied. Later tests cover
 * a pushed message and the login state seen by the application context.
 */
#include "services/models/user/UserManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "services/AppServices.h"
#include "app/GameAppSTContext.h"
#include "services/configs/EventConfig.h"
#include "services/models/login/LoginFixture.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/user/UserData.h"
#include "services/network/NetCode.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKTime.h"

namespace mj {
namespace {

using testsupport::BusRecorder;

// A logged-in player whose first profile (level 5, gold 2000) has arrived.
class UserSession : public fixture::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    ASSERT_TRUE(login().quickLoginRegister().ok);
    // The record arrives some steps after the login, and the tests read through getUserData
    // without a null check, so the setup waits for it.
    ASSERT_TRUE(stepUntil([this] { return user().getUserData() != nullptr; }, 0.25f, 400));
  }

  // Asks for the own profile and lets the server answer it with these fields.
  void answerSelfInfo(pf::Table fields) {
    pf::Table answer = {{"code", 200}, {"uid", kNewUid}, {"lv", 5}, {"gold", 2000}};
    // The given fields win over the base answer, so a test can change the level or even turn the
    // code into 500.
    answer.update(fields);
    server->setAnswer(REQUEST_USER_SELF_INFO, answer);
    // The login has already asked for the profile, so the check compares with this count instead
    // of expecting a total of one.
    const std::size_t before = server->receivedNamed(REQUEST_USER_SELF_INFO).size();
    // The recorder has to listen before the request goes out, or it could miss the event.
    BusRecorder answered({"didResponseSelfInfo"});
    ASSERT_TRUE(user().requestSelfInfo().ok);
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(stepUntil([&] { return !answered.events.empty(); }, 0.25f, 100));
    ASSERT_EQ(server->receivedNamed(REQUEST_USER_SELF_INFO).size(), before + 1);
  }

  // Sends a request of the manager and waits for the event its answer announces.
  pf::Table answered(const char* event, const std::function<SendResult()>& send) {
    // This helper returns a value, which ASSERT does not allow, so it uses EXPECT and hands back
    // an empty table if the event never came.
    BusRecorder bus({event});
    EXPECT_TRUE(send().ok);
    EXPECT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 100));
    return bus.events.empty() ? pf::Table() : bus.events[0].second;
  }
};

TEST_F(UserSession, AHigherLevelAnnouncesOneLevelUpUntilItIsShown) {
  EXPECT_EQ(user().getOldLevel(), 5);  // the first record after the login raised nothing
  // Level 5 is already known, so an answer with 6 raises one event carrying both levels. The old
  // level stays 5 until didShowLevelUp moves it to 6, after which another answer with 6 raises
  // nothing.
  BusRecorder bus({EVENT_DID_LEVEL_UP});
  answerSelfInfo({{"lv", 6}});
  ASSERT_EQ(bus.events.size(), 1u);
  EXPECT_EQ(bus.events[0].second, (pf::Table{{"oldLevel", 5}, {"newLevel", 6}}));
  EXPECT_EQ(user().getNewLevel(), 6);
  EXPECT_EQ(user().getOldLevel(), 5);
  user().didShowLevelUp();
  EXPECT_EQ(user().getOldLevel(), 6);
  answerSelfInfo({{"lv", 6}});
  EXPECT_EQ(bus.events.size(), 1u);
}

TEST_F(UserSession, APositiveVipValueOnceSeenStays) {
  // Zero does not count as seen, so 3 replaces it. After that an answered 5 is ignored, and both
  // the manager and the record keep 3.
  const std::pair<int, int> records[] = {{0, 0}, {3, 3}, {5, 3}};  // answered vip, then getVip
  for (const auto& [answeredVip, kept] : records) {
    SCOPED_TRACE(answeredVip);
    answerSelfInfo({{"vip", answeredVip}});
    EXPECT_EQ(user().getVip(), kept);
    EXPECT_EQ(user().getUserData()->getVip(), kept);
  }
}

TEST_F(UserSession, TheProfileSaysWhatToResume) {
  struct Case {
    const char* name;
    pf::Table fields;
    bool atArena;
    bool restoreAnnounced;
    std::size_t restoreRequests;
  };
  // A team together with a room leads to the arena event and no seat request. A room alone sends
  // one seat restore request. Zero for room and game sends nothing and announces at once that the
  // restore is over.
  const Case cases[] = {
      {"arena team in a room", {{"teamId", "team-9"}, {"roomId", 12}}, true, false, 0},
      {"a room without a team", {{"roomId", 12}}, false, false, 1},
      {"nothing to resume", {{"roomId", 0}, {"gameId", 0}}, false, true, 0},
  };
  // The seat driver's own restore answer would be announced under the same name: it is held.
  server->setMode(REQUEST_SEAT_RESTORE, testsupport::LoopbackGameServer::Mode::Hold);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BusRecorder bus({"isAtGameArenaing", EVENT_RESPONSE_RESTORE});
    const std::size_t restores = server->receivedNamed(REQUEST_SEAT_RESTORE).size();
    answerSelfInfo(c.fields);
    // Several of the expected counts are zero. The extra steps give a late event or request time
    // to show up before the counting.
    for (int i = 0; i < 4; ++i) step(0.25f);
    const auto names = bus.names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "isAtGameArenaing"), c.atArena ? 1 : 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), EVENT_RESPONSE_RESTORE), c.restoreAnnounced ? 1 : 0);
    EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_RESTORE).size(), restores + c.restoreRequests);
  }
}

TEST_F(UserSession, AFailingProfileAnswerAppliesNothingButIsStillAnnounced) {
  // Comparing the pointer later shows that the record was not replaced, not merely that its values
  // look the same.
  const auto before = user().getUserData();
  BusRecorder bus({"didResponseSelfInfo", EVENT_RESPONSE_RESTORE});
  answerSelfInfo({{"code", 500}, {"lv", 9}, {"gold", 1}});
  EXPECT_EQ(user().getUserData(), before);
  EXPECT_EQ(user().getGold(), 2000);
  // The restore event is missing too: a failed profile does not decide whether there is something
  // to resume.
  ASSERT_EQ(bus.names(), std::vector<std::string>{"didResponseSelfInfo"});
  EXPECT_EQ(bus.events[0].second["code"], 500);
  EXPECT_EQ(bus.events[0].second["data"]["lv"], 9);
}

TEST_F(UserSession, ProfileAndPasswordChangesStoreWhatTheServerAccepted) {
  // A value is put in first to show that a nickname change leaves the worn title alone; the
  // request with newtitle then does overwrite it.
  VKData()[kTitleId] = 4;
  answered("responseSetUserInfo", [&] { return user().requestSetUserInfo(kNewUid, {{"nickname", "新名"}}); });
  EXPECT_EQ(VKData()[kTitleId], 4);
  EXPECT_EQ(user().getUserData()->getNickname(), "新名");
  const pf::Table worn =
      answered("responseSetUserInfo", [&] { return user().requestSetUserInfo(kNewUid, {{"newtitle", -1}}); });
  // The announcement carries the changed field and the uid, not the whole profile.
  EXPECT_EQ(worn, (pf::Table{{"code", 200}, {"data", {{"newtitle", -1}, {"uid", kNewUid}}}}));
  EXPECT_EQ(VKData()[kTitleId], -1);
  EXPECT_EQ(user().getUserData()->getNewtitle(), -1);

  // An empty change and an upload without the big image are turned down with a message in the
  // returned result.
  EXPECT_EQ(user().requestSetUserInfo(kNewUid, pf::Table()).message, "没有修改信息");
  EXPECT_EQ(user().requestUploadImage(kNewUid, std::nullopt, "small.jpg").message, "参数错误");

  answered("responseSetPassword",
           [&] { return user().requestSetPassword(kNewUid, std::string("pw-new-91"), kNewPassword); });
  EXPECT_EQ(VKData()[kPassword], "pw-new-91");
  EXPECT_EQ(VKData()[kOriginalPwd], true);
  ASSERT_EQ(sent(REQUEST_USER_SETTING_PASSWORD).size(), 1u);
  EXPECT_EQ(sent(REQUEST_USER_SETTING_PASSWORD)[0]["oldPassword"], kNewPassword);
  // The password change never reaches a log line.
  step(0.2f);
  EXPECT_EQ(logText().find("pw-new-91"), std::string::npos);
  EXPECT_EQ(logText().find(kNewPassword), std::string::npos);

  // The new password is stored on success only. After a 500 the one accepted before must remain,
  // as the server still expects it.
  server->setAnswer(REQUEST_USER_SETTING_PASSWORD, {{"code", 500}});
  answered("responseSetPassword",
           [&] { return user().requestSetPassword(kNewUid, std::string("pw-other"), "pw-new-91"); });
  EXPECT_EQ(VKData()[kPassword], "pw-new-91");
}

TEST_F(UserSession, AnAcceptedHeadUploadIsRememberedAndTheRecordAskedForAgain) {
  const std::string big = dir->str() + "head_big.jpg";
  const std::string small = dir->str() + "head_small.jpg";
  // The length is given because the text holds a zero byte, at which a plain C string would end: 2
  // + 3 + 1 + 5 = 11 bytes. The literal is split because the b of "big" would otherwise be read as
  // another hex digit.
  const std::string bigBytes("\xff\xd8" "big\0bytes", 11);
  // The unnamed stream is closed at the end of the statement, so the bytes are on disk before the
  // upload reads the file.
  std::ofstream(big, std::ios::binary) << bigBytes;
  EXPECT_EQ(user().requestUploadImage(kNewUid, big, small).message, "参数错误");  // the small file is missing
  std::ofstream(small, std::ios::binary) << "small";

  // Counted before the upload, because the accepted upload itself causes the new request awaited
  // at the end.
  const std::size_t infos = server->receivedNamed(REQUEST_USER_INFO).size();
  const pf::Table done = answered("responseUploadImage", [&] { return user().requestUploadImage(kNewUid, big, small); });
  EXPECT_EQ(done["code"], 200);
  ASSERT_EQ(sent(REQUEST_UPLOAD_IMAGE).size(), 1u);
  // The image bytes go out whole, as binary.
  const auto binary = [](const std::string& bytes) {
    return pf::Table::binary(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  };
  EXPECT_EQ(sent(REQUEST_UPLOAD_IMAGE)[0]["big"], binary(bigBytes));
  EXPECT_EQ(sent(REQUEST_UPLOAD_IMAGE)[0]["small"], binary("small"));
  EXPECT_EQ(UserData::getLocalIconPath(), big);
  EXPECT_EQ(UserData::getLastUploadTime(), VKTime::GetCurrentTime());
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(REQUEST_USER_INFO).size() == infos + 1; }, 0.25f, 100));
}

TEST_F(UserSession, TheApplicationAndTheStatisticsReadTheLoginAndTheBalances) {
  bindSTContext(std::make_shared<GameAppSTContext>());
  EXPECT_TRUE(appServices().getIsLogin());
  EXPECT_TRUE(appServices().hasUserData());
  EXPECT_TRUE(getSTContext().getIsLogin());
  EXPECT_EQ(getSTContext().getGold(), 2000);
  // The diamond balance is unknown until set, which is different from zero.
  EXPECT_EQ(getSTContext().getDiamond(), std::nullopt);
  user().setDiamond(35);
  user().setDiamond(std::nullopt);  // a missing value changes nothing
  EXPECT_EQ(getSTContext().getDiamond(), 35);
  login().closeConnect();
  EXPECT_FALSE(getSTContext().getIsLogin());
  // The bound context is global, so it is taken out again before the next test.
  bindSTContext(nullptr);
}

TEST_F(UserSession, AnotherPlayersRecordIsOnlyAnnounced) {
  const auto own = user().getUserData();
  // The answer repeats the uid that was asked for, so one answerer serves both the other player's
  // request and the own one below.
  server->setAnswerer(REQUEST_USER_INFO, [](const testsupport::LoopbackGameServer::Received& r) {
    return pf::Table{{"code", 200}, {"uid", r.record["uid"]}, {"lv", 30}, {"nickname", "对手"}};
  });
  const pf::Table other = answered("didResponseUserInfo", [&] { return user().requestUserInfo(4242); });
  EXPECT_EQ(other["isSelfInfo"], false);
  EXPECT_EQ(other["data"]["uid"], 4242);
  // The other player's level 30 must not reach the own record. The same answer under the own uid
  // does, and its nickname also lands in the local data.
  EXPECT_EQ(user().getUserData(), own);
  const pf::Table self = answered("didResponseUserInfo", [&] { return user().requestUserInfo(kNewUid); });
  EXPECT_EQ(self["isSelfInfo"], true);
  EXPECT_EQ(user().getUserData()->getLevel(), 30);
  EXPECT_EQ(VKData()[kNickname], "对手");
}

// A profile from the server whose texts are not UTF-8 is stored with the bad bytes replaced, so the
// local data it lands in can still be written.
TEST_F(UserSession, ProfileTextsThatAreNotUtf8AreStoredValid) {
  // The byte FF never occurs in UTF-8, and C3 opens a two-byte character whose second byte is
  // missing. Each must become one replacement character.
  const pf::Table bad = {{"nickname", std::string("阿\xFF")}, {"icon", std::string("\xC3")}};
  struct Case {
    const char* name;
    std::function<void()> answer;
  };
  const Case cases[] = {
      {"own profile", [&] { answerSelfInfo(bad); }},
      {"own record by uid",
       [&] {
         server->setAnswerer(REQUEST_USER_INFO, [&](const testsupport::LoopbackGameServer::Received&) {
           pf::Table answer = {{"code", 200}, {"uid", kNewUid}, {"lv", 5}};
           answer.update(bad);
           return answer;
         });
         answered("didResponseUserInfo", [&] { return user().requestUserInfo(kNewUid); });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting an old name first keeps the second case from passing on what the first one stored.
    VKData()[kNickname] = "旧";
    c.answer();
    EXPECT_EQ(VKData()[kNickname], "阿\uFFFD");
    EXPECT_EQ(VKData()[kIcon], "\uFFFD");
    EXPECT_EQ(user().getUserData()->getNickname(), "阿\uFFFD");
    EXPECT_NO_THROW((void)VKData().dump());
  }
}

TEST_F(UserSession, TheSystemInformationPushReachesItsManagers) {
  BusRecorder bus({EVENT_ON_USER_SYSTEM_INFO});
  server->push(ON_USER_SYSTEM_INFO, {{"redEnable", true}, {"sysMessageNum", 2}});
  ASSERT_TRUE(stepUntil([&] { return !bus.events.empty(); }, 0.25f, 100));
  EXPECT_EQ(bus.events[0].second["data"]["sysMessageNum"], 2);
  // A push without a notice counts as the notice of this run.
  EXPECT_TRUE(gMgr().getNoticeManager()->getDidGetNotice());
  // The log line shows that redEnable from the same push was passed on as well.
  EXPECT_NE(logText().find("HongBaoManager:setEnable true"), std::string::npos);
}

TEST_F(UserSession, AShareRewardTimeOfTodayMarksBothShareValues) {
  struct Case {
    const char* name;
    std::string time;
    bool marked;
  };
  // The server clock stands at the login answer's time: 2020-09-13 20:26 in UTC+8. The texts are
  // local times of the device, so each lies within its day in any time zone.
  const Case cases[] = {
      {"two days ago", "2020-09-11 12:00", false},
      {"another length", "2020-09-13 12:0", false},
      {"today", "2020-09-13 12:00", true},
  };
  // The unmarked cases run first, so the mark made by the last one cannot reach them. "2020-09-13
  // 12:0" names today but has 15 characters instead of 16, and it marks nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answerSelfInfo({{"shareAwardTime", c.time}});
    EXPECT_EQ(getTodayValue(kIsTodayDidShared, false), c.marked);
    EXPECT_EQ(getTodayValue(kIsTodayDidGetedShareReward, false), c.marked);
  }
}

}  // namespace
}  // namespace mj
