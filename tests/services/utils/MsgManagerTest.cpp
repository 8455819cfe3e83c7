#include "services/utils/MsgManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/utils/ErrorTrace.h"

namespace mj {
namespace {

class MsgManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetMsgManager();
    ErrorTrace::reset();
    loadMsgManager();
    regMsg(&debugOwner_, [this](const std::string&, const BusPayload& p) {
      reports_.push_back(p.data.value("msg", ""));
    }, "on.debug");
  }
  void TearDown() override { resetMsgManager(); }

  int debugOwner_ = 0;
  std::vector<std::string> reports_;
};

TEST_F(MsgManagerTest, NamesMatchWithoutCaseButOwnersUnregisterAsWritten) {
  struct Case {
    const char* registered;
    const char* sent;
    const char* unregistered;  // nullptr: no unregistration
    int expectedCalls;
  };
  const Case cases[] = {
      {"didSocketClose", "DIDSOCKETCLOSE", nullptr, 1},
      {"didSocketClose", "didsocketclose", nullptr, 1},
      {"didSocketClose", "didSocketClose", "didSocketClose", 0},
      // The owner's record keys the name as written, so another spelling leaves the listener.
      {"didSocketClose", "didSocketClose", "DIDSOCKETCLOSE", 1},
      {"didSocketClose", "didSocketOpen", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.registered) + " / " + c.sent);
    int owner = 0;
    int calls = 0;
    std::string seenName;
    regMsg(&owner, [&](const std::string& name, const BusPayload&) { ++calls; seenName = name; },
           c.registered);
    if (c.unregistered) unregMsg(&owner, c.unregistered);
    sendMsg(c.sent);
    EXPECT_EQ(calls, c.expectedCalls);
    if (calls > 0) {
      EXPECT_EQ(seenName, MsgManager::upperName(c.sent));
    }
    unregAllMsg(&owner);
  }
}

TEST_F(MsgManagerTest, AnOwnerKeepsEveryRegistrationAndReleasesThemTogether) {
  int owner = 0;
  int first = 0;
  int second = 0;
  regMsg(&owner, [&](const std::string&, const BusPayload&) { ++first; }, "didLevelUp");
  regMsg(&owner, [&](const std::string&, const BusPayload&) { ++second; }, "didLevelUp");
  sendMsg("didLevelUp");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);

  unregAllMsg(&owner);
  sendMsg("didLevelUp");
  EXPECT_EQ(first + second, 2);
  EXPECT_EQ(getMsgManager()->getListenerCount("didLevelUp"), 0u);
  unregAllMsg(&owner);  // a second release, and one of an owner that never registered, do nothing
  int stranger = 0;
  unregAllMsg(&stranger);

  // unregMsg by name releases both listeners of that name and keeps the owner's other names.
  regMsg(&owner, [&](const std::string&, const BusPayload&) { ++first; }, "a");
  regMsg(&owner, [&](const std::string&, const BusPayload&) { ++first; }, "a");
  regMsg(&owner, [&](const std::string&, const BusPayload&) { ++second; }, "b");
  unregMsg(&owner, "a");
  sendMsg("a");
  sendMsg("b");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

TEST_F(MsgManagerTest, TwoOwnersOfOneNameAreIndependent) {
  int ownerA = 0;
  int ownerB = 0;
  std::vector<const void*> calls;
  regMsg(&ownerA, [&](const std::string&, const BusPayload&) { calls.push_back(&ownerA); }, "x");
  regMsg(&ownerB, [&](const std::string&, const BusPayload&) { calls.push_back(&ownerB); }, "x");
  sendMsg("x");
  EXPECT_EQ(calls.size(), 2u);
  unregAllMsg(&ownerA);
  calls.clear();
  sendMsg("x");
  EXPECT_EQ(calls, std::vector<const void*>{&ownerB});
}

TEST_F(MsgManagerTest, AHandlerThatReleasesAnOwnerNotYetCalledPreventsThatCall) {
  int ownerA = 0;
  int ownerB = 0;
  int calls = 0;
  // Whichever runs first releases the other, so exactly one of them is called.
  regMsg(&ownerA, [&](const std::string&, const BusPayload&) { ++calls; unregAllMsg(&ownerB); }, "e");
  regMsg(&ownerB, [&](const std::string&, const BusPayload&) { ++calls; unregAllMsg(&ownerA); }, "e");
  sendMsg("e");
  EXPECT_EQ(calls, 1);

  // A handler that releases itself while running finishes its own call safely.
  int self = 0;
  int selfCalls = 0;
  regMsg(&self, [&](const std::string&, const BusPayload& p) {
    unregAllMsg(&self);
    selfCalls += p.data.get<int>();  // the payload must still be readable after the release
  }, "once");
  sendMsg("once", pf::Table(5));
  sendMsg("once", pf::Table(5));
  EXPECT_EQ(selfCalls, 5);
}

