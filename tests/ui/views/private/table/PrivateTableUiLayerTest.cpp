// The private overlay on a real screen: every control's tap reaches its handler on the controller,
// what shows at creation, the game line, the heart countdown, the more menu's voice switch and the
// room player list's opening and closing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/EventDispatcher.h"
#include "services/configs/DisplayConfig.h"
#include "ui/views/game/chat/ChatBoxNode.h"
#include "ui/views/game/chat/SpeechNode.h"
#include "ui/views/private/table/PrivatePauseLayer.h"
#include "ui/views/private/table/PrivatePlayerManagerLayer.h"
#include "ui/views/private/table/PrivateSpeechAnimNode.h"
#include "ui/views/private/table/PrivateTableLayersFixture.h"
#include "ui/views/private/table/PrivateWatchNode.h"
#include "ui/views/public/HeartButtonNode.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"

namespace mj::testprivatetable {
namespace {

using testsupport::tap;

// Each test starts in a waiting room hosted by the own player 100, with player 201 seated beside
// them and 301 looking on. Several expectations rest on these three people, such as the row count
// and the room count.
class PrivateTableUiLayerTest : public PrivateTableLayersFixture {
 protected:
  void SetUp() override {
    PrivateTableLayersFixture::SetUp();
    // The room is filled before openTable so that the layer is built over complete data. The host
    // flag is passed by hand because player() does not derive it from the host id.
    setRoom(kOwnUid, PrivateRoomStatus::kWait,
            {{1, player(kOwnUid, 1, {{"isHost", true}, {"direction", 0}})}, {2, player(201, 2, {{"direction", 1}})}},
            {player(301, 5)});
    openTable();
  }
  // Presses and releases a finger on the node's centre, as a push-to-talk touch.
  static void touch(const pf::Node& node) {
    // The centre is worked out in the node's own space and then converted, since the dispatcher is
    // given world points. Both phases carry finger id 0, so the release belongs to the same touch
    // as the press.
    const pf::Size size = node.getContentSize();
    const pf::Vec2 at = node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
    auto& touches = pf::Director::getInstance().getEventDispatcher();
    touches.dispatchTouch(pf::TouchPhase::Began, 0, at);
    touches.dispatchTouch(pf::TouchPhase::Ended, 0, at);
  }
  void openMenu() {
    // The strip gets 0.4 seconds to open before the caller taps one of its items.
    tap(*overlay().getPrivateMoreMenu()->getRootBtn());
    step(0.4f);
  }
};

TEST_F(PrivateTableUiLayerTest, EveryTapReachesItsHandler) {
  auto& ui = overlay();
  auto menu = ui.getPrivateMoreMenu();
  // These are fatal checks because the actions below dereference both pointers.
  ASSERT_NE(menu, nullptr);
  auto seats = ui.getPrivatePlayerLayer();
  ASSERT_NE(seats, nullptr);
  struct Case {
    const char* what;
    // Actions run in the loop and not while the list is built, so each one changes the screen only
    // during its own case. They capture locals by reference, which holds because they never leave
    // this test.
    std::function<void()> act;
    std::vector<std::string> calls;
  };
  // Controls that start hidden are shown by their own action before the tap. The expected list is
  // compared whole, so an extra handler call fails a case just as a missing one does.
  const std::vector<Case> cases = {
      {"room info", [&] { tap(*ui.getRoomInfoButton()); }, {"roomPlayerInfoOnClicked"}},
      {"standings", [&] { tap(*ui.getRecordButton()); }, {"onCurRecordOnClicked"}},
      {"invite", [&] { ui.getInviteButton()->setVisible(true); tap(*ui.getInviteButton()); }, {"onInviteDidClicked"}},
      {"start", [&] { ui.getTurnStartButton()->setVisible(true); tap(*ui.getTurnStartButton()); }, {"onTurnStartOnClicked"}},
      {"continue", [&] { ui.getContinueButton()->setVisible(true); tap(*ui.getContinueButton()); }, {"turnContinueOnClicked"}},
      {"leave seat", [&] { ui.getOffDeskButton()->setVisible(true); tap(*ui.getOffDeskButton()); }, {"onOffDeskOnClicked"}},
      {"view-hand request", [&] { ui.getApplyCardNode()->setVisible(true); tap(*ui.getApplyCardNode()); },
       {"applyCardNodeOnClicked"}},
      {"heart add", [&] { tap(*ui.getHeartButton()->getAddButton()); }, {"profileDidClickedAddHeart"}},
      {"pause continue", [&] { ui.getPauseLayer()->showBtn(true); tap(*ui.getPauseLayer()->getContinueButton()); },
       {"pauseLayerContinueOnClicked"}},
      {"pause end", [&] { ui.getPauseLayer()->showBtn(true); tap(*ui.getPauseLayer()->getFinishButton()); },
       {"pauseLayerFinishOnClicked"}},
      {"voice item", [&] { openMenu(); tap(*menu->getAudioOnBtn()); }, {"tableMoreMenuDidClickedAudio off"}},
      {"room settings item", [&] { openMenu(); tap(*menu->getGameSettingBtn()); }, {"gameSettingOnClicked"}},
      {"push-to-talk", [&] { touch(*seats->getSpeechNode()); }, {"onSpeechOnClicked onTouchBegan", "onSpeechOnClicked onTouchEnded"}},
      {"onlookers arrow",
       [&] {
         // The bar is given an onlooker and the room's head count before its arrow is tapped. The
         // arrow ends in the same handler as the room info button.
         ui.addPrivateWatchNode(rooms().getWatchPlayerData(301), rooms().getCountInRoom());
         tap(*seats->getPrivateWatchNode()->getArrowButton());
       },
       {"roomPlayerInfoOnClicked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops whatever was logged earlier, so the comparison covers this action alone.
    takeCalls();
    c.act();
    step(0.01f);
    EXPECT_EQ(takeCalls(), c.calls);
    // The centre buttons share one place: only the one under test shows.
    for (const auto& shown : {ui.getInviteButton(), ui.getTurnStartButton(), ui.getContinueButton(),
                              ui.getOffDeskButton(), ui.getApplyCardNode()}) {
      shown->setVisible(false);
    }
    // The two pause cases open this panel, and it must not stay over the controls of later cases.
    ui.getPauseLayer()->setVisible(false);
  }
}

TEST_F(PrivateTableUiLayerTest, TheRoomListReportsItsRowsAndItsCloseAndGoesAfterTheTarget) {
  // Sorting comes before the sorted list is dereferenced for the data source below.
  rooms().sortPlayers();
  overlay().showRoomPlayerInfoListView();
  auto list = overlay().getRoomPlayerInfoListView();
  ASSERT_NE(list, nullptr);
  list->setDataSource(*rooms().getSortPlayersData());
  list->reloadListView();
  step(0.01f);
  auto rows = list->getTableView()->getCellsInUse();
  // Two seated players and one onlooker make three rows. The check is fatal because rows[1] is
  // read next.
  ASSERT_EQ(rows.size(), 3u);
  takeCalls();
  tap(*rows[1]);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"listViewHeadNodeOnClicked 201"});

  tap(*list->getCloseButton());
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"roomPlayerInfoOnClickedClose"});
  // Closing has two stages: the handler call and the hiding flag come at once, while the list
  // stays in the tree until its fade ends. After 0.2 seconds it must have left its parent.
  EXPECT_TRUE(list->getIsHiding());
  EXPECT_NE(list->getParent(), nullptr) << "the list fades out first";
  step(0.2f);
  EXPECT_EQ(list->getParent(), nullptr);

