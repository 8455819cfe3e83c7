// The room search of the private hall, typed on the search dialog's keypad and answered by the
// loopback private-room service: the toasts, the cool-down, the answer codes and the result's confirm.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "ui/controllers/PrivateHallFixture.h"
#include "ui/views/private/PrivateNumPadNode.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/SearchResultAlertLayer.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::fixture {
namespace {

// Types room numbers on the real keypad and follows each search through the service's answer to a
// toast or a result dialog. A test opens the dialog with openSearch, notes the answer count,
// types, and passes that count to awaitAnswer, which returns once a newer answer has been shown.
// Searches share a three-second cool-down, so a test that searches again runs enough frames in
// between. SetUp provides card friends and one stranger, since the result's confirm button depends
// on how the player stands to the host.
class PrivateHallSearchTest : public PrivateHallFixture {
 protected:
  static constexpr int kStranger = 1000031;

  void SetUp() override {
    PrivateHallFixture::SetUp();
    makeFriends(2);
    service->addPlayer(kStranger, "路人", 3000);
    enterHall();
  }
  // Taps the search tile and waits for the dialog to stand.
  PrivateSearchAlertLayer& openSearch() {
    // The returned reference is to a dialog held by the alert layer, so it must not be used once
    // the dialogs are popped; a test that pops them calls this again.
    testsupport::tap(*root().getSearchNode()->getAddButton());
    frames(0.5);
    auto dialog = hall()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateHallSearchAlertLayer);
    EXPECT_NE(dialog, nullptr);
    return dynamic_cast<PrivateSearchAlertLayer&>(*dialog);
  }
  // Types the digits on the keypad, then presses search unless told not to.
  void type(PrivateSearchAlertLayer& dialog, const std::string& digits, bool search = true) {
    // With no digits this presses search alone, which searches whatever number the keypad still
    // holds or, on an empty keypad, tests the empty input.
    for (char digit : digits) testsupport::tap(*dialog.getNumPadNode()->getKey(digit - '0'));
    if (search) testsupport::tap(*dialog.getNumPadNode()->getKey(PrivateNumPadNode::kSearchKey));
  }
  // One delete per digit until the count is zero; an empty keypad gets no tap.
  void clear(PrivateSearchAlertLayer& dialog) {
    while (dialog.getNumPadNode()->getNumCount() > 0) testsupport::tap(*dialog.getNumPadNode()->getKey(PrivateNumPadNode::kDeleteKey));
  }
  std::size_t searches() const { return sent(REQUSET_PRIVATE_SEARCH_ROOM); }
  // Waits for the search answer and the frames that show it.
  void awaitAnswer(std::size_t answersBefore) {
    // The count has to be taken before search is pressed. Taken later, it could already include
    // the answer, and the wait would run out.
    ASSERT_TRUE(framesUntil([&] { return answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM) > answersBefore; }));
    frames(0.5);
  }
  // Null when no result dialog is open, which is how the refused searches are recognised.
  std::shared_ptr<SearchResultAlertLayer> result() {
    for (const auto& alert : hall()->getAlertRootLayer()->getAlertArr()) {
      if (auto found = std::dynamic_pointer_cast<SearchResultAlertLayer>(alert)) return found;
    }
    return nullptr;
  }
  // The title is read from the first label found inside the button, depth first, and is empty if
  // there is none. A result dialog must be open, so callers check result() beforehand.
  std::string confirmTitle() {
    std::vector<std::string> texts;
    const auto& button = result()->getConfirmButton();
    // A std::function, because the lambda calls itself by name, which an auto variable would not
    // allow here.
    std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
      if (auto* label = dynamic_cast<const pf::Label*>(&node)) texts.push_back(label->getString());
      for (const auto& child : node.getChildren()) walk(*child);
    };
    walk(*button);
    return texts.empty() ? "" : texts.front();
  }
};

