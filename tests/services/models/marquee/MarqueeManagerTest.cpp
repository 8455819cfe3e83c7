/*
 * Drives the marquee manager through its registry and checks which texts it queues, in what order
 * it hands them out and when its timers run. Texts enter by the add calls, a system push, a filled
 * template or a settlement, wait in a system, client or server queue, and leave through
 * getMessage. The tests catch bus announcements with listen and move time with advance. A counting
 * subclass stands in for the real manager, so it has to be registered before the manager is first
 * fetched.
 */
#include "services/models/marquee/MarqueeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// Counts the server requests the poll timer makes instead of sending them.
class CountingMarquee : public MarqueeManager {
 public:
  using MarqueeManager::Queue;
  using MarqueeManager::queueText;
  void getMarqueeInfo() override { ++requests; }
  int requests = 0;
};

class MarqueeManagerTest : public fixture::ServicesFixture {
 protected:
  // The factory goes in last but before any test body runs. Resources and the message manager are
  // loaded ahead of it, so a manager created on first use finds them ready.
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    loadMsgManager();
    gMgr().registerFactory<CountingMarquee, MarqueeManager>(kMarqueeManagerPath);
  }
  // Listeners are registered under this fixture, so they are dropped before the base class tears
  // down what they hang on.
  void TearDown() override {
    unregAllMsg(this);
    ServicesFixture::TearDown();
  }
  // The unchecked downcast holds only because SetUp registered CountingMarquee for this path;
  // without that registration it would be undefined behaviour.
  static CountingMarquee& marquee() { return static_cast<CountingMarquee&>(*gMgr().getMarqueeManager()); }
  // Takes texts until getMessage returns nothing. That last empty call has a side effect, since it
  // starts polling again, so the polling test calls getMessage itself.
  static std::vector<std::string> drain() {
    std::vector<std::string> texts;
    while (auto text = marquee().getMessage()) texts.push_back(*text);
    return texts;
  }
};

// Adds are interleaved on purpose: the result must follow the queue's rank first and the time of
// adding second, so "system 1" leaves first although it was added fourth.
TEST_F(MarqueeManagerTest, SystemTextsComeFirstThenTheClientsThenTheServersEachOldestFirst) {
  marquee().addInfo("server 1");
  marquee().addClientInfo(pf::Table("client 1"));
  marquee().addInfo(std::vector<std::string>{"server 2"});
  marquee().addSysInfo(pf::Table::array({"system 1", "system 2"}));
  marquee().addClientInfo(pf::Table("client 2"));
  EXPECT_EQ(marquee().getMessageCount(), 6);
  EXPECT_EQ(drain(), (std::vector<std::string>{"system 1", "system 2", "client 1", "client 2", "server 1", "server 2"}));
  EXPECT_EQ(marquee().getMessageCount(), 0);
}

TEST_F(MarqueeManagerTest, EachAddAnnouncesItsArgumentRewrittenAndOnlyTextsAreQueued) {
  auto& announced = listen(MarqueeManager::kSetMarqueeInfoEvent);
  marquee().addInfo("<div fontcolor=#FF0000>红</div>");
  // The 7 is neither a text nor a record with content, so it is missing from both the announcement
  // and the queue, while the record shrinks to its content.
  marquee().addInfo(pf::Table::array({"a", 7, {{"content", "from a record"}, {"times", 1}}}));
  // A bare number queues nothing but is still announced, which is why three events are expected
  // and only three texts, none of them from this call.
  marquee().addInfo(pf::Table(12));
  ASSERT_EQ(announced.size(), 3u);
  EXPECT_EQ(announced[0].data["data"], "<div1 fontcolor=#FF0000>红</div1>");
  EXPECT_EQ(announced[1].data["data"], pf::Table::array({"a", "from a record"}));
  EXPECT_EQ(drain(), (std::vector<std::string>{"<div1 fontcolor=#FF0000>红</div1>", "a", "from a record"}));
}