  // A tap outside a new list closes it too.
  overlay().showRoomPlayerInfoListView();
  step(0.01f);
  // This point has to lie outside the list, so a change to the list's place or width may require
  // another point.
  testsupport::tapAt(pf::Vec2(1000, 300));
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"roomPlayerInfoOnClickedClose"});
}

TEST_F(PrivateTableUiLayerTest, ATargetWithoutTheHandlersDropsTheTaps) {
  // Implements only the layer host, with none of the handlers that RecordingTable takes from the
  // two target interfaces.
  struct Bare : RootLayerHost {
    std::shared_ptr<AlertRootLayer> alerts;
    std::shared_ptr<AlertRootLayer> getAlertRootLayer() const override { return alerts; }
    std::shared_ptr<GuideRootLayer> getGuideRootLayer() const override { return nullptr; }
    std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const override { return nullptr; }
    std::shared_ptr<ToastRootLayer> getToastRootLayer() const override { return nullptr; }
  };
  // The local pointer keeps this controller alive to the end of the test, however the layer holds
  // it.
  auto bare = std::make_shared<Bare>();
  root_->setController(bare);
  tap(*overlay().getRoomInfoButton());
  overlay().getInviteButton()->setVisible(true);
  tap(*overlay().getInviteButton());
  step(0.01f);
  // The recording table still exists but is no longer the controller, so an empty log shows that
  // the taps did not go to the former one either.
  EXPECT_TRUE(takeCalls().empty());
}

