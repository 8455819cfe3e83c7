/*
 * Checks what request and push objects do with an incoming record: how they store it, convert it
 * to a model and tell their callback. Requests get their answer handed to them directly, while
 * pushes travel over the message bus to whichever objects listen for their name. Bus, clock and VK
 * data are shared between tests, so the fixture resets them before and after each one and pins the
 * device clock to a fixed value.
 */
#include <gtest/gtest.h>

#include "services/network/NetServices.h"
#include "services/network/ProtoConfig.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

using mj::PublishBase;
using mj::RequestBase;

namespace {

class MessageObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    mj::resetMsgManager();
    mj::setNetServices(nullptr);
    mj::VKTime::reset();
    mj::resetVKData();
    mj::VKTime::setDeviceClock([] { return std::int64_t{1000000000}; });
  }
  void TearDown() override {
    mj::resetMsgManager();
    mj::VKTime::reset();
    mj::resetVKData();
  }
};

// A push class that turns the record into the count of its entries.
class CountingPublish : public PublishBase {
 public:
  using PublishBase::PublishBase;
  std::any responseData2Model(const pf::Table& data) override {
    ++conversions;
    // Makes the model depend on the record: {"uid", "host"} gives 2, and a push without data gives
    // 0.
    return static_cast<int>(data.size());
  }
  int conversions = 0;
};

TEST_F(MessageObjects, AnAnswerStoresCodeAndModelWithOrWithoutACallback) {
  RequestBase silent({{"uid", 1}}, nullptr, mj::REQUEST_SEAT_HOST);
  EXPECT_EQ(silent.getCode(), 0);
  EXPECT_FALSE(silent.getResponseModel().has_value());
  silent.handleResponse({{"code", 200}, {"x", 1}});
  EXPECT_EQ(silent.getCode(), 200);
  EXPECT_EQ(silent.getResponseTable(), (pf::Table{{"code", 200}, {"x", 1}}));

  // No record is an empty record: no code, nothing for the clock.
  int calls = 0;
  RequestBase withCallback({{"uid", 1}}, [&](RequestBase& r) {
    ++calls;
    EXPECT_EQ(r.getCode(), 0);
  }, mj::REQUEST_SEAT_HOST);
  withCallback.handleResponse(pf::Table());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(withCallback.getResponseTable(), pf::Table::object());
  // The empty record brought no time with it, so the clock still shows the device time set in
  // SetUp.
  EXPECT_EQ(mj::VKTime::GetCurrentTime(), 1000000000);
}

TEST_F(MessageObjects, ThePushBaseConvertsAndKeepsTheModelOnlyWithACallback) {
  CountingPublish quiet(nullptr, mj::ON_SEAT_HOST);
  std::vector<int> heard;
  CountingPublish loud([&](PublishBase& p) { heard.push_back(std::any_cast<int>(p.getResponseModel())); },
                       mj::ON_SEAT_HOST);
  mj::sendMsg(mj::ON_SEAT_HOST, pf::Table{{"data", {{"uid", 1}, {"host", true}}}});
  // The conversion runs even with nobody to tell; only its result is not kept.
  EXPECT_EQ(quiet.conversions, 1);
  EXPECT_FALSE(quiet.getResponseModel().has_value());
  EXPECT_EQ(loud.conversions, 1);
  // A push without data is converted from nothing.
  mj::sendMsg(mj::ON_SEAT_HOST);
  EXPECT_EQ(heard, (std::vector<int>{2, 0}));
}

TEST_F(MessageObjects, TwoObjectsOfOneNameBothHearEachPushUntilTheyStopListening) {
  std::vector<std::string> order;
  PublishBase first([&](PublishBase&) { order.push_back("first"); }, mj::ON_PRVIATE_SETTING_GAME_INFO);
  auto second = std::make_unique<PublishBase>([&](PublishBase& p) {
    order.push_back("second");
    EXPECT_EQ(p.getResponseTable(), (pf::Table{{"roundNum", 8}}));
  }, mj::ON_PRVIATE_SETTING_GAME_INFO);
  mj::sendMsg(mj::ON_PRVIATE_SETTING_GAME_INFO, pf::Table{{"data", {{"roundNum", 8}}}});
  EXPECT_EQ(order.size(), 2u);

  // The object stays alive here, so this shows that clearing alone ends the listening.
  first.clearEventListener();
  second.reset();  // destruction stops listening too
  mj::sendMsg(mj::ON_PRVIATE_SETTING_GAME_INFO, pf::Table{{"data", {{"roundNum", 8}}}});
  // Still two entries: the second push reached neither object.
  EXPECT_EQ(order.size(), 2u);
}

}  // namespace