TEST_F(MarqueeManagerTest, OnlyTheMarkupsDivTagsBecomeDiv1) {
  // Only a whole div tag name matches, with or without attributes. "divan" and "individual" merely
  // contain the letters, full-width brackets make no tag, and an existing div1 stays as it is, so
  // a second rewrite does no harm.
  const std::pair<const char*, const char*> cases[] = {
      {"<div>a</div>", "<div1>a</div1>"},
      {"<div fontSize=30>a</div>", "<div1 fontSize=30>a</div1>"},
      {"玩家<div fontColor=00FF00>divan</div>来了", "玩家<div1 fontColor=00FF00>divan</div1>来了"},
      {"individual", "individual"},
      {"a＜div＞b", "a＜div＞b"},
      {"<div1>a</div1>", "<div1>a</div1>"},
      {"<divider>", "<divider>"},
      {"<img src=a.png/>", "<img src=a.png/>"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(MarqueeManager::toRunMarkup(text), expected);
  }
}

TEST_F(MarqueeManagerTest, ASystemPushEntryIsQueuedAsOftenAsItsTimesSay) {
  auto& set = listen(MarqueeManager::kSetMarqueeInfoEvent);
  auto& sys = listen(MarqueeManager::kDidGetSysMarqueeInfoEvent);
  const pf::Table list = pf::Table::array({{{"content", "停服维护"}, {"times", 3}}});
  marquee().onPublishMarqueeInfo({{"list", list}});
  EXPECT_EQ(marquee().getSysContentArr().size(), 3u);
  // One announcement goes out per queued copy, three here, while the system event comes once for
  // the whole push and carries the list unchanged.
  EXPECT_EQ(set.size(), 3u);
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].data["data"], list);
}

// Template id, offered values, whether a text comes of it.
struct TemplateCase {
  const char* what;
  int id;
  pf::Table values;
  bool matches;
};

TEST_F(MarqueeManagerTest, TemplateConditionsHoldAtTheirBoundsAndNotBeyond) {
  // Pairs around a limit show that it is inclusive: 88 and 1200 points pass, 87 and 1201 fail.
  // Where a row has two conditions both must hold, so a 30-yuan pack with item 102 fails on the
  // item alone. A missing value or a missing row also gives no text.
  const TemplateCase cases[] = {
      {"88 points", 2, {{"point", 88}}, true},
      {"1200 points", 2, {{"point", 1200}}, true},
      {"87 points", 2, {{"point", 87}}, false},
      {"1201 points", 2, {{"point", 1201}}, false},
      {"no points offered", 2, {{"nickname", "x"}}, false},
      {"a million gold", 6, {{"gold", 1000000}}, true},
      {"25 ten-thousands", 9, {{"wan", 25}}, true},
      {"100 ten-thousands", 9, {{"wan", 100}}, true},
      {"24 ten-thousands", 9, {{"wan", 24}}, false},
      {"a 30-yuan gold pack", 5, {{"rmb", 30}, {"itemId", 101}}, true},
      {"a 30-yuan diamond pack", 5, {{"rmb", 30}, {"itemId", 102}}, false},
      {"a 6-yuan gold pack", 5, {{"rmb", 6}, {"itemId", 101}}, false},
      {"an orange ring", 3, {{"quality", 5}, {"itemType", 31}}, true},
      {"a blue ring", 3, {{"quality", 3}, {"itemType", 31}}, false},
      {"an orange non-equipment", 3, {{"quality", 5}, {"itemType", 1}}, false},
      {"a listed pattern", 1, {{"pointName", "大四喜"}}, true},
      {"an unlisted pattern", 1, {{"pointName", "平胡"}}, false},
      {"no row 8", 8, {{"point", 100}}, false},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(marquee().getMarqueeRealData(c.id, c.values).has_value(), c.matches);
  }
}

TEST_F(MarqueeManagerTest, AFilledTemplateEscapesOutsideTextAndKeepsItsTemplateForTheNextFill) {
  // The brackets in the nickname become full-width while the template's own div tags stay, so a
  // player's name cannot add markup. The value no placeholder asks for is ignored.
  const auto first = marquee().getMarqueeRealData(2, {{"nickname", "a<div>b"}, {"point", 88}, {"unused", 1}});
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["format"],
            "恭喜玩家<div fontColor=00FF00>a＜div＞b</div>,一举拿下<div fontColor=FF7F00>88番</div>！简直就是赌神转世啊！");
  // Had the first fill written into the shared template, this one would still show the first
  // nickname and 88.
  const auto second = marquee().getMarqueeRealData(2, {{"nickname", "c"}, {"point", 1200}});
  ASSERT_TRUE(second);
  EXPECT_EQ((*second)["format"],
            "恭喜玩家<div fontColor=00FF00>c</div>,一举拿下<div fontColor=FF7F00>1200番</div>！简直就是赌神转世啊！");
}

TEST_F(MarqueeManagerTest, TheOwnNicknameIsQueuedEscapedAndRewritten) {
  // Escaping has to come before the div rewrite. In the other order the nickname's own tag would
  // turn into div1 and act as markup.
  VKData()[kNickname] = "a<div>b";
  marquee().addXingYunPackageRewardInfo(25);
  EXPECT_EQ(drain(), std::vector<std::string>{"玩家<div1 fontColor=00FF00>a＜div＞b</div1>在幸运礼包的抽奖中抽到了"
                                              "<div1 fontColor=FF0000>25万金币</div1>，运气好到让人羡慕啊！"});
}

