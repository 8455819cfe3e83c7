/*
 * Drives the private room search dialog from the typed room number to the call that reaches the
 * hall. Each test opens the dialog through the fixture's alert root with a friend list or with
 * none, touches its controls, and then reads what hall_ recorded: the calls in order, the numbers
 * searched and the friends whose rooms were entered. The recorder outlives a dialog, so the loops
 * that compare its calls clear it for each case. The share switches are static state of the dialog
 * class and have to be set before a dialog is opened.
 */
#include "ui/views/private/PrivateSearchAlertLayer.h"

#include <gtest/gtest.h>

#include "services/configs/UmengConfig.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/OnlineParamManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;
using testsupport::tapAt;

class PrivateSearchAlertLayerTest : public PrivateDialogFixture {
 protected:
  // The share switches belong to the class and not to one dialog, so they would carry over into
  // the next test. They are reset on both sides: after the base has set up, and before it takes
  // down.
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    PrivateSearchAlertLayer::resetShareSwitches();
  }
  void TearDown() override {
    PrivateSearchAlertLayer::resetShareSwitches();
    PrivateDialogFixture::TearDown();
  }
  // As the parameter server switches them: a list of app versions, "0" for every version, "-1" for none.
  static void setShareWays(bool qq, bool wx) {
    // The order matters: the old parameter manager goes first so that none of its values linger,
    // the new values are saved next, and the switches are reset last so that the next dialog works
    // them out from the new values.
    gMgr().clearManager(kOnlineParamManagerPath);
    gMgr().getOnlineParamManager()->saveParams(
        1, {{kConfigShareOpenQQ, {{"0", qq ? "0" : "-1"}}}, {kConfigShareOpenWX, {{"0", wx ? "0" : "-1"}}}});
    PrivateSearchAlertLayer::resetShareSwitches();
  }
  // No list and an empty list both lead to the panel for players without friends. The step lets
  // the dialog finish opening before it is tapped; the result is null if the alert shown is of
  // another type.
  PrivateSearchAlertLayerPtr open(const std::optional<CardFriendManager::CardFriendList>& list) {
    auto search = std::dynamic_pointer_cast<PrivateSearchAlertLayer>(alerts().showSearchAlertLayer(list));
    step(0.3f);
    return search;
  }
  static void press(PrivateNumPadNode& pad, const std::string& keys) {
    for (char key : keys) {
      // A digit's key id is its own value, so '7' taps key 7. Any character besides digits, '<'
      // and '?' would give an id that stands for no key, so the case strings keep to these.
      const int id = key == '<' ? PrivateNumPadNode::kDeleteKey : key == '?' ? PrivateNumPadNode::kSearchKey : key - '0';
      tap(*pad.getKey(id));
    }
  }
  // The third friend is offline but carries the status of one who plays, which lets the row test
  // see that being offline wins over the stored status.
  static CardFriendManager::CardFriendList friends() {
    return {cardFriend(11, "老王", true, 0), cardFriend(12, "小李", true, 1), cardFriend(13, "阿珍", false, 1)};
  }
};

