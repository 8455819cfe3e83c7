// The request testers and the item-adjusting window against the loopback game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "services/configs/IdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "devtools/DevToolsFixture.h"
#include "devtools/TestAddItemsLayer.h"
#include "devtools/TestRequestAchievementLayer.h"
#include "devtools/TestRequestReliefLayer.h"
#include "devtools/TestRequestTaskLayer.h"
#include "devtools/TestRequestTreasureLayer.h"
#include "devtools/TestRequestBagLayer.h"
#include "devtools/TestRequestMarqueeLayer.h"
#include "devtools/TestRequestMessageLayer.h"
#include "devtools/TestRequestSeatLayer.h"

namespace mj::fixture {
namespace {

class TestRequestLayersTest : public DevToolsFixture {
 protected:
  // Runs frames until a toast with exactly this text is shown, and gives false if none comes in
  // time. An older toast with the same text would match at once, so tests that repeat a text call
  // clearToasts first.
  bool toastShown(const std::string& text) {
    return framesUntil([&] {
      const auto shown = toasts();
      return std::find(shown.begin(), shown.end(), text) != shown.end();
    });
  }
};

TEST_F(TestRequestLayersTest, TheBagTesterToastsAnswersFromAnySourceAndSellsTheTimeItemAtItsTotal) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tester = open(TestRequestBagLayer::create());
  // Pins the number of buttons, so one added to or dropped from the window shows up here.
  ASSERT_EQ(tester->getButtons().size(), 7u);
  gMgr().getBagManager()->requestBagInfo(kNewUid);  // asked by the application, not by the window
  EXPECT_TRUE(toastShown("获取背包信息 Code=200"));
  EXPECT_TRUE(tester->press("出售时间物品(纤细的手)"));
  ASSERT_TRUE(framesUntil([&] { return heard("backpack_sale_time_item") > 0; }));
  // The whole item table is compared, so the request must carry the total of 59900 for item 1003
  // and no further field.
  EXPECT_EQ(lastHeard("backpack_sale_time_item")["item"], (pf::Table{{"id", 1003}, {"total", 59900}}));
  tester->close();
  // Lets the closing finish before the toasts are cleared; the check below then sees only what the
  // second request causes.
  frames(0.5);
  clearToasts();
  gMgr().getBagManager()->requestBagInfo(kNewUid);
  // The absence of a toast cannot be waited for, so a fixed time is given in which a wrong one
  // could appear.
  frames(0.3);
  EXPECT_TRUE(toasts().empty()) << "a closed window hears nothing";
}

TEST_F(TestRequestLayersTest, EachButtonSendsItsRequestAndItsAnswerToastsWithTheCode) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // The window is given as a function so that it is created inside the loop, after the login. Each
  // toast is spelled out because the wording does not follow from the button: the treasure tester
  // writes "code=200" in lower case, and one of its toasts starts with 领取 where the button says
  // 获取.
  struct Case {
    std::function<std::shared_ptr<TestButtonColumnLayer>()> make;
    const char* button;
    const char* message;
    pf::Table fields;  // some of the fields sent
    std::string toast;
  };
  const std::vector<Case> cases = {
      {[] { return TestRequestAchievementLayer::create(); }, "获取成就信息", "user_get_achievement_info",
       {{"uid", kNewUid}}, "获取成就信息 Code=200"},
      {[] { return TestRequestAchievementLayer::create(); }, "领取成就", REQUEST_ACHIEVEMENT_AWARD, {{"id", 1}},
       "领取成就 Code=200"},
      {[] { return TestRequestTaskLayer::create(); }, "领取任务奖励(3)", REQUEST_TASK_AWARD, {{"id", 3}},
       "领取任务奖励 Code=200"},
      {[] { return TestRequestReliefLayer::create(); }, "获取救济信息", REQUEST_USER_RELIEF_INFO, {{"uid", kNewUid}},
       "获取救济信息 Code=200"},
      {[] { return TestRequestTreasureLayer::create(); }, "获取宝箱任务奖励", REQUEST_TREASURE_AWARD,
       {{"hall", 201}, {"room", 201}}, "领取宝箱任务奖励：code=200"},
      {[] { return TestRequestTreasureLayer::create(); }, "获取宝箱任务信息", REQUEST_TREASURE_INFO, {{"uid", kNewUid}},
       "获得进度：code=200. 进度＝0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto window = open(c.make());
    clearToasts();
    // The message may have been sent before this press, by the login for example, so only a rise
    // in the count shows that the button sent it.
    const std::size_t before = heard(c.message);
    EXPECT_TRUE(window->press(c.button));
    ASSERT_TRUE(framesUntil([&] { return heard(c.message) > before; }));
    const pf::Table sent = lastHeard(c.message);
    // Only the listed fields are compared; the request may hold more.
    for (auto it = c.fields.begin(); it != c.fields.end(); ++it) EXPECT_EQ(sent[it.key()], it.value()) << it.key();
    EXPECT_TRUE(toastShown(c.toast)) << ::testing::PrintToString(toasts());
    window->close();
    frames(0.4);
  }
}

TEST_F(TestRequestLayersTest, SystemMessagesGoToOneselfOrToEveryoneWithTheirContents) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto tester = open(TestRequestMessageLayer::create());
  struct Case {
    const char* button;
    pf::Table uids;
    const char* title;
  };
  // The receiver list is either the player's own uid or the single value -1 for everyone. The long
  // message must stay last, since the check after the loop reads the last request sent.
  const std::vector<Case> cases = {
      {"发布系统消息(自己)", pf::Table::array({kNewUid}), "消息标题例子"},
      {"发布系统消息(全部)", pf::Table::array({-1}), "test title all"},
      {"发布长系统消息(全部)", pf::Table::array({-1}), "test title all"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // All three sends are answered with the same toast, so without clearing, the one from the
    // previous button would satisfy the check.
    clearToasts();
    const std::size_t before = heard(REQUEST_MSG_SEND_SYSTEM_MSG);
    EXPECT_TRUE(tester->press(c.button));
    ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_MSG_SEND_SYSTEM_MSG) > before; }));
    const pf::Table sent = lastHeard(REQUEST_MSG_SEND_SYSTEM_MSG);
    EXPECT_EQ(sent["uids"], c.uids);
    // The content is JSON kept as a string inside the message. Requiring the match at position 0
    // means that the title is its first key.
    const std::string content = sent["content"];
    EXPECT_EQ(content.find(std::string(R"({"title":")") + c.title), 0u) << content;
    EXPECT_TRUE(toastShown("发布系统消息 Code=200"));
  }
  // The long message shares its title with the one before it, so it is told apart by its body,
  // where the sentence stands at least three times in a row.
  const std::string longest = lastHeard(REQUEST_MSG_SEND_SYSTEM_MSG)["content"];
  const std::string sentence = "消息内容例子,没有奖励的消息";
  EXPECT_NE(longest.find(sentence + sentence + sentence), std::string::npos);
}

