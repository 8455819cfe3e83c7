/*
 * Exercises the friends window on a running screen, with a friend model whose list requests
 * succeed without bringing any data. A test puts friends and unread counts into the model, opens
 * the window through the alert layer, lets the slide-in finish and then taps or calls handlers.
 * Results are read from the tabs, the table's data and rows, the chat panel and the player card.
 * Requests are only counted, so the lists stay exactly as the test set them.
 */
#include "ui/views/friend/FriendLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/hall/HallManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/BlockLayer.h"
#include "ui/views/friend/FriendViews.h"
#include "ui/views/friend/PlayerInfoAlertLayer.h"
#include "support/BackKey.h"
#include "support/DarkInk.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The friends model without a server: lists are set by hand and the list requests are counted.
class HeldFriends : public FriendManager {
 public:
  // Reports success at once and leaves the list alone, so what hold() put there is not replaced
  // when the window asks for the list on opening.
  SendResult requestFriendList() override {
    ++listAsked;
    return {true, ""};
  }
  SendResult requestFriendApplyList() override {
    ++applyAsked;
    return {true, ""};
  }
  int listAsked = 0;
  int applyAsked = 0;
};

// The fields that differ between test friends. An arenaLevel of nullopt leaves the field out of
// the record altogether, which is not the same as a level of 0.
struct Friend {
  int uid;
  bool online;
  std::optional<int> arenaLevel;
  int intimacy;
};

// Compares red, green and blue only; a difference in alpha is ignored.
bool sameColour(const pf::Color4B& a, const pf::Color4B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Builds a record from the short form: uid 11 online becomes nickname "友11", sex 1 and status 0,
// and offline the status would be 1.
FriendDataPtr record(const Friend& f) {
  pf::Table fields{{"uid", f.uid}, {"nickname", "友" + std::to_string(f.uid)}, {"online", f.online}, {"intimacy", f.intimacy},
                   {"sex", f.uid % 2}, {"status", f.online ? 0 : 1}};
  if (f.arenaLevel) fields["arenaLv"] = *f.arenaLevel;
  return FriendData::create(fields);
}

class FriendLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    VKData()[kUid] = 78;
    // The model is swapped before the screen is entered, so the window opened later sends its
    // requests to the counting one.
    friends = replace<HeldFriends, FriendManager>(kFriendManagerPath);
    enterStore();
  }
  // Hands the records over in the order written. Nothing is sorted here, so the order a test reads
  // back is not the helper's doing.
  void hold(std::initializer_list<Friend> list) {
    std::vector<FriendDataPtr> records;
    for (const Friend& f : list) records.push_back(record(f));
    friends->setFriendDataList(std::move(records));
  }
  // Opens the window as a dialog and waits until it has slid in. The result is null if the opened
  // view is not a FriendLayer. A test that needs the window in mid-slide has to call openView
  // itself.
  std::shared_ptr<FriendLayer> open() {
    auto layer = std::dynamic_pointer_cast<FriendLayer>(
        alerts().openView("FriendLayer", {AlertId::kFriendLayer, pf::Table::object(), nullptr}, true));
    settle();
    return layer;
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  static bool isOpen() { return alerts().getAlertLayerWithId(AlertId::kFriendLayer) != nullptr; }
  // Reads the table's data source, not its cells, so friends without a visible row are included
  // and the order is the one the table works from.
  static std::vector<int> shownUids(FriendLayer& layer) {
    std::vector<int> uids;
    for (const FriendDataPtr& f : *layer.getFriendTableView()->getDataSource()) uids.push_back(f->getUid());
    return uids;
  }
  // Searches only the cells the table has in use, so the result is null for a friend who has no
  // row at the moment.
  static FriendCell* rowOf(FriendLayer& layer, int uid) {
    for (const auto& cell : layer.getFriendTableView()->getTableView()->getCellsInUse()) {
      auto* row = dynamic_cast<FriendCell*>(cell.get());
      if (row && row->getData() && row->getData()->getUid() == uid) return row;
    }
    return nullptr;
  }

  std::shared_ptr<HeldFriends> friends;
};