TEST_F(PrivateTableUiLayerTest, AtCreationOnlyTheCornerButtonsChatAndBarsShow) {
  auto& ui = overlay();
  struct Case {
    const char* what;
    // Raw pointers are enough here because the overlay is expected to keep these nodes for the
    // length of the test.
    const pf::Node* node;
    bool shown;
  };
  const Case cases[] = {
      {"heart", ui.getHeartButton().get(), true},
      {"room info", ui.getRoomInfoButton().get(), true},
      {"standings", ui.getRecordButton().get(), true},
      {"private chat", ui.getBiaoqingButton().get(), true},
      {"chat log", ui.getChatNode().get(), true},
      {"common chat", ui.getChatButton().get(), false},
      {"invite", ui.getInviteButton().get(), false},
      {"start", ui.getTurnStartButton().get(), false},
      {"continue", ui.getContinueButton().get(), false},
      {"leave seat", ui.getOffDeskButton().get(), false},
      {"desk tip", ui.getDeskTipLabel().get(), false},
      {"pause panel", ui.getPauseLayer().get(), false},
      {"recording", ui.getSpeechAnimNode().get(), false},
      {"view-hand request", ui.getApplyCardNode().get(), false},
      {"view-hand pending", ui.getApplyCardTipNode().get(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A missing node ends the test here, before the next line would dereference it.
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(c.node->isVisible(), c.shown);
  }
  EXPECT_EQ(ui.getPrivateMoreMenu()->getHostBtn(), nullptr) << "no auto-play at a private table";
}

TEST_F(PrivateTableUiLayerTest, ARefreshWithoutARoundKeepsTheMenuWithoutAutoPlay) {
  // The common refresh greys the auto-play item, which this menu does not have.
  overlay().resetSeatData(nullptr);
  // With the seat data reset to null there is no round to show, and the refresh has to get through
  // without an auto-play item to update.
  overlay().immediateReloadData(false);
  EXPECT_EQ(overlay().getPrivateMoreMenu()->getHostBtn(), nullptr);
  EXPECT_TRUE(overlay().getRoomInfoButton()->isVisible());
}

TEST_F(PrivateTableUiLayerTest, TheGameLineShowsTheRoundOnlyWhileTheRoomPlays) {
  struct Case {
    PrivateRoomStatus status;
    // False passes a default table in place of the round's fields, which stands for a room without
    // a current game.
    bool withGame;
    const char* text;
  };
  // Two conditions must hold for the round to show: a status of play, pause, round over or
  // round-over pause, and game info to read. The last case has the right status but no info, so it
  // falls back to "牌局未开始". With roundId 3 and roundNum 8 the line reads "3 局/8 局".
  const Case cases[] = {
      {PrivateRoomStatus::kWait, true, "牌局未开始"},     {PrivateRoomStatus::kSetting, true, "牌局未开始"},
      {PrivateRoomStatus::kComfirm, true, "牌局未开始"},  {PrivateRoomStatus::kPlay, true, "3 局/8 局"},
      {PrivateRoomStatus::kPause, true, "3 局/8 局"},     {PrivateRoomStatus::kRoundOver, true, "3 局/8 局"},
      {PrivateRoomStatus::kRoundOverPause, true, "3 局/8 局"}, {PrivateRoomStatus::kPlay, false, "牌局未开始"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    rooms().setRoomStatus(c.status);
    rooms().setCurGameInfo(c.withGame ? pf::Table{{"roundId", 3}, {"roundNum", 8}} : pf::Table());
    // The text is read straight after the setters with no frame between, so it has to follow the
    // manager at once.
    EXPECT_EQ(overlay().getRoundString(), c.text);
  }
  // The last case above left the manager without game info, so the round is set again before the
  // list opens.
  rooms().setRoomStatus(PrivateRoomStatus::kPlay);
  rooms().setCurGameInfo({{"roundId", 3}, {"roundNum", 8}});
  overlay().showRoomPlayerInfoListView();
  auto list = overlay().getRoomPlayerInfoListView();
  EXPECT_EQ(list->getRoundLabel()->getString(), "当前牌局：3 局/8 局");
  // The count takes in onlookers: players 100 and 201 at the desk and 301 watching.
  EXPECT_EQ(list->getCountLabel()->getString(), "房间人数：3");
}

TEST_F(PrivateTableUiLayerTest, TheHeartCountdownHidesAtZeroAndCallsBackOnceWhenItRunsOut) {
  auto heart = overlay().getHeartButton();
  overlay().updateHeartButton({{"heart", 7}, {"heartUpdateTime", 2}});
  EXPECT_EQ(heart->getText(), "7");
  EXPECT_TRUE(heart->isRunning());
  // The countdown of 2 seconds from the first update must still be running, and the callback below
  // comes from it.
  overlay().updateHeartButton({{"heart", 7}, {"heartUpdateTime", -1}});
  EXPECT_TRUE(heart->isRunning()) << "a negative time changes nothing";
  takeCalls();
  // Five steps of one second go well past the 2 seconds. A single entry therefore shows that the
  // countdown stops itself and does not call back on each later step.
  for (int i = 0; i < 5; ++i) step(1);
  EXPECT_EQ(takeCalls(), std::vector<std::string>{"heartCallback"});
  EXPECT_FALSE(heart->isRunning());

  overlay().updateHeartButton({{"heart", 8}, {"heartUpdateTime", 60}});
  // No heart count is passed this time, so the number must stay at 8 while the zero time ends the
  // countdown and hides its label.
  overlay().updateHeartButton({{"heartUpdateTime", 0}});
  EXPECT_FALSE(heart->isRunning());
  EXPECT_FALSE(heart->getCountdownLabel()->isVisible());
  EXPECT_EQ(heart->getText(), "8");
}

TEST_F(PrivateTableUiLayerTest, TheVoiceItemFlipsTheSwitchAndItsPictureAndANewTableStartsOn) {
  auto menu = overlay().getPrivateMoreMenu();
  EXPECT_TRUE(menu->getAudioOpen());
  // The two buttons are the two pictures of one switch. One shows at a time, so a tap has to go to
  // the one that matches the current state.
  EXPECT_TRUE(menu->getAudioOnBtn()->isVisible());
  EXPECT_FALSE(menu->getAudioOffBtn()->isVisible());
  openMenu();
  tap(*menu->getAudioOnBtn());
  EXPECT_FALSE(menu->getAudioOpen());
  EXPECT_FALSE(menu->getIsOpen()) << "the strip closes first";
  EXPECT_FALSE(menu->getAudioOnBtn()->isVisible());
  EXPECT_TRUE(menu->getAudioOffBtn()->isVisible());
  // The previous tap closed the strip, so it is opened again before the next item is tapped.
  openMenu();
  tap(*menu->getAudioOffBtn());
  EXPECT_TRUE(menu->getAudioOpen());
  EXPECT_EQ(takeCalls(), (std::vector<std::string>{"tableMoreMenuDidClickedAudio off", "tableMoreMenuDidClickedAudio on"}));

  openMenu();
  // Turns the voice off before the table is replaced; with the switch still on, the last check
  // would prove nothing.
  tap(*menu->getAudioOnBtn());
  root_->removeFromParent();
  openTable();
  // Read through overlay() because `menu` still points at the removed table's menu.
  EXPECT_TRUE(overlay().getPrivateMoreMenu()->getAudioOpen()) << "the switch is not kept";
}

// Every item of the open strip says what it does under its disc, the voice and room-settings items
// as the exit and table-settings items do: caption-coloured words across the item's lower part.
TEST_F(PrivateTableUiLayerTest, EveryItemOfTheOpenMenuShowsItsCaption) {
  auto menu = overlay().getPrivateMoreMenu();
  openMenu();
  const pf::Image shot = testsupport::screenshot("private_table_more_menu_open");
  // Counts caption-coloured pixels in the lowest quarter of an item's box. The limits pick a light
  // warm tone: the upper bound on blue leaves out pure white, and the lower one leaves out strong
  // yellows.
  const auto captionPixels = [&](const pf::Node& item) {
    const pf::Rect box = testsupport::screenBox(item);
    int count = 0;
    // Screen y grows upwards, so the caption's rows start at the box's minimum. A box from y 100
    // with a height of 80 is scanned over rows 100 to 119.
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMinY() + box.size.height / 4); ++y)
      for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
        // Image rows count from the top, so y is flipped: in a picture 640 high, y 100 reads row
        // 539. Box coordinates are used as pixel positions without scaling, so the shot must have
        // one pixel per screen point.
        const auto p = shot.pixel(x, shot.height() - 1 - y);
        count += p.r > 230 && p.g > 210 && p.b > 150 && p.b < 225;
      }
    return count;
  };
  const std::pair<const char*, VKButtonPtr> items[] = {{"exit", menu->getExitBtn()},
                                                       {"voice", menu->getAudioOnBtn()},
                                                       {"room settings", menu->getGameSettingBtn()},
                                                       {"table settings", menu->getSettingBtn()}};
  for (const auto& [what, item] : items) {
    ASSERT_TRUE(item && item->isVisible()) << what;
    // More than 20 matches are required, so a few stray pixels of a similar colour do not pass for
    // a caption.
    EXPECT_GT(captionPixels(*item), 20) << what;
  }
}