TEST_F(TestRequestLayersTest, ClearingBeansStaysOnTheDeviceAndFillingSendsTheRestInOneRequest) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto window = open(TestAddItemsLayer::create());
  EXPECT_EQ(window->getPicker()->getText(), "101");
  EXPECT_EQ(window->getCountRow().input->getText(), "10000");
  testsupport::screenshot("dev_add_items");
  // A known balance makes the toast exact: clearing 700 beans is announced as -700.
  gMgr().getUserManager()->setBean(700);
  const std::size_t adds = heard(REQUEST_BAG_ADD_ITEMS);
  window->clearBeans();
  // Time for a wrongly sent request to arrive, so that the unchanged count below means something.
  frames(0.3);
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 0);
  EXPECT_EQ(heard(REQUEST_BAG_ADD_ITEMS), adds);
  EXPECT_EQ(toasts(), std::vector<std::string>{"增减 金豆:-700"});

  clearToasts();
  // Taken before filling, because the refresh is only proved by a bag request that comes after
  // this point.
  const std::size_t bagAsks = heard(REQUEST_BAG_INFO);
  window->fillBag();
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_BAG_ADD_ITEMS) > adds; }));
  EXPECT_EQ(heard(REQUEST_BAG_ADD_ITEMS), adds + 1);
  const pf::Table items = lastHeard(REQUEST_BAG_ADD_ITEMS)["items"];
  // The request holds one line for each catalogue row except the bean row. Beans are not sent but
  // changed on the device, from the 0 left by clearBeans to 1.
  EXPECT_EQ(static_cast<std::size_t>(items.size()) + 1, TestAddItemsLayer::catalogueRows().size());
  for (const pf::Table& item : items) EXPECT_NE(item["id"], ItemId::kBean);
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 1);
  EXPECT_TRUE(toastShown("增减物品 Code=200"));
  EXPECT_TRUE(framesUntil([&] { return heard(REQUEST_BAG_INFO) > bagAsks; })) << "the answer refreshes the bag";
}