TEST_F(FriendLayerTest, WithoutSharingThreeTabsAndOpeningLandsOnTheListAndAsksForBothLists) {
  hold({{11, true, 2, 5}});
  auto layer = open();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getFriendInvieTab(), nullptr) << "both share switches are off by default";
  const float listTop = layer->getFriendListTab()->getPositionY();
  EXPECT_GT(listTop, layer->getFriendAddTab()->getPositionY()) << "the add tab takes the second place";
  // The two gaps between the three tabs must be equal, so the absent invite tab leaves no hole in
  // the column.
  EXPECT_NEAR(listTop - layer->getFriendAddTab()->getPositionY(), layer->getFriendAddTab()->getPositionY() - layer->getApplyListTab()->getPositionY(), 0.01);
  EXPECT_EQ(layer->getSelectedTab(), layer->getFriendListTab());
  EXPECT_FALSE(layer->getFriendListTab()->getEnabled()) << "the selected tab cannot be pressed again";
  EXPECT_EQ(friends->listAsked, 1);
  EXPECT_EQ(friends->applyAsked, 1);
  EXPECT_EQ(layer->getPanel()->getPositionX(), 0) << "slid in to the left edge";

  // Leaves the list tab before closing, so that the second opening shows whether the last choice
  // is carried over.
  layer->applyListTabOnClicked();
  EXPECT_TRUE(layer->getFriendListTab()->getEnabled());
  EXPECT_FALSE(layer->getFriendTableView()->isVisible());
  alerts().popAllAlertLayer(true);
  settle();
  auto again = open();
  EXPECT_EQ(again->getSelectedTab(), again->getFriendListTab()) << "every opening starts on the list";
}

TEST_F(FriendLayerTest, FriendsSortOnlineFirstThenLowerArenaLevelLowerIntimacyLowerUid) {
  // 31 and 32 tie on everything but the uid; 40 has no arena level and sorts as level 1.
  hold({{32, false, 3, 1}, {31, false, 3, 1}, {50, true, 4, 0}, {40, true, std::nullopt, 9}, {41, true, 1, 2},
        {60, false, 1, 7}, {61, true, 2, 0}});
  auto layer = open();
  // Online come first: 41 and 40 tie on level 1, where intimacy 2 goes before 9, then 61 with
  // level 2 and 50 with level 4. Offline follow: 60 with level 1 despite its intimacy of 7, then
  // 31 and 32 by uid.
  EXPECT_EQ(shownUids(*layer), (std::vector<int>{41, 40, 61, 50, 60, 31, 32}));
  EXPECT_EQ(layer->getFriendTableView()->getCountLabel()->getString(), "7/30") << "no limit reads against 30";
  EXPECT_FALSE(layer->getAddFriendTipPanel()->isVisible());
}

TEST_F(FriendLayerTest, TheCountTurnsRedWhenTheListIsFull) {
  std::vector<FriendDataPtr> records;
  // Uids 100 to 129 make exactly 30 records, the limit at which the count turns red.
  for (int uid = 100; uid < 130; ++uid) records.push_back(record({uid, false, 1, 0}));
  friends->setFriendDataList(records);
  auto layer = open();
  const auto& label = layer->getFriendTableView()->getCountLabel();
  EXPECT_EQ(label->getString(), "30/30");
  EXPECT_TRUE(sameColour(label->getTextColor(), FriendListViewBase::kFullColor));
  // The model was given the vector without a move, so the local one still holds all 30 records and
  // dropping one leaves 29.
  records.pop_back();
  friends->setFriendDataList(records);
  // The window is already open, so it is told to refresh before the label is read again.
  layer->updateFriendList();
  EXPECT_EQ(label->getString(), "29/30");
  EXPECT_TRUE(sameColour(label->getTextColor(), FriendListViewBase::kCountColor));
}

