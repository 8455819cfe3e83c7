#include "services/models/marquee/MarqueeManager.h"

#include <gtest/gtest.h>

#include "ui/views/MarqueeFixture.h"

namespace {

using testsupport::QueueingMarqueeManager;
using Queue = QueueingMarqueeManager::Queue;

class MarqueeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mj::resetMsgManager();
    mj::loadMsgManager();
  }
  void TearDown() override { mj::resetMsgManager(); }
  QueueingMarqueeManager manager;
};

TEST_F(MarqueeManagerTest, TextsComeSystemFirstThenClientThenGeneralEachOldestFirst) {
  manager.addInfo("g1");
  manager.queueText(Queue::Client, "c1");
  manager.queueText(Queue::General, "g2");
  manager.queueText(Queue::System, "s1");
  manager.queueText(Queue::Client, "c2");
  manager.queueText(Queue::System, "s2");
  EXPECT_EQ(manager.getMessageCount(), 6);
  std::vector<std::string> order;
  while (auto text = manager.getMessage()) order.push_back(*text);
  EXPECT_EQ(order, (std::vector<std::string>{"s1", "s2", "c1", "c2", "g1", "g2"}));
  EXPECT_EQ(manager.getMessageCount(), 0);
  EXPECT_EQ(manager.getMessage(), std::nullopt);
}

TEST_F(MarqueeManagerTest, AddInfoQueuesAndAnnouncesTheTextsInRunMarkup) {
  std::vector<pf::Table> announced;
  mj::regMsg(this, [&](const std::string&, const mj::BusPayload& msg) { announced.push_back(msg.data); },
             mj::MarqueeManager::kSetMarqueeInfoEvent);
  manager.addInfo(std::vector<std::string>{"<div fontcolor=#FF0000>红</div>", "plain"});
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], pf::Table::array({"<div1 fontcolor=#FF0000>红</div1>", "plain"}));
  EXPECT_EQ(manager.getMessage(), "<div1 fontcolor=#FF0000>红</div1>");
  EXPECT_EQ(manager.getMessage(), "plain");
  mj::unregAllMsg(this);
}

TEST_F(MarqueeManagerTest, OnlyDivTagNamesBecomeDiv1) {
  const std::pair<const char*, const char*> cases[] = {
      {"<div>a</div>", "<div1>a</div1>"},
      {"<DIV fontSize=30>a</DIV>", "<div1 fontSize=30>a</div1>"},
      {"<div/>", "<div1/>"},
      {"<div1>kept</div1>", "<div1>kept</div1>"},
      {"individual divs <divider>", "individual divs <divider>"},
      {"<img src=a.png/>", "<img src=a.png/>"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(mj::MarqueeManager::toRunMarkup(text), expected);
  }
}

}  // namespace