// The number stays text, so "0012" is searched with its zeros, and an empty field searches with no
// value instead of an empty string. A digit past the tenth is dropped and reported: in
// "12345678901<7" the last 1 is refused, the delete takes the 0, and the 7 gives "1234567897".
TEST_F(PrivateSearchAlertLayerTest, TheKeypadTypesUpToTenDigitsAsText) {
  const struct {
    const char* keys;  // digits, '<' delete, '?' search
    const char* shown;
    int count;
    std::vector<std::string> calls;
    std::vector<std::optional<std::string>> searched;
  } cases[] = {
      {"0012?", "0012", 4, {"search"}, {"0012"}},
      {"?", "输入房间号搜索", 0, {"search"}, {std::nullopt}},
      {"<", "输入房间号搜索", 0, {}, {}},
      {"<<5", "5", 1, {}, {}},
      {"12<", "1", 1, {}, {}},
      {"1<", "输入房间号搜索", 0, {}, {}},
      {"1<?", "输入房间号搜索", 0, {"search"}, {std::nullopt}},
      {"12345678901", "1234567890", 10, {"tooLong"}, {}},
      {"1234567890123?", "1234567890", 10, {"tooLong", "tooLong", "tooLong", "search"}, {"1234567890"}},
      {"12345678901<7", "1234567897", 10, {"tooLong"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    hall_->calls.clear();
    hall_->searched.clear();
    auto search = open(std::nullopt);
    ASSERT_NE(search, nullptr);
    PrivateNumPadNode& pad = *search->getNumPadNode();
    press(pad, c.keys);
    EXPECT_EQ(pad.getTipLabel()->getString(), c.shown);
    EXPECT_EQ(pad.getNumCount(), c.count);
    EXPECT_EQ(hall_->calls, c.calls);
    EXPECT_EQ(hall_->searched, c.searched);
    search->hide(false);
    step(0.1f);
  }
}

TEST_F(PrivateSearchAlertLayerTest, TheInvitePanelFollowsTheShareSwitches) {
  const struct {
    bool qq, wx;
    bool title;
    std::vector<std::string> calls;  // QQ pressed, then WeChat
  } cases[] = {{true, true, true, {"qq", "wx"}}, {false, true, true, {"wx"}}, {true, false, true, {"qq"}},
               {false, false, false, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("qq ") + (c.qq ? "on" : "off") + ", wx " + (c.wx ? "on" : "off"));
    setShareWays(c.qq, c.wx);
    hall_->calls.clear();
    auto search = open(CardFriendManager::CardFriendList{});
    const auto& panel = *search->getNoCardFriendNode();
    EXPECT_EQ(panel.getTopLabel() != nullptr, c.title);
    // With both ways off the panel has no title and its tip speaks of searching; one way that is
    // on is enough for the friend tip.
    EXPECT_EQ(panel.getTipLabel()->getString(),
              c.qq || c.wx ? SearchNoCardFriendNode::kNoFriend : SearchNoCardFriendNode::kSearchTip);
    ASSERT_EQ(panel.getQQButton() != nullptr, c.qq);
    ASSERT_EQ(panel.getWXButton() != nullptr, c.wx);
    if (c.qq && c.wx) {
      // The y axis points up, so the greater y puts QQ above WeChat.
      EXPECT_GT(panel.getQQButton()->getPositionY(), panel.getWXButton()->getPositionY());
    }
    if (c.qq != c.wx) {
      const auto& alone = c.qq ? panel.getQQButton() : panel.getWXButton();
      EXPECT_FLOAT_EQ(alone->getPositionX(), SearchNoCardFriendNode::kWidth / 2) << "alone, in the middle";
    }
    if (c.qq) tap(*panel.getQQButton());
    if (c.wx) tap(*panel.getWXButton());
    EXPECT_EQ(hall_->calls, c.calls);
    search->hide(false);
    step(0.1f);
  }
}

TEST_F(PrivateSearchAlertLayerTest, FriendRowsEnterTheirRoomsAndALaterListReplacesThePanel) {
  setShareWays(true, true);
  auto search = open(std::nullopt);
  ASSERT_TRUE(search->getNoCardFriendNode()->isVisible());
  testsupport::screenshot("private_search_no_friends");

  // The empty list comes before the full one, while the panel is still up; afterwards it could not
  // show that an empty list leaves the panel in place.
  search->reloadData(CardFriendManager::CardFriendList{});
  EXPECT_TRUE(search->getNoCardFriendNode()->isVisible()) << "an empty list changes nothing";
  search->reloadData(friends());
  EXPECT_FALSE(search->getNoCardFriendNode()->isVisible());
  ASSERT_TRUE(search->getListView()->isVisible());
  step(0.1f);
  testsupport::screenshot("private_search_with_friends");

  auto& table = *search->getListView()->getTableView();
  ASSERT_EQ(table.getNumberOfCells(), 3u);
  auto offline = std::dynamic_pointer_cast<SearchCell>(table.cellAtIndex(2));
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->getNameLabel()->getString(), "阿珍");
  EXPECT_EQ(NodeHelpers::isGray(*offline->getHeadNode()), true) << "an offline friend is greyed";
  EXPECT_EQ(offline->getHeadNode()->getStatusLabel()->getString(), "离线") << "stored as playing, shown offline";
  EXPECT_EQ(offline->getButton()->getBtnType(), PrivateCellButtonConfig::kEnter);
  EXPECT_TRUE(offline->getButton()->getEnabled()) << "enter works for every friend";
  tap(*offline->getButton()->getButton());
  // This point is 10 units in from the row's lower right corner, off the button. The record must
  // still hold the single "enter" of the button tap, so a row that reacted as a whole would add a
  // second one.
  tapAt(*offline, pf::Vec2(offline->getContentSize().width - 10, 10));
  EXPECT_EQ(hall_->calls, std::vector<std::string>{"enter"}) << "a tap on the row elsewhere does nothing";
  EXPECT_EQ(hall_->enteredUids, std::vector<std::int64_t>{13});
}

TEST_F(PrivateSearchAlertLayerTest, AnOutsideTouchTheCloseButtonAndTheBackKeyClose) {
  const struct {
    const char* what;
    std::function<void(PrivateSearchAlertLayer&)> act;
  } cases[] = {
      {"outside", [](PrivateSearchAlertLayer&) { tapAt(pf::Vec2(5, 5)); }},
      {"close button", [](PrivateSearchAlertLayer& search) { search.frameNodeDidClickedClose(*search.getFrameNode()); }},
      {"back key", [this](PrivateSearchAlertLayer&) { alerts().backKeyOnClicked(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto search = open(friends());
    tap(*search->getNumPadNode()->getKey(5));
    EXPECT_TRUE(isOpen(search)) << "a key press inside keeps it";
    c.act(*search);
    // The dialog counts as closed at once, before any frame has run; the step that follows only
    // lets it finish leaving before the next case opens its own.
    EXPECT_FALSE(isOpen(search));
    step(0.2f);
  }
}

// Only a touch outside the content closes: the frame's own border and blank places keep it.
TEST_F(PrivateSearchAlertLayerTest, ATouchOnTheContentAwayFromItsControlsKeepsTheDialog) {
  // The two lists put different content on the dialog, the friend rows and the panel without
  // friends, and neither may let a touch fall through.
  for (const auto& list : {std::optional<CardFriendManager::CardFriendList>(friends()),
                           std::optional<CardFriendManager::CardFriendList>()}) {
    SCOPED_TRACE(list ? "friends" : "no friend");
    auto search = open(list);
    const pf::Node& content = *search->getRootNode();
    const pf::Size size = content.getContentSize();
    for (const pf::Vec2& inside : {pf::Vec2(8, 8), pf::Vec2(size.width - 8, 8), pf::Vec2(8, size.height / 2)}) {
      tapAt(content, inside);
      step(0.05f);
    }
    EXPECT_TRUE(isOpen(search));
    search->close();
    step(0.2f);
  }
}

}  // namespace
}  // namespace mj