TEST_F(PrivateHallSearchTest, TheKeypadTakesTenDigitsAndTheEleventhToastsThatTheNumberIsTooLong) {
  auto& dialog = openSearch();
  testsupport::screenshot("private_hall_search");
  // Eleven digits without search: the first ten stay and the last "1" is dropped with the toast.
  type(dialog, "12345678901", false);
  EXPECT_EQ(dialog.getNumPadNode()->getNumber(), "1234567890");
  EXPECT_EQ(toasts(), std::vector<std::string>{"您输入的房间号过长"});
  clear(dialog);
  // One delete more than there are digits: the empty keypad must go on showing its default text.
  testsupport::tap(*dialog.getNumPadNode()->getKey(PrivateNumPadNode::kDeleteKey));
  EXPECT_EQ(dialog.getNumPadNode()->getTipLabel()->getString(), PrivateNumPadNode::getDefaultText());
  EXPECT_EQ(searches(), 0u);
}

TEST_F(PrivateHallSearchTest, TheTypedNumberGoesAsTypedAndASecondSearchWithinThreeSecondsIsRefused) {
  auto& dialog = openSearch();
  std::size_t before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
  type(dialog, "0012");
  awaitAnswer(before);
  ASSERT_EQ(searches(), 1u);
  // The schema carries the room number as an integer: the zeros do not travel.
  EXPECT_EQ(lastSent(REQUSET_PRIVATE_SEARCH_ROOM)["rid"], 12);
  EXPECT_EQ(toasts(), std::vector<std::string>{"您输入的房间号不存在"});
  // The number is still on the keypad, so pressing search repeats the same search about half a
  // second after the answer.
  type(dialog, "");
  EXPECT_EQ(toasts().back(), "搜索太频繁");
  frames(1.0);
  EXPECT_EQ(searches(), 1u);
  // awaitAnswer's 0.5 s, the 1.0 s above and these 1.6 s make 3.1 s since the first answer, just
  // past the cool-down. Only 2.6 s have gone by since the refused press, so a refusal must not
  // restart it.
  frames(1.6);
  before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
  type(dialog, "");
  awaitAnswer(before);
  EXPECT_EQ(searches(), 2u);
}

TEST_F(PrivateHallSearchTest, AnEmptySearchToastsAndStartsNoCoolDown) {
  auto& dialog = openSearch();
  type(dialog, "");
  EXPECT_EQ(toasts(), std::vector<std::string>{"输入不能为空"});
  EXPECT_EQ(searches(), 0u);
  const std::size_t before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
  // Follows the empty search with no frames between, so it could not go out if the empty one had
  // started the cool-down.
  type(dialog, std::to_string(service->roomNumberOf(kFriend1)));
  awaitAnswer(before);
  EXPECT_EQ(searches(), 1u);
  EXPECT_NE(result(), nullptr);
}

TEST_F(PrivateHallSearchTest, RefusedSearchesToastTheirReason) {
  struct Case {
    const char* what;
    // Called in the loop just before its search, not when the table is built, so each case changes
    // the service only when its turn comes.
    std::function<int()> arrange;  // the room number to search
    const char* toast;
  };
  const Case cases[] = {
      {"no such room", [] { return 4242; }, "您输入的房间号不存在"},
      {"no strangers",
       [&] {
         service->setApplyFriendAuth(kStranger, 1);
         return service->roomNumberOf(kStranger);
       },
       "该房主不允许陌生人申请进入房间"},
      {"card friends full",
       [&] {
         // Undoes the setting of the case before. Otherwise that refusal could come first and hide
         // the one for the full friend list.
         service->setApplyFriendAuth(kStranger, 0);
         // Adds a full list's worth on top of SetUp's friends, so the limit is reached however
         // many there were.
         for (int i = 0; i < testsupport::LoopbackPrivateRoomService::kMaxCardFriend; ++i) service->makeFriends(kOwn, 2000000 + i);
         return service->roomNumberOf(kStranger);
       },
       "您的牌友已满"},
  };
  auto& dialog = openSearch();
  for (const Case& c : cases) {
    const std::size_t before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
    // A refused search leaves the dialog open with its number, and new digits would be appended:
    // after 4242 the next room number would follow those four digits.
    clear(dialog);
    type(dialog, std::to_string(c.arrange()));
    awaitAnswer(before);
    EXPECT_EQ(toasts().back(), c.toast) << c.what;
    EXPECT_EQ(result(), nullptr) << c.what;
    // Slightly over three seconds, so the next case is not turned away by the cool-down.
    frames(3.1);
  }
}