TEST_F(MsgManagerTest, ASendFromInsideAHandlerIsDeliveredCompletelyFirst) {
  int outer = 0;
  int inner1 = 0;
  int inner2 = 0;
  std::vector<std::string> order;
  regMsg(&outer, [&](const std::string&, const BusPayload&) {
    order.push_back("outer begin");
    sendMsg("inner", pf::Table{{"n", 1}});
    order.push_back("outer end");
  }, "outer");
  regMsg(&inner1, [&](const std::string&, const BusPayload& p) {
    order.push_back("inner " + std::to_string(p.data.value("n", 0)));
  }, "inner");
  regMsg(&inner2, [&](const std::string&, const BusPayload& p) {
    order.push_back("inner " + std::to_string(p.data.value("n", 0)));
  }, "inner");
  sendMsg("outer");
  EXPECT_EQ(order, (std::vector<std::string>{"outer begin", "inner 1", "inner 1", "outer end"}));
}

TEST_F(MsgManagerTest, PayloadsAndEmptySends) {
  int owner = 0;
  std::vector<bool> none;
  std::string objectText;
  regMsg(&owner, [&](const std::string&, const BusPayload& p) {
    none.push_back(p.isNone());
    if (const auto* text = p.getObject<std::string>()) objectText = *text;
  }, "p");
  sendMsg("p");
  sendMsg("p", pf::Table{{"code", 200}});
  sendMsg("p", BusPayload(nullptr, std::string("dialog")));
  EXPECT_EQ(none, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(objectText, "dialog");
  sendMsg("nobodyListens");  // does nothing
}

TEST_F(MsgManagerTest, AFailingListenerIsReportedOnceAndTheListenersAfterItStillRun) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    const char* reported;
  };
  const Case cases[] = {
      {"std::exception", [] { throw std::runtime_error("handler broke"); }, "handler broke"},
      {"any other value", [] { throw 42; }, "unknown error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports_.clear();
    int first = 0;
    int middle = 0;
    int third = 0;
    std::vector<std::string> order;
    regMsg(&first, [&](const std::string&, const BusPayload&) { order.push_back("first"); }, "seat");
    regMsg(&middle, [&](const std::string&, const BusPayload&) {
      order.push_back("middle");
      c.fail();
    }, "seat");
    regMsg(&third, [&](const std::string&, const BusPayload&) { order.push_back("third"); }, "seat");
    sendMsg("seat");
    EXPECT_EQ(order, (std::vector<std::string>{"first", "middle", "third"}));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_NE(reports_[0].find(c.reported), std::string::npos);
    EXPECT_NE(reports_[0].find("sendMsg SEAT"), std::string::npos);
    for (const void* owner : {&first, &middle, &third}) unregAllMsg(owner);
  }
}

TEST_F(MsgManagerTest, AFailingDebugListenerIsOnlyLoggedAndTheOthersStillHear) {
  int broken = 0;
  int after = 0;
  int afterCalls = 0;
  regMsg(&broken, [](const std::string&, const BusPayload&) { throw std::runtime_error("debug view broke"); },
         "on.debug");
  regMsg(&after, [&](const std::string&, const BusPayload&) { ++afterCalls; }, "on.debug");
  int thrower = 0;
  regMsg(&thrower, [](const std::string&, const BusPayload&) { throw std::runtime_error("handler broke"); }, "seat");
  sendMsg("seat");
  // The report of the failing "on.debug" listener is only logged; every debug listener hears the first.
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(afterCalls, 1);
}

TEST_F(MsgManagerTest, AnEmptyNameIsAnErrorAndRegistersNothing) {
  int owner = 0;
  EXPECT_EQ(regMsg(&owner, [](const std::string&, const BusPayload&) {}, ""), 0u);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(getMsgManager()->getListenerCount(""), 0u);
}

}  // namespace
}  // namespace mj
