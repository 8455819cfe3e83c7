// The friends window's search and friend requests on a running client against the loopback game
// server: the home screen's friends button, a search by id, the request, and the other player's
// answer pushed back over the socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "support/hall/LoopbackFriends.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/HomeController.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/scenes/SceneBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/friend/FriendLayer.h"
#include "ui/views/friend/FriendViews.h"
#include "ui/views/home/HomeMenuNode.h"
#include "ui/views/home/HomeRootLayer.h"

namespace mj::fixture {
namespace {

constexpr std::int64_t kOwn = 1001;  // the account the loopback login hands out
constexpr std::int64_t kStranger = 4100021;
constexpr std::int64_t kFriend = 4100022;
constexpr std::int64_t kAskedBefore = 4100023;
constexpr std::int64_t kRefuser = 4100024;
// Not added to the server's players in SetUp, so a search for it is answered without a result.
constexpr std::int64_t kNobody = 4199999;
constexpr std::int64_t kApplicant = 4100025;

// Runs a logged-in client against a server that already holds one friend, one incoming request and
// one outgoing request. The helpers open the friends window and search in it; what the client sent
// is read from the server's side.
class FriendAddFlowTest : public LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    services->login = true;
    // Players and relations are entered before the login, so the client's first friend data
    // already contains them.
    friends = std::make_unique<testsupport::LoopbackFriends>(*server);
    friends->addPlayer({{"uid", kStranger}, {"nickname", "路人甲"}, {"status", 0}, {"sex", 1}});
    friends->addPlayer({{"uid", kFriend}, {"nickname", "老朋友"}, {"status", 0}});
    friends->addPlayer({{"uid", kAskedBefore}, {"nickname", "等回音"}, {"status", 0}});
    friends->addPlayer({{"uid", kRefuser}, {"nickname", "不加人"}, {"status", 0}});
    friends->addPlayer({{"uid", kApplicant}, {"nickname", "想认识你"}, {"status", 0}, {"sex", 0}});
    friends->befriend(kOwn, kFriend);
    // The first argument asks the second. This one is the incoming request that lights the red
    // point; the next is the player's own request still waiting for an answer.
    friends->apply(kApplicant, kOwn);
    friends->apply(kOwn, kAskedBefore);
    ASSERT_TRUE(login().quickLoginRegister().ok);
    ASSERT_TRUE(loggedIn());
    // The login being done does not mean the friend list has arrived. Waiting for the known friend
    // makes sure of that before a test starts.
    ASSERT_TRUE(framesUntil([] { return gMgr().getFriendManager()->isFriend(kFriend); }));
  }
  void TearDown() override {
    // The friends helper was built on the fixture's server, so it goes first, while the server is
    // still there.
    friends.reset();
    LoginScreenFixture::TearDown();
  }
  // Home, then the friends button of the menu's left column.
  void openFromHome() {
    // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
    // the call in ASSERT_NO_FATAL_FAILURE, since layer would otherwise still be null.
    ASSERT_TRUE(app_->enterScene("HomeScene", std::nullopt, "", 0));
    frames(0.5);
    auto* home = dynamic_cast<HomeController*>(running<SceneBase>()->getController().get());
    ASSERT_NE(home, nullptr);
    const auto& left = home->getHomeRootLayer()->getHomeMenu()->getLeftButtons();
    ASSERT_GE(left.size(), 2u);
    testsupport::tap(*left[1]);
    // The tap does not promise the window at once, so frames run until the lookup by id finds it;
    // the later 0.6 s let it settle.
    ASSERT_TRUE(framesUntil([&] { return window(*home) != nullptr; }));
    layer = window(*home);
    frames(0.6);
  }
  // Gives null as long as no friends window is on the alert layer, which is what the waiting loop
  // tests for.
  static std::shared_ptr<FriendLayer> window(HomeController& home) {
    return std::dynamic_pointer_cast<FriendLayer>(home.getAlertRootLayer()->getAlertLayerWithId(AlertId::kFriendLayer));
  }
  FriendAddPanel& panel() { return *layer->getAddFriendPanel(); }
  void search(const std::string& text) {
    panel().getSearchEditBox()->setText(text);
    testsupport::tap(*panel().getSearchButton());
  }
  // Searches and waits for the answer, past the cool-down.
  void searchFound(std::int64_t uid) {
    // The cool-down lasts 2 s and starts with each press, so 2.1 s without one makes sure this
    // search is not refused.
    frames(2.1);
    // Read before the press, so that the wait below can tell this request from earlier ones. The
    // hidden loading image then shows that the answer was handled, whether or not a player was
    // found.
    const std::size_t before = sent("friend_search");
    search(std::to_string(uid));
    ASSERT_TRUE(framesUntil([&] { return sent("friend_search") == before + 1; }));
    ASSERT_TRUE(framesUntil([&] { return !panel().getLoadingImg()->isVisible(); }));
    frames(0.1);
  }
  // Counts what reached the server, so a search refused inside the client leaves the number
  // unchanged.
  std::size_t sent(const char* name) const { return server->receivedNamed(name).size(); }
  bool tipReads(const char* text) { return panel().getTipLabel()->isVisible() && panel().getTipLabel()->getString() == text; }