TEST_F(PrivateHallSearchTest, ACardFriendsRoomEntersAndTheOwnRoomEntersWithoutApplying) {
  struct Case {
    const char* what;
    int host;
    // Null skips the title check; for the own room only the tip and the request are compared.
    const char* confirm;
    bool tip;
  };
  const Case cases[] = {{"card friend", kFriend1, "进入房间", true}, {"own room", kOwn, nullptr, false}};
  for (const Case& c : cases) {
    auto& dialog = openSearch();
    const std::size_t before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
    type(dialog, std::to_string(service->roomNumberOf(c.host)));
    awaitAnswer(before);
    ASSERT_NE(result(), nullptr) << c.what;
    if (c.host == kFriend1) testsupport::screenshot("private_hall_search_result");
    if (c.confirm) {
      EXPECT_EQ(confirmTitle(), c.confirm) << c.what;
    }
    // A tip that was never created and one that is hidden both count as no tip.
    EXPECT_EQ(result()->getTipLabel() != nullptr && result()->getTipLabel()->isVisible(), c.tip) << c.what;
    // An unanswered entry keeps the hall on screen, so the second case can search from the same
    // scene.
    server->setMode(REQUEST_PRIVATE_ENTER_ROOM, testsupport::LoopbackGameServer::Mode::Hold);
    const std::size_t entries = sent(REQUEST_PRIVATE_ENTER_ROOM);
    testsupport::tap(*result()->getConfirmButton());
    ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_ENTER_ROOM) > entries; })) << c.what;
    EXPECT_EQ(lastSent(REQUEST_PRIVATE_ENTER_ROOM)["touid"], c.host) << c.what;
    EXPECT_EQ(sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND), 0u) << c.what;
    // Clears what the held entry and the search left on screen, then waits out the cool-down, so
    // the next case starts from a bare hall.
    hall()->getLoadingRootLayer()->hideLoading();
    hall()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(3.1);
  }
}

TEST_F(PrivateHallSearchTest, AStrangersRoomAsksToApplyAndTheApplicationGoesWithABlankForNoText) {
  auto& dialog = openSearch();
  const std::size_t before = answered(EVENT_RESPONSE_PRIVATE_SEARCH_ROOM);
  type(dialog, std::to_string(service->roomNumberOf(kStranger)));
  awaitAnswer(before);
  ASSERT_NE(result(), nullptr);
  EXPECT_EQ(confirmTitle(), "申请进入");
  // The application dialog is expected on top of those already open, so the count is compared with
  // this one and not with a fixed number.
  const std::size_t open = dialogIds().size();
  testsupport::tap(*result()->getConfirmButton());
  frames(0.5);
  EXPECT_EQ(dialogIds().size(), open + 1);  // the application dialog
  EXPECT_EQ(sent(REQUEST_PRIVATE_ENTER_ROOM), 0u);
  // Calls the hall's confirm handler directly with no text at all, a case the input box, which at
  // least gives an empty string, would not produce. The request still carries a single blank.
  hall()->applicationAlertLayerConfirm(*hall()->getAlertRootLayer()->getAlertArr().back(), std::nullopt);
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_APPLY_CARD_FRIEND) == 1; }));
  const pf::Table application = lastSent(REQUEST_PRIVATE_APPLY_CARD_FRIEND);
  EXPECT_EQ(application["touid"], kStranger);
  EXPECT_EQ(application["content"], " ");
  EXPECT_EQ(application["type"], 1);
  frames(0.5);
  // Confirming closes the whole stack: the search, its result and the application.
  EXPECT_TRUE(dialogIds().empty());
}

}  // namespace
}  // namespace mj::fixture