TEST_F(MarqueeManagerTest, TheSettlementGivesOnePatternTextPerSeatAndTheOwnSeatFirst) {
  using Row = MarqueeManager::SettleRow;
  // The empty optional is a seat without a player. Six wins earn a win text and five do not, so
  // the last row adds nothing; the first seat gives a pattern text and a win text, which with the
  // win text of 对家 makes three.
  marquee().addMarqueeWithSettleData(
      "", {Row{.nickname = "我", .pointNames = {"平胡", "大四喜", "大三元"}, .winCount = 6}, std::nullopt,
           Row{.nickname = "对家", .pointNames = {"", "大三元"}, .winCount = 6}, Row{.nickname = "下家", .pointNames = {}, .winCount = 5}});
  const std::vector<std::string> texts = drain();
  ASSERT_EQ(texts.size(), 3u);
  // 平胡 is passed over as an unlisted pattern, and the search ends at 大四喜.
  EXPECT_NE(texts[0].find("我</div1>打出了<div1 fontColor=FF7F00>大四喜</div1>"), std::string::npos) << texts[0];
  EXPECT_NE(texts[1].find("我</div1>在联机场模式中一局胡牌<div1 fontColor=FF7F00>6次"), std::string::npos) << texts[1];
  EXPECT_NE(texts[2].find("对家</div1>在联机场模式中一局胡牌"), std::string::npos) << texts[2];
}

TEST_F(MarqueeManagerTest, UnshownClientTextsLapseOnePerMinuteWhenTheyWereAdded) {
  marquee().addClientInfo(pf::Table("first"));
  advance(59);
  marquee().addClientInfo(pf::Table("second"));
  // The clock now stands at 60.5 s, just past the first tick. The timer runs from the first add
  // and the second add does not restart it, so "second" lapses at 120 s, 61 s after it came.
  advance(1.5);
  EXPECT_EQ(marquee().getClientContentArr(), std::deque<std::string>{"second"}) << "the first tick drops the oldest";
  advance(60);
  EXPECT_TRUE(marquee().getClientContentArr().empty()) << "the next tick drops the other";
  EXPECT_TRUE(marquee().isExpiring());
  advance(60);
  EXPECT_FALSE(marquee().isExpiring()) << "a tick on an empty queue stops the timer";
}

TEST_F(MarqueeManagerTest, HandingOutAClientTextStopsItsExpiry) {
  marquee().addClientInfo(pf::Table::array({"one", "two"}));
  EXPECT_EQ(marquee().getMessage(), "one");
  EXPECT_FALSE(marquee().isExpiring());
  // More than two expiry periods pass, yet "two" stays, because taking "one" stopped the timer.
  advance(130);
  EXPECT_EQ(marquee().getClientContentArr().size(), 1u);
}

TEST_F(MarqueeManagerTest, PollingStopsWhileTextsWaitAndStartsAgainWhenAllQueuesAreEmpty) {
  EXPECT_TRUE(marquee().isPolling()) << "from creation";
  // The extra half second puts the clock clearly past the 180 s tick, so the check does not depend
  // on rounding.
  advance(180.5);
  EXPECT_EQ(marquee().requests, 1) << "an empty strip asks every 180 s";
  marquee().addInfo("waiting");
  // The tick at 360 s finds a waiting text and stops the polling instead of asking.
  advance(180);
  EXPECT_FALSE(marquee().isPolling());
  advance(400);
  EXPECT_EQ(marquee().requests, 1) << "nothing is asked while polling is stopped";
  EXPECT_EQ(marquee().getMessage(), "waiting");
  EXPECT_FALSE(marquee().isPolling()) << "a text was found";
  // Only a call that finds all queues empty starts the timer again, and a full new period passes
  // before the next request.
  EXPECT_EQ(marquee().getMessage(), std::nullopt);
  EXPECT_TRUE(marquee().isPolling());
  advance(180.5);
  EXPECT_EQ(marquee().requests, 2);
}

TEST_F(MarqueeManagerTest, TheSystemInformationsTextsAreQueuedAndAnnouncedAsAnAnswer) {
  auto& answers = listen(MarqueeManager::kResponseMarqueeInfoEvent);
  // A list may mix records and plain texts; both end up in the queue in list order.
  marquee().updateMarqueeInfo(pf::Table::array({{{"content", "新活动"}, {"times", 1}}, "再见"}));
  EXPECT_EQ(drain(), (std::vector<std::string>{"新活动", "再见"}));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].data["code"], 200);
}

TEST_F(MarqueeManagerTest, AskingWithoutAPlayerSendsNothing) {
  // The refusal comes back in the result itself, so a caller has to look at ok.
  const SendResult sent = marquee().requestMarqueeInfo(std::nullopt);
  EXPECT_FALSE(sent.ok);
  EXPECT_EQ(sent.message, "参数错误");
}

}  // namespace
}  // namespace mj