TEST_F(TestRequestLayersTest, BadInputsAndEmptyBalancesSendNothing) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto window = open(TestAddItemsLayer::create());
  // With no beans there is nothing to clear, so the clearBeans call further down has to stay
  // silent too.
  gMgr().getUserManager()->setBean(0);
  const std::size_t adds = heard(REQUEST_BAG_ADD_ITEMS);
  // An id or a count that is a word or 0 is refused. Each pair spoils one field and keeps the
  // other valid, so each check is tested by itself.
  for (auto [id, count] : std::vector<std::pair<const char*, const char*>>{{"abc", "5"}, {"0", "5"}, {"101", "0"}, {"101", "x"}}) {
    window->getPicker()->setText(id);
    window->getCountRow().input->setText(count);
    window->confirm();
  }
  window->clearBeans();
  frames(0.3);
  EXPECT_EQ(heard(REQUEST_BAG_ADD_ITEMS), adds);
  window->getPicker()->setText("101");
  // A negative count is valid and takes items away. This request also proves that the window does
  // send, so the silence before it came from the inputs.
  window->getCountRow().input->setText("-300");
  window->confirm();
  ASSERT_TRUE(framesUntil([&] { return heard(REQUEST_BAG_ADD_ITEMS) > adds; }));
  EXPECT_EQ(lastHeard(REQUEST_BAG_ADD_ITEMS)["items"], pf::Table::array({{{"id", 101}, {"count", -300}}}));
}

TEST_F(TestRequestLayersTest, TooLittleGoldForEveryRoomShowsTheDialogAndAnEmptyMarqueeNone) {
  // Must be set before the login, whose user data brings in the 900 gold that is too little for
  // the rooms of this hall.
  server->setAnswer(REQUEST_USER_SELF_INFO, {{"code", 200}, {"uid", kNewUid}, {"lv", 5}, {"gold", 900}, {"nickname", "雀友"}});
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  auto user = gMgr().getUserManager();
  // The user data arrives some frames after the login, and the gold check needs it, so the test
  // waits before opening the tester.
  ASSERT_TRUE(framesUntil([&] { return user->getUserData() != nullptr; }));
  auto seats = open(TestRequestSeatLayer::create());
  // Counts messages of every kind, since a refused entry may not send anything at all.
  const std::size_t before = server->received().size();
  seats->enterTable(k2ClassicHall);
  frames(0.3);
  ASSERT_FALSE(textDialogs().empty());
  EXPECT_EQ(textDialogs().back()->getFrameNode()->getTitleLabel()->getString(), "金币不足");
  EXPECT_EQ(server->received().size(), before);
  testsupport::screenshot("dev_seat_no_gold");
  // Clears the gold dialog and the seat window away, so that the marquee part starts with an empty
  // stack.
  alerts().popAllAlertLayer(true);
  frames(0.5);

  auto marquee = open(TestRequestMarqueeLayer::create());
  EXPECT_TRUE(marquee->press("获取跑马灯信息"));
  ASSERT_TRUE(framesUntil([&] { return heard("user_get_marquee_info") > 0; }));
  // The server having heard the request does not mean that its answer has been handled; these
  // frames give a wrong dialog time to open.
  frames(0.3);
  for (const auto& dialog : textDialogs()) {
    // A dialog may have no title label, so it is tested before its string is read. Other dialogs
    // are allowed; only the marquee title is not.
    if (auto title = dialog->getFrameNode()->getTitleLabel()) {
      EXPECT_NE(title->getString(), "收到跑马灯信息");
    }
  }
}

}  // namespace
}  // namespace mj::fixture