  std::unique_ptr<testsupport::LoopbackFriends> friends;
  std::shared_ptr<FriendLayer> layer;
};

// One search per outcome: already a friend, request still waiting, free to be added, and unknown
// id. Tip and add button exclude each other, so the button is expected exactly where the case has
// no tip.
TEST_F(FriendAddFlowTest, AFoundPlayerShowsWhetherHeIsAFriendWaitingOrToBeAdded) {
  ASSERT_NO_FATAL_FAILURE(openFromHome());
  layer->friendAddTabOnClicked();
  struct Case {
    std::int64_t uid;
    const char* tip;  // none: the add button
    const char* message;
  };
  const Case cases[] = {
      {kFriend, FriendAddPanel::kAdded, nullptr},
      {kAskedBefore, FriendAddPanel::kWaiting, nullptr},
      {kStranger, nullptr, nullptr},
      {kNobody, nullptr, FriendAddPanel::kBadId},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    ASSERT_NO_FATAL_FAILURE(searchFound(c.uid));
    EXPECT_EQ(panel().getResultLabel()->getString(), FriendAddPanel::kResultTitle);
    if (c.message) {
      EXPECT_TRUE(panel().getErrorLabel()->isVisible());
      EXPECT_EQ(panel().getErrorLabel()->getString(), c.message);
      EXPECT_FALSE(panel().getFriendAddCellBtn()->isVisible());
      // An unknown id has no player row to look at. The row left by the case before it has to be
      // hidden as well, which the check above covers.
      continue;
    }
    EXPECT_TRUE(panel().getFriendAddCellBtn()->isVisible());
    EXPECT_EQ(panel().getFriendAddCell()->getData()->getUid(), c.uid);
    EXPECT_EQ(panel().getFriendAddBtn()->isVisible(), c.tip == nullptr);
    if (c.tip) {
      EXPECT_TRUE(tipReads(c.tip));
    }
  }
}

TEST_F(FriendAddFlowTest, OwnIdAndEmptyInputSendNothingAndEveryPressStartsItsOwnCoolDown) {
  ASSERT_NO_FATAL_FAILURE(openFromHome());
  layer->friendAddTabOnClicked();
  // Leaves a found player on the panel, so the next steps can show which inputs keep that row and
  // which remove it.
  ASSERT_NO_FATAL_FAILURE(searchFound(kStranger));
  frames(2.1);
  search("");
  EXPECT_EQ(panel().getErrorLabel()->getString(), FriendAddPanel::kBadId);
  EXPECT_TRUE(panel().getFriendAddCellBtn()->isVisible()) << "the earlier result stays beside the message";
  EXPECT_TRUE(layer->isSearchCding()) << "an empty input starts the cool-down too";
  frames(2.1);
  search(std::to_string(kOwn));
  frames(0.1);
  EXPECT_EQ(panel().getErrorLabel()->getString(), FriendAddPanel::kOwnId);
  EXPECT_FALSE(panel().getFriendAddCellBtn()->isVisible());
  // The one request is the first search for the stranger; neither the empty input nor the own id
  // added to it.
  EXPECT_EQ(sent("friend_search"), 1u) << "the own id is not sent";

  // Presses at 0 s, 1 s (refused), 2.5 s and 3.1 s: the refused press's timer clears the flag at 3 s.
  frames(2.1);
  const std::size_t before = sent("friend_search");
  const std::string id = std::to_string(kStranger);
  search(id);
  frames(1.0);
  search(id);
  frames(0.1);
  EXPECT_EQ(sent("friend_search"), before + 1) << "refused within 2 s";
  // The clock stands at 1.1 s, so the next press falls at 2.5 s. The first press's timer ran out
  // at 2 s, and the search is sent.
  frames(1.4);
  search(id);
  frames(0.6);
  search(id);
  frames(0.1);
  // Sent at 0 s, 2.5 s and 3.1 s. The last one passes only 0.6 s after its predecessor because the
  // flag was cleared at 3 s by the timer begun at 1 s.
  EXPECT_EQ(sent("friend_search"), before + 3);
}

TEST_F(FriendAddFlowTest, ASearchWithoutAnswerGivesUpAfterThirtySeconds) {
  ASSERT_NO_FATAL_FAILURE(openFromHome());
  layer->friendAddTabOnClicked();
  // The server keeps the answer back, so only the client's own time limit can end the search. The
  // mode has to be set before the press.
  server->setMode("friend_search", testsupport::LoopbackGameServer::Mode::Hold);
  search(std::to_string(kStranger));
  frames(0.2);
  EXPECT_EQ(panel().getResultLabel()->getString(), FriendAddPanel::kSearching);
  EXPECT_TRUE(panel().getLoadingImg()->isVisible());
  testsupport::screenshot("friend_add_searching");
  // Together with the 0.2 s above this reaches 29.7 s, just short of the limit; the next 0.6 s
  // lead to 30.3 s, just past it.
  frames(29.5);
  EXPECT_TRUE(panel().getLoadingImg()->isVisible());
  frames(0.6);
  EXPECT_FALSE(panel().getLoadingImg()->isVisible());
  EXPECT_TRUE(panel().getErrorLabel()->isVisible());
  EXPECT_EQ(panel().getErrorLabel()->getString(), FriendAddPanel::kNetworkError);
}

