// The hall road into a stranger's room, end to end over the loopback private-room service: the
// search, the application with its message, the scripted host's acceptance, the notice that offers
// his room and the entry; and the message box's byte limit as the host receives the message.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/private/ApplicationAlertLayer.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "ui/views/private/PrivateNumPadNode.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/SearchResultAlertLayer.h"
#include "support/Screenshot.h"
#include "support/BackKey.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

// Plays both ends of an application: the player searches a stranger's room, applies and follows
// the notice by taps, while the test answers for the stranger through the service. SetUp registers
// the stranger and enters the hall, applyThroughSearch leads to the open application dialog, and
// confirmApplication sends it and returns what the host holds. Dialogs are found by type in the
// hall's alert list, so each step can check that the one before it opened or closed the right one.
class PrivateHallRoadTest : public PrivateHallFixture {
 protected:
  // SetUp makes him no card friend, so the search result offers to apply instead of entering.
  static constexpr int kStranger = 1000031;

  void SetUp() override {
    PrivateHallFixture::SetUp();
    service->addPlayer(kStranger, "路人", 3000);
    // Read after addPlayer, since the service knows the room only once the player exists.
    strangerRoom = service->roomNumberOf(kStranger);
    enterHall();
  }
  void TearDown() override {
    // The seat manager is reached through the global manager and outlives the test. A test that
    // stops early after playOnlineGold would otherwise leave its round in play for the next one.
    gMgr().getSeatManager()->setSeatData(nullptr);
    AlertViewRegistry::reset();
    PrivateHallFixture::TearDown();
  }
  template <class Dialog>
  std::shared_ptr<Dialog> open() const {
    // Goes through the list from the front and returns the first match, not the topmost; null
    // means that no such dialog is open.
    for (const auto& alert : hall()->getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<Dialog>(alert)) return found;
    }
    return nullptr;
  }
  // Searches the stranger's room on the keypad and taps "申请进入" on the result.
  void applyThroughSearch() {
    // The assertions below end only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. A second search in the same test has to wait out
    // the cool-down first.
    testsupport::tap(*root().getSearchNode()->getAddButton());
    frames(0.5);
    auto search = open<PrivateSearchAlertLayer>();
    ASSERT_NE(search, nullptr);
    // Subtracting '0' turns the character into the key's index: '7' gives 7.
    for (char digit : std::to_string(strangerRoom)) testsupport::tap(*search->getNumPadNode()->getKey(digit - '0'));
    testsupport::tap(*search->getNumPadNode()->getKey(PrivateNumPadNode::kSearchKey));
    ASSERT_TRUE(framesUntil([&] { return open<SearchResultAlertLayer>() != nullptr; }));
    frames(0.3);
    testsupport::tap(*open<SearchResultAlertLayer>()->getConfirmButton());
    frames(0.3);
    ASSERT_NE(open<ApplicationAlertLayer>(), nullptr) << "the application dialog opens over the result";
  }
  // Confirms the application dialog and waits for the host to hold the application.
  pf::Table confirmApplication() {
    // Counted before the tap, so the wait works for the second and later applications of a test
    // too.
    const std::size_t before = sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND);
    testsupport::tap(*open<ApplicationAlertLayer>()->getConfirmButton());
    EXPECT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND) > before; }));
    frames(0.2);
    const auto waiting = service->applicationsTo(kStranger);
    // The last entry is the newest application. With none waiting the table is empty, and a
    // caller's comparison of its content fails.
    return waiting.empty() ? pf::Table() : waiting.back();
  }
  std::size_t enterRequests() const { return sent(REQUEST_PRIVATE_ENTER_ROOM); }
  // Puts a round with the playing status straight into the seat manager without telling the
  // server. While it stands, the notice's confirm opens the exist-game dialog, so the caller has
  // to clear it before trying to enter.
  static void playOnlineGold() {
    auto round = SeatData::create(pf::Table{{"room", {{"hall", 202}, {"room", 2021}, {"gameType", 2}}}});
    round->setStatus(kSeatPlaying);
    gMgr().getSeatManager()->setSeatData(round);
  }

  // The number typed on the keypad; requests name the host by uid instead.
  int strangerRoom = 0;
};

