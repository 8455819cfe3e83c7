// The server deal testers over a real socket to the loopback game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/network/SocketClient.h"
#include "services/utils/GameState.h"
#include "support/hall/LoopbackDealCard.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestDealCardServerDaZhongLayer.h"
#include "devtools/TestDealCardServerErRenLayer.h"
#include "devtools/TestDealCardServerSiChuanLayer.h"
#include "devtools/TestViews.h"

namespace mj::fixture {
namespace {

// Runs the client against the fixture's loopback server. `deals` answers the deal requests and
// records the ids and halls asked for, so a test can check both what went out and what the window
// made of the answer.
class TestDealCardServerLayerTest : public LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    // Built on the server that the base SetUp has to have started, hence the order.
    deals = std::make_unique<testsupport::LoopbackDealCard>(*server);
  }
  void TearDown() override {
    // `deals` was built on *server, so it goes before the base class takes its own parts down.
    // After a skipped SetUp it is still null, and the reset does nothing.
    deals.reset();
    LoginScreenFixture::TearDown();
  }
  // A failed assertion in here leaves only this helper; the calling test is marked failed but runs
  // on.
  void enterStoreScreen() {
    ASSERT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.3);
  }
  // Returns without waiting for the server: the first deal arrives some frames later, so tests
  // poll with framesUntil before they look at tiles or label.
  std::shared_ptr<TestDealCardServerLayerBase> open(const std::string& view) {
    auto layer = std::dynamic_pointer_cast<TestDealCardServerLayerBase>(ViewRegistry::createView(view));
    if (layer) app_->getController()->getAlertRootLayer()->pushAlertLayer(layer);
    return layer;
  }
  std::unique_ptr<testsupport::LoopbackDealCard> deals;
};

TEST_F(TestDealCardServerLayerTest, TheTesterAsksForTheRawPositionAndShowsEachAnswer) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  enterStoreScreen();
  auto layer = open("test.TestDealCardServerDaZhongLayer");
  ASSERT_NE(layer, nullptr);
  // Opening the window sends the first request without a click. Both conditions are needed,
  // because the server records the id before the answer has reached the window.
  ASSERT_TRUE(framesUntil([&] { return deals->getAskedIds().size() == 1 && !layer->getCardDataArr().empty(); }));
  EXPECT_EQ(layer->getLabel()->getString(), "model1_1");
  // Unlike the client-side steppers this one does not wrap: from 1 it goes to 0 and then to -1.
  // Waiting for each label keeps one request and its answer apart from the next.
  layer->frontOnClicked();
  ASSERT_TRUE(framesUntil([&] { return layer->getLabel()->getString() == "model0_0"; }));
  layer->frontOnClicked();
  ASSERT_TRUE(framesUntil([&] { return layer->getLabel()->getString() == "model-1_-1"; }));
  EXPECT_EQ(deals->getAskedIds(), (std::vector<int>{1, 0, -1})) << "the position goes out unwrapped";
  EXPECT_EQ(deals->getAskedHalls(), (std::vector<int>{502, 502, 502}));
  // Two clicks lead from -1 over 0 back to 1; only the label of the last answer is awaited.
  layer->nextOnClicked();
  layer->nextOnClicked();
  ASSERT_TRUE(framesUntil([&] { return layer->getLabel()->getString() == "model1_1"; }));
  layer->settleOnClicked();
  frames(0.2);
  auto dialog = layer->getResultDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(dialog->getMessageLabel()->getString().value_or("").find("====特殊牌型===="), std::string::npos);
}

TEST_F(TestDealCardServerLayerTest, AnAnswerWithoutNameIdOrTilesShowsNilAndLeavesNothingToScore) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  enterStoreScreen();
  // Only id 2 is answered bare, so the window first shows the full deal of id 1 and then has tiles
  // to lose.
  deals->answerBare(2);
  auto layer = open("test.TestDealCardServerSiChuanLayer");
  ASSERT_NE(layer, nullptr);
  ASSERT_TRUE(framesUntil([&] { return layer->getLabel()->getString() == "model1_1"; }));
  layer->nextOnClicked();
  // The missing name and the missing id are each written as "nil" on either side of the
  // underscore.
  ASSERT_TRUE(framesUntil([&] { return layer->getLabel()->getString() == "nil_nil"; }))
      << layer->getLabel()->getString();
  EXPECT_TRUE(layer->getCardDataArr().empty()) << "the answer replaces the tiles shown";
  layer->settleOnClicked();
  frames(0.1);
  // Without tiles no report window is made at all; the toast is the whole answer.
  EXPECT_EQ(layer->getResultDialog(), nullptr);
  EXPECT_EQ(testsupport::toastTexts(*app_->getController()), (std::vector<std::string>{"无牌可算"}));
}

TEST_F(TestDealCardServerLayerTest, EachTesterSendsItsHallAndAFailedSendToasts) {
  ASSERT_TRUE(login().quickLoginRegister().ok);
  enterStoreScreen();
  for (const char* view : {"test.TestDealCardServerErRenLayer", "test.TestDealCardServerSiChuanLayer"}) {
    auto layer = open(view);
    ASSERT_NE(layer, nullptr);
    // Once tiles are there the request has been recorded, so the window can be closed without
    // losing its hall from the list.
    ASSERT_TRUE(framesUntil([&] { return !layer->getCardDataArr().empty(); })) << view;
    layer->close();
    frames(0.3);
  }
  // One request for each window, in the order opened.
  EXPECT_EQ(deals->getAskedHalls(), (std::vector<int>{20, 503}));
  SocketClient::reset();  // no connection to the game server
  // The request sent on opening has no connection to go out on, so the failure shows without any
  // click and the hand stays empty.
  auto layer = open("test.TestDealCardServerDaZhongLayer");
  ASSERT_NE(layer, nullptr);
  frames(0.1);
  EXPECT_EQ(testsupport::toastTexts(*app_->getController()),
            (std::vector<std::string>{"请求失败 网络未连接无法请求"}));
  EXPECT_TRUE(layer->getCardDataArr().empty());
}

}  // namespace
}  // namespace mj::fixture