TEST_F(PrivateTableUiLayerTest, TheHostWaitingForPlayersSeesTheInviteButton) {
  auto& ui = overlay();
  auto seats = ui.getPrivatePlayerLayer();
  PrivatePlayerManagerLayer::Records desk;
  desk.push_back(rooms().getDeskPlayerData(kOwnUid));
  desk.push_back(rooms().getDeskPlayerData(201));
  // The two empty seats are made directly and not through player(), which would give them a uid
  // and a nickname. With directions 0 and 1 from SetUp, the desk then has a record for each of the
  // directions 0 to 3.
  for (int direction : {2, 3}) {
    auto seat = PrivatePlayerData::create(pf::Table::object());
    seat->setDirection(direction);
    seat->setEnabled(true);
    desk.push_back(seat);
  }
  seats->resetPrivatePlayerData(desk);
  ui.addPrivateWatchNode(rooms().getWatchPlayerData(301), rooms().getCountInRoom());
  ui.updateHeartButton({{"heart", 12}, {"heartUpdateTime", 3600}});
  // The button is hidden at creation, so the test shows it itself and then checks its caption.
  ui.getInviteButton()->setVisible(true);
  step(0.1f);
  const pf::Image shot = testsupport::screenshot("private_table_host_wait");
  // Pins the shot to the size in which the screen tests place their points.
  EXPECT_EQ(shot.width(), 1138);
  EXPECT_EQ(shot.height(), 640);
  EXPECT_TRUE(shows(*ui.getInviteButton(), PrivateTableUiLayer::kInviteText));
}

// The chat strip stands centred across the table, its bottom 190 points above the table's edge,
// clear of the centre buttons below it.
TEST_F(PrivateTableUiLayerTest, TheChatStripIsCentredAcrossTheTableAboveTheCentreButtons) {
  auto& ui = overlay();
  for (const char* text : {"快点出牌吧", "来了来了", "这把要赢"}) {
    ui.getChatNode()->addMsg(*ChatData::create({{"type", ChatData::kChat}, {"content", text}}), "阿美");
  }
  step(0.1f);
  testsupport::screenshot("private_table_chat_strip");
  // Measured with messages already in the strip, so text must neither move it nor stretch it
  // beyond its fixed width.
  const pf::Rect strip = testsupport::screenBox(*ui.getChatNode());
  EXPECT_FLOAT_EQ(strip.getMidX(), static_cast<float>(displayTable.cx));
  EXPECT_FLOAT_EQ(strip.getMinY(), static_cast<float>(displayTable.bottom) + 190);
  EXPECT_FLOAT_EQ(strip.size.width, ChatBoxNode::kWidth);
}

}  // namespace
}  // namespace mj::testprivatetable