TEST_F(PrivateHallRoadTest, AStrangerAcceptsTheApplicationAndTheNoticeLeadsIntoHisRoom) {
  ASSERT_NO_FATAL_FAILURE(applyThroughSearch());
  open<ApplicationAlertLayer>()->getContentInput()->insertText("我是雀神，带我一个");
  frames(0.3);
  testsupport::screenshot("private_application");
  const pf::Table application = confirmApplication();
  // The whole table is compared, so an extra or missing field fails as well.
  EXPECT_EQ(application, (pf::Table{{"fromuid", kOwn}, {"type", 1}, {"content", "我是雀神，带我一个"}}));
  EXPECT_TRUE(dialogIds().empty()) << "the search, its result and the application close";

  ASSERT_EQ(service->answerApplication(kStranger, kOwn, true), 200);
  // The acceptance reaches the client as a message, so the notice opens some frames after the
  // service has returned 200.
  ASSERT_TRUE(framesUntil([&] { return open<MoveToPrivateAlertLayer>() != nullptr; }));
  frames(0.3);
  auto notice = open<MoveToPrivateAlertLayer>();
  EXPECT_EQ(notice->getId(), AlertId::kMoveToPrivate);
  EXPECT_EQ(notice->getUid(), kStranger);
  EXPECT_EQ(notice->getRoomIdLabel()->getString(), "房号:" + std::to_string(strangerRoom));
  EXPECT_EQ(notice->getNameLabel()->getString(), "路人");
  EXPECT_EQ(notice->getQuestionLabel()->getString(), "是否马上前往私人房?");
  EXPECT_TRUE(service->areFriends(kOwn, kStranger));
  testsupport::screenshot("private_move_to_room");

  // An online gold round in play comes first: the notice stays and nothing is sent.
  playOnlineGold();
  // Compared after the tap to show that the blocked confirm sent no entry request.
  const std::size_t before = enterRequests();
  testsupport::tap(*notice->getRightButton());
  frames(0.3);
  // The order matters: the exist-game dialog lies over the notice, which stays open beneath it.
  EXPECT_EQ(dialogIds(), (std::vector<int>{AlertId::kMoveToPrivate, AlertId::kExistGame}));
  EXPECT_EQ(enterRequests(), before);

  // Both the dialog and the round have to go; then the same notice, still open, can be confirmed
  // again.
  hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kExistGame)->hide(false);
  gMgr().getSeatManager()->setSeatData(nullptr);
  frames(0.1);
  testsupport::tap(*notice->getRightButton());
  ASSERT_TRUE(framesUntil([] { return sceneName() == "PrivateTableScene"; }));
  EXPECT_EQ(lastSent(REQUEST_PRIVATE_ENTER_ROOM)["touid"], kStranger);
  EXPECT_EQ(gMgr().getPrivateManager()->getHostId(), kStranger);
  EXPECT_TRUE(service->positionOf(kStranger, kOwn).has_value());
}

TEST_F(PrivateHallRoadTest, TheNoticesCancelBackKeyAndRefusalBehaveAsShown) {
  ASSERT_NO_FATAL_FAILURE(applyThroughSearch());
  confirmApplication();
  // The last argument is the host's answer: false refuses, true accepts.
  ASSERT_EQ(service->answerApplication(kStranger, kOwn, false), 200);
  // No toast has appeared earlier in this test, so the first one must come from the refusal.
  ASSERT_TRUE(framesUntil([&] { return !toasts().empty(); }));
  EXPECT_EQ(toasts().back(), "路人拒绝了您的进房申请");
  EXPECT_EQ(open<MoveToPrivateAlertLayer>(), nullptr);
  // The refusal used up the application, so a late acceptance finds nothing and makes no
  // friendship.
  EXPECT_EQ(service->answerApplication(kStranger, kOwn, true), testsupport::LoopbackPrivateRoomService::kNothingToAnswer)
      << "an application is answered once";
  EXPECT_FALSE(service->areFriends(kOwn, kStranger));

  frames(3.1);  // the search cool-down
  ASSERT_NO_FATAL_FAILURE(applyThroughSearch());
  confirmApplication();
  ASSERT_EQ(service->answerApplication(kStranger, kOwn, true), 200);
  ASSERT_TRUE(framesUntil([&] { return open<MoveToPrivateAlertLayer>() != nullptr; }));
  frames(0.3);
  testsupport::pressBackKey();
  frames(0.3);
  ASSERT_NE(open<MoveToPrivateAlertLayer>(), nullptr) << "the back key leaves the notice";
  testsupport::tap(*open<MoveToPrivateAlertLayer>()->getLeftButton());
  frames(0.3);
  EXPECT_TRUE(dialogIds().empty());
  // Counts from the start of the test, so it covers the refusal, the back key and the cancel
  // together.
  EXPECT_EQ(enterRequests(), 0u);
}