TEST_F(FriendLayerTest, AnEmptyListShowsTheTipAndThePlayButtonOnlyBeyondFourHalls) {
  // 4 and 5 lie on either side of the limit. The window is closed after each pass, so the hall
  // count is read by a newly opened one.
  for (int halls : {4, 5}) {
    SCOPED_TRACE(halls);
    // Default-made halls are enough, because only their number matters here.
    std::vector<HallData> shown(static_cast<std::size_t>(halls));
    gMgr().getHallManager()->setShowOnlineHallData(shown);
    auto layer = open();
    EXPECT_TRUE(layer->getAddFriendTipPanel()->isVisible());
    EXPECT_FALSE(layer->getFriendTableView()->getCountNode()->isVisible());
    // At four halls the button does not exist at all, so it is looked up by name instead of being
    // asked whether it is visible.
    EXPECT_EQ(layer->getAddFriendTipPanel()->getChildByName(FriendLayer::kGoPlay) != nullptr, halls > 4);
    alerts().popAllAlertLayer(true);
    settle();
  }
}

TEST_F(FriendLayerTest, BesideAnOpenChatTheCloseButtonAndEveryRowsHeartCountStayInSight) {
  hold({{11, true, 1, 0}, {12, false, 1, 0}});
  auto layer = open();
  testsupport::tap(*rowOf(*layer, 11)->getChatButton());
  settle();
  ASSERT_NE(layer->getChatPanel(), nullptr);
  // Taken while the chat is open, because the picture is also measured below: the heart counts
  // have to be readable in this very state.
  const pf::Image shot = testsupport::screenshot("friend_chat_beside_close");
  // The boxes are compared in screen coordinates, since the nodes have different parents and their
  // own positions cannot be compared directly.
  const pf::Rect close = testsupport::screenBox(*layer->getCloseButton());
  EXPECT_FALSE(close.intersectsRect(testsupport::screenBox(*layer->getChatPanel()))) << "the chat window hides the close button";
  for (int uid : {11, 12}) {
    SCOPED_TRACE(uid);
    const FriendCell& row = *rowOf(*layer, uid);
    // No unread count is set in this test, so this checks where the red point sits, whether or not
    // it is showing.
    EXPECT_FALSE(close.intersectsRect(testsupport::screenBox(*row.getRedPoint()))) << "the close button covers the unread count";
    EXPECT_GT(testsupport::darkShare(shot, *row.getIntimacyLabel()), 0.1) << "the heart count does not stand out from the row";
  }
}

TEST_F(FriendLayerTest, AChatTapOpensOneChatAndTheRowTapAfterItOpensNoCard) {
  hold({{11, true, 1, 0}, {12, false, 1, 0}});
  // Set before the window opens, so that the row has its count of 3 from the start.
  friends->setUnreadFriendMessageNumByUid(11, 3);
  auto layer = open();
  FriendCell* row = rowOf(*layer, 11);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->getRedPoint()->isVisible());
  EXPECT_EQ(row->getRedPoint()->getLabel()->getString(), "3");
  EXPECT_FALSE(rowOf(*layer, 12)->getRedPoint()->isVisible());
  testsupport::screenshot("friend_list_rows");

  // The chat button lets the touch through, so the same tap reaches the row.
  testsupport::tap(*row->getChatButton());
  settle();
  ASSERT_NE(layer->getChatPanel(), nullptr);
  EXPECT_EQ(layer->getChatUid(), 11);
  EXPECT_EQ(layer->getPlayerInfoAlertLayer(), nullptr) << "the row tap after a chat tap opens no card";
  EXPECT_FALSE(rowOf(*layer, 11)->getRedPoint()->isVisible()) << "opening the chat reads the messages";
  testsupport::screenshot("friend_list_chat_open");
  // Holding the first chat panel keeps its address in use, so a newly made panel could not compare
  // equal to it by chance.
  const pf::NodePtr chat = layer->getChatPanel();
  testsupport::tap(*row->getChatButton());
  settle();
  EXPECT_EQ(layer->getChatPanel(), chat) << "the open chat of the same friend stays";
  EXPECT_EQ(layer->getPlayerInfoAlertLayer(), nullptr);

  layer->friendAddTabOnClicked();
  EXPECT_EQ(layer->getChatPanel(), nullptr) << "leaving the list tab removes the chat";
}

