/*
 * Checks under which name a request goes out, when its data is read, and what is left in it after
 * a failed or nearly empty answer. Socket tests call connect() before sending, while HTTP requests
 * need no such step. The tests look at both ends: receivedNamed() shows what reached the server,
 * and the shared callback from keep() gathers finished requests in answered. Since sending is
 * asynchronous, each check of an arrival or an answer comes after a stepUntil() that waits for it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/models/relief/ReliefData.h"
#include "services/models/user/UserData.h"
#include "services/network/HttpClient.h"
#include "services/network/ProtoConfig.h"
#include "services/network/SocketClient.h"
#include "services/network/request/hall/HallRequests.h"
#include "table/network/request/seat/SeatRequests.h"
#include "services/network/request/st/STRequests.h"
#include "services/network/request/user/UserRequests.h"
#include "support/NetworkFixture.h"

namespace mj {
namespace {

using pf::Table;
using testsupport::LoopbackGameServer;

class RequestClasses : public testsupport::NetworkFixture {
 protected:
  // Returns once client and server both see the connection, so that a following send has an
  // established socket.
  void connect() {
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", server->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && server->clientConnected(); }, 0.25f));
  }

  // The callback every request of a test shares: it keeps the requests it was called with.
  RequestBase::Callback keep() {
    // Holding a shared pointer keeps the request, with its code and model, readable after the
    // client has let go of it. The requests must therefore be created by make_shared.
    return [this](RequestBase& done) { answered.push_back(done.shared_from_this()); };
  }

  // Starts empty for each test, because gtest builds a new fixture every time, so waits can
  // compare its size with the test's own number of sends.
  std::vector<RequestPtr> answered;
};

// Each class of the family with the request a manager would build, and its message constant.
struct Member {
  const char* constant;
  // With std::nullopt the class's constant applies; a given name replaces it.
  std::function<RequestPtr(std::optional<std::string> name)> build;
};

// The model is captured by value, so build can be called repeatedly and makes a fresh request each
// time. The callback is null, as these checks look only at names and at what the server received.
template <class R>
Member member(const char* constant, Table model) {
  return {constant, [model](std::optional<std::string> name) { return std::make_shared<R>(model, nullptr, name); }};
}

TEST_F(RequestClasses, WithoutANameEachClassSendsUnderItsConstantWithANameUnderThatName) {
  connect();
  const std::vector<Member> socketMembers = {
      member<RequestHost>(REQUEST_SEAT_HOST, {{"uid", 7}}),
      member<RequestLack>(REQUEST_SEAT_LACK, {{"uid", 7}, {"lack", 2}}),
      member<RequestRestore>(REQUEST_SEAT_RESTORE, {{"uid", 7}}),
      member<RequestConnectEntry>(REQUEST_CONNECT_ENTRY, {{"uid", 7}, {"token", "t"}}),
      member<RequestSelfInfo>(REQUEST_USER_SELF_INFO, {{"uid", 7}, {"usrLastTime", 0}}),
      member<RequestUserInfo>(REQUEST_USER_INFO, {{"uid", 7}}),
      member<RequestReliefInfo>(REQUEST_USER_RELIEF_INFO, {{"uid", 7}}),
      member<RequestHallOnlineNum>(EVENT_RESPONSE_HALL_ONLINE_NUM, {{"uid", 7}}),
  };
  for (const Member& m : socketMembers) {
    SCOPED_TRACE(m.constant);
    // Counting from the size before the send keeps the check right even if messages of that name
    // arrived earlier. back() below is then the newest one.
    const std::size_t before = server->receivedNamed(m.constant).size();
    ASSERT_TRUE(gSocketClient().sendGameServer(m.build(std::nullopt)).ok);
    ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(m.constant).size() == before + 1; }));
    EXPECT_EQ(server->receivedNamed(m.constant).back().record["uid"], 7);
  }
  // A creator's name wins over the class's constant.
  const std::size_t leaves = server->receivedNamed(REQUEST_SEAT_LEAVE).size();
  ASSERT_TRUE(gSocketClient().sendGameServer(std::make_shared<RequestHost>(Table{{"uid", 8}}, nullptr,
                                                                           REQUEST_SEAT_LEAVE)).ok);
  ASSERT_TRUE(stepUntil([&] { return server->receivedNamed(REQUEST_SEAT_LEAVE).size() == leaves + 1; }));
  EXPECT_EQ(server->receivedNamed(REQUEST_SEAT_LEAVE).back().record["uid"], 8);
  // The one message counted here is the RequestHost sent in the loop above; the renamed one must
  // not add a second.
  EXPECT_TRUE(server->receivedNamed(REQUEST_SEAT_HOST).size() == 1u) << "nothing went out under the constant";

  const std::vector<Member> httpMembers = {
      member<RequestLogin>(REQUEST_USER_LOGIN, {{"uid", 7}}),
      member<RequestRegister>(REQUEST_USER_REGISER, {{"uuid", "u"}}),
      member<RequestEvent>(REQUEST_EVENT, {{"uid", 7}}),
      member<RequestEventCount>(REQUEST_EVENT_COUNT, {{"uid", 7}}),
      member<RequestUploadImage>(REQUEST_UPLOAD_IMAGE, {{"uid", 7}}),
  };
  // For the HTTP classes only the names are compared, without a server. Login alone is sent below,
  // and it is picked by index, so it must stay first in the list.
  for (const Member& m : httpMembers) {
    EXPECT_EQ(m.build(std::nullopt)->getName(), m.constant);
    EXPECT_EQ(m.build("other")->getName(), "other");
  }
  ASSERT_TRUE(gHttpClient().sendLoginServer(httpMembers[0].build(std::nullopt)).ok);
  ASSERT_TRUE(stepUntil([&] { return !server->receivedNamed(REQUEST_USER_LOGIN).empty(); }));
}

// The request shares the action record instead of copying it at construction. The number starts as
// 1, is set to 5 before the send, and 5 is what arrives, with the cards unchanged.
TEST_F(RequestClasses, TheActionGoesOutAsTheRecordStandsWhenSent) {
  connect();
  auto action = SeatActionData::create(Table{{"uid", 7}, {"action", 2}, {"cards", {11}}, {"number", 1}});
  ASSERT_NE(action, nullptr);
  auto request = std::make_shared<RequestAction>(action, keep());
  EXPECT_EQ(request->getName(), REQUEST_SEAT_ACTION);
  action->setNumber(5);  // a change after construction still goes out
  ASSERT_TRUE(gSocketClient().sendGameServer(request).ok);
  ASSERT_TRUE(stepUntil([&] { return !server->receivedNamed(REQUEST_SEAT_ACTION).empty(); }));
  const Table sent = server->receivedNamed(REQUEST_SEAT_ACTION)[0].record;
  EXPECT_EQ(sent["number"], 5);
  EXPECT_EQ(sent["cards"], Table({11}));
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 1; }));

  // A null record passes the constructor and is refused at the send, which reports the error in
  // its return value.
  const auto empty = gSocketClient().sendGameServer(std::make_shared<RequestAction>(nullptr, keep()));
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.message, "请求的数据是nil类型");
}

TEST_F(RequestClasses, FailureAnswersStillGiveTheirRecords) {
  connect();
  // The failure code sits inside an ordinary answer here, so the requests keep 500 and 404 as
  // their codes and still convert to a user.
  server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 500}});
  server->setAnswer(REQUEST_USER_INFO, {{"code", 404}});
  server->setAnswer(REQUEST_USER_RELIEF_INFO, {{"code", 200}});
  ASSERT_TRUE(gSocketClient().sendGameServer(std::make_shared<RequestSelfInfo>(Table{{"uid", 7}}, keep())).ok);
  ASSERT_TRUE(gSocketClient().sendGameServer(std::make_shared<RequestUserInfo>(Table{{"uid", 9}}, keep())).ok);
  ASSERT_TRUE(gSocketClient().sendGameServer(std::make_shared<RequestReliefInfo>(Table{{"uid", 7}}, keep())).ok);
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 3; }));

  // Relies on the answers coming back in the order sent: index 0 is the self info with 500, index
  // 1 the user info with 404.
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(answered[i]->getName());
    EXPECT_EQ(answered[i]->getCode(), i == 0 ? 500 : 404);
    const auto* user = std::any_cast<UserDataPtr>(&answered[i]->getResponseModel());
    // Tests first that the model has the expected type, then that the pointer in it is not null.
    ASSERT_TRUE(user && *user);
    EXPECT_EQ((*user)->getUid(), 0);
    // The defaults are not all zero: level and maximum level start at 1 and the status at -1.
    EXPECT_EQ((*user)->getLevel(), 1);
    EXPECT_EQ((*user)->getMaxLevel(), 1);
    EXPECT_EQ((*user)->getStatus(), -1);
    EXPECT_EQ((*user)->getGold(), 0);
  }
  const auto* relief = std::any_cast<ReliefDataPtr>(&answered[2]->getResponseModel());
  ASSERT_TRUE(relief && *relief) << "an answer without relief fields gives a record with defaults";
  EXPECT_EQ((*relief)->getIndex(), 0);
  EXPECT_EQ((*relief)->getMaxAwardTimes(), 0);
  // The missing gold list is null, not an empty array.
  EXPECT_TRUE((*relief)->getGoldArr().is_null());
}

TEST_F(RequestClasses, AFailedStatisticsPostReachesItsCallbackWithOnlyCodeZero) {
  server->setHttpStatus(kLoginHost1, 500);
  auto request = std::make_shared<RequestEvent>(
      Table{{"uid", 7}, {"ver", "1.0"}, {"chn", 3}, {"events", Table::array()}, {"uuid", "u"}}, keep());
  ASSERT_TRUE(gHttpClient().sendResourceServer(request).ok);
  ASSERT_TRUE(stepUntil([&] { return answered.size() == 1; }));
  EXPECT_EQ(answered[0]->getCode(), 0);
  // Compares the whole table, so any further field beside the code would fail the test.
  EXPECT_EQ(answered[0]->getResponseTable(), (Table{{"code", 0}}));
}

}  // namespace
}  // namespace mj