TEST_F(FriendAddFlowTest, HomeToARequestAcceptedOverTheSocketShowsTheNewFriendInTheList) {
  ASSERT_NO_FATAL_FAILURE(openFromHome());
  testsupport::tap(*layer->getFriendAddTab());
  frames(0.1);
  ASSERT_EQ(layer->getSelectedTab(), layer->getFriendAddTab());
  ASSERT_NO_FATAL_FAILURE(searchFound(kStranger));
  ASSERT_TRUE(panel().getFriendAddBtn()->isVisible());
  testsupport::screenshot("friend_add_result");
  testsupport::tap(*panel().getFriendAddBtn());
  // The tip changes to waiting once the request has been handled, and a single request may have
  // gone out for the one tap.
  ASSERT_TRUE(framesUntil([&] { return tipReads(FriendAddPanel::kWaiting); }));
  EXPECT_EQ(sent("friend_apply_add"), 1u);

  // The stranger answers the player's request on the server, and the client learns of it without
  // asking. The panel's tip and the friend manager are waited for separately, as one may be
  // updated before the other.
  ASSERT_TRUE(friends->answerApplication(kStranger, kOwn, true));
  ASSERT_TRUE(framesUntil([&] { return tipReads(FriendAddPanel::kAdded); }));
  EXPECT_FALSE(panel().getFriendAddBtn()->isVisible());
  ASSERT_TRUE(framesUntil([] { return gMgr().getFriendManager()->isFriend(kStranger); }));
  testsupport::tap(*layer->getFriendListTab());
  frames(0.1);
  std::vector<std::int64_t> shown;
  for (const FriendDataPtr& record : *layer->getFriendTableView()->getDataSource()) shown.push_back(record->getUid());
  EXPECT_NE(std::find(shown.begin(), shown.end(), kStranger), shown.end());
  // The label is compared with the number of rows found, so it holds however many friends the list
  // has.
  EXPECT_EQ(layer->getFriendTableView()->getCountLabel()->getString(), std::to_string(shown.size()) + "/50");

  // A refusal brings the add button back.
  testsupport::tap(*layer->getFriendAddTab());
  ASSERT_NO_FATAL_FAILURE(searchFound(kRefuser));
  testsupport::tap(*panel().getFriendAddBtn());
  ASSERT_TRUE(framesUntil([&] { return tipReads(FriendAddPanel::kWaiting); }));
  // The same push with a refusal: the waiting tip disappears and the player can be asked again.
  ASSERT_TRUE(friends->answerApplication(kRefuser, kOwn, false));
  ASSERT_TRUE(framesUntil([&] { return panel().getFriendAddBtn()->isVisible(); }));
  EXPECT_FALSE(panel().getTipLabel()->isVisible());
}

TEST_F(FriendAddFlowTest, AcceptingTheLastRequestEmptiesTheRequestTabAndFillsTheList) {
  ASSERT_NO_FATAL_FAILURE(openFromHome());
  EXPECT_TRUE(layer->getApplyListTab()->getRedPoint()->isVisible()) << "one request waits";
  testsupport::tap(*layer->getApplyListTab());
  frames(0.1);
  // The table is held by reference, so the same object can be checked again after the request has
  // been accepted.
  auto& requests = *layer->getApplyTableView();
  ASSERT_EQ(requests.getDataSource()->size(), 1u);
  EXPECT_EQ(requests.getCountLabel()->getString(), "1/20");
  EXPECT_FALSE(layer->getApplyFriendTipPanel()->isVisible());
  auto cells = requests.getTableView()->getCellsInUse();
  ASSERT_EQ(cells.size(), 1u);
  auto* row = dynamic_cast<FriendApplyCell*>(cells[0].get());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getData()->getUid(), kApplicant);
  testsupport::screenshot("friend_request_row");

  testsupport::tap(*row->getAgreeButton());
  ASSERT_TRUE(framesUntil([&] { return layer->getApplyFriendTipPanel()->isVisible(); }));
  // The server's relation is checked first; the client's friend manager follows below with its own
  // wait. Both must agree before the friends tab is read.
  EXPECT_TRUE(friends->areFriends(kOwn, kApplicant));
  EXPECT_FALSE(requests.getCountNode()->isVisible());
  EXPECT_TRUE(requests.getDataSource()->empty());
  ASSERT_TRUE(framesUntil([] { return gMgr().getFriendManager()->isFriend(kApplicant); }));
  testsupport::tap(*layer->getFriendListTab());
  frames(0.1);
  // Two friends: the one set up before the login and the applicant just accepted.
  EXPECT_EQ(layer->getFriendTableView()->getCountLabel()->getString(), "2/50");
}

}  // namespace
}  // namespace mj::fixture