// What the host receives for what went into the box: a text over 120 bytes is refused as it arrives
// and the box keeps what it held; a blank goes only for an empty box.
TEST_F(PrivateHallRoadTest, TheMessageBoxRefusesTextOverTheByteLimitAndABlankStandsOnlyForAnEmptyBox) {
  // The character takes 3 bytes in UTF-8, so forty make 40 * 3 = 120 bytes, exactly the limit; one
  // more "a" makes 121.
  std::string fortyChinese;
  for (int i = 0; i < 40; ++i) fortyChinese += "牌";
  struct Case {
    const char* what;
    std::vector<std::string> typed;  // each insert is one paste
    // The two differ only for an empty box, which shows nothing but sends a blank.
    std::string shown, sent;
  };
  // In the fourth case the box holds 6 bytes and the paste would bring it to 126. The paste is
  // refused whole, not cut to fit.
  const Case cases[] = {
      {"untouched", {}, "", " "},
      {"a 121-byte paste into an empty box", {fortyChinese + "a"}, "", " "},
      {"forty Chinese characters", {fortyChinese}, fortyChinese, fortyChinese},
      {"typed text, then a paste too long for it", {"你好", fortyChinese}, "你好", "你好"},
      {"typed and deleted", {"a", "\b"}, "", " "},
  };
  ASSERT_NO_FATAL_FAILURE(applyThroughSearch());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first case uses the dialog the search left open. Confirming closes it, so later cases
    // open one directly and need no new search or cool-down; their applications still reach the
    // stranger.
    auto dialog = open<ApplicationAlertLayer>();
    if (!dialog) {
      dialog = std::dynamic_pointer_cast<ApplicationAlertLayer>(hall()->getPrivateAlertRootLayer()->showApplicationAlertLayer());
      frames(0.3);
    }
    ASSERT_NE(dialog, nullptr);
    auto& box = *dialog->getContentInput();
    for (const std::string& text : c.typed) {
      // "\b" stands for a press of the delete key and is not inserted as text.
      if (text == "\b") box.deleteBackward();
      else box.insertText(text);
    }
    EXPECT_EQ(box.getText(), c.shown);
    EXPECT_EQ(confirmApplication()["content"], c.sent);
    // Also sets up the next case, which opens a new, empty box only when no application dialog is
    // left.
    EXPECT_TRUE(dialogIds().empty());
  }
}

TEST_F(PrivateHallRoadTest, TheApplicationDialogClosesByItsCloseButtonOrTheBackKeyAndSendsNothing) {
  for (const bool byBack : {false, true}) {
    SCOPED_TRACE(byBack ? "back key" : "close button");
    auto dialog = std::dynamic_pointer_cast<ApplicationAlertLayer>(hall()->getPrivateAlertRootLayer()->showApplicationAlertLayer());
    ASSERT_NE(dialog, nullptr);
    frames(0.3);
    // Text in the box shows that closing drops a written message instead of sending it.
    dialog->getContentInput()->insertText("你好");
    if (byBack) testsupport::pressBackKey();
    else testsupport::tap(*dialog->getFrameNode()->getCloseBtn());
    frames(0.3);
    EXPECT_TRUE(dialogIds().empty());
  }
  // Checked after the loop, so one count covers both ways of closing.
  EXPECT_EQ(sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND), 0u);
}

}  // namespace
}  // namespace mj::fixture