TEST_F(FriendLayerTest, ARowTapOpensOneCardPerPlayerAndATabSwitchRemovesIt) {
  hold({{11, true, 1, 7}, {12, false, 1, 0}});
  auto layer = open();
  testsupport::tap(*rowOf(*layer, 11));
  settle();
  // The test holds the first card, so it stays alive after being replaced and a new card cannot
  // turn up at the same address and pass as the old one.
  const AlertLayerBasePtr card = layer->getPlayerInfoAlertLayer();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getParent(), layer.get()) << "a child of the window, not on the dialog stack";
  // The card shows the friend's intimacy, which the record's plain form leaves out.
  const auto* shown = dynamic_cast<PlayerInfoAlertLayer*>(card.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getPlayerData()->getIntimacy(), 7);
  // The one entry is the friends window itself; a card opened as a dialog would make it two.
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
  EXPECT_TRUE(rowOf(*layer, 11)->getFace().isSelected());
  // The rows are tapped through the table's own path.
  FriendListView& list = *layer->getFriendTableView();
  list.touchCell(*rowOf(*layer, 11));
  EXPECT_EQ(layer->getPlayerInfoAlertLayer(), card) << "the same player's card stays";
  // Moving to another player replaces the card and also takes the selection off the former row.
  list.touchCell(*rowOf(*layer, 12));
  EXPECT_NE(layer->getPlayerInfoAlertLayer(), card) << "another player's card replaces it";
  EXPECT_FALSE(rowOf(*layer, 11)->getFace().isSelected());
  layer->applyListTabOnClicked();
  EXPECT_EQ(layer->getPlayerInfoAlertLayer(), nullptr);
}

TEST_F(FriendLayerTest, TheDimmedAreaIgnoresTapsAndTheBackKeyClosesEvenDuringTheSlideIn) {
  auto layer = open();
  // A point to the right of the panel, on the dimmed part of the screen.
  testsupport::tapAt(pf::Vec2(900, 300));
  settle();
  EXPECT_TRUE(isOpen()) << "a tap beside the panel does nothing";

  alerts().popAllAlertLayer(true);
  settle();
  // Opened directly rather than with open(), which would wait for the end of the slide and leave
  // nothing to interrupt.
  layer = std::dynamic_pointer_cast<FriendLayer>(
      alerts().openView("FriendLayer", {AlertId::kFriendLayer, pf::Table::object(), nullptr}, true));
  step(0.1f);
  ASSERT_LT(layer->getPanel()->getPositionX(), 0) << "still sliding in";
  // The first key press is accepted and starts the closing; the second is refused, so the closing
  // is not started twice.
  EXPECT_TRUE(layer->backKeyOnClicked());
  EXPECT_FALSE(layer->backKeyOnClicked()) << "already closing";
  // 0.3 s is less than the 0.5 s slide-out, so the window must still be attached here and is gone
  // only after settle().
  step(0.3f);
  EXPECT_TRUE(layer->getParent() != nullptr) << "slides out for 0.5 s before it goes";
  settle();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(layer->getParent(), nullptr);
}

TEST_F(FriendLayerTest, TabRedPointsShowUnreadMessagesAndPendingRequests) {
  auto layer = open();
  EXPECT_FALSE(layer->getFriendListTab()->getRedPoint()->isVisible());
  // 120 is above 99, so the tab shows "99+" instead of the number.
  friends->setUnreadFriendMessageNumByUid(11, 120);
  hold({{11, true, 1, 0}});
  // The window was opened before these changes and is not opened again: its tab has to follow the
  // model while it is showing.
  friends->updateIsHasUnread();
  EXPECT_TRUE(layer->getFriendListTab()->getRedPoint()->isVisible());
  EXPECT_EQ(layer->getFriendListTab()->getRedPoint()->getLabel()->getString(), "99+");
  EXPECT_FALSE(layer->getApplyListTab()->getRedPoint()->isVisible());
  // This tab has no red point node at all, so the pointer itself is checked instead of its
  // visibility.
  EXPECT_FALSE(layer->getFriendAddTab()->getRedPoint()) << "the add tab never shows one";
}

}  // namespace
}  // namespace mj
