// The table controller's hints and the more menu's entries on a running single-play table.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/st/STManager.h"
#include "ui/controllers/GameSingleController.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "services/models/user/UserManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "services/utils/MsgManager.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/game/TableTipLayer.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/TableSceneFixture.h"
#include "ui/views/game/ui/GameSettingLayer.h"

namespace mj {
namespace {

// Drives a single-play table through its real scene: the room is entered in the game manager, the
// scene is opened on it, and the checks read what the running controller then shows. Hints are
// asked for by bus message and read back from the tip layer, while the menu entries are called
// straight on the table's root layer, with no button tapped. Both tests need enterTable first,
// since the accessors look up the running scene anew on each call.
class GameControllerTipsTest : public tabletest::TableSceneFixture {
 protected:
  void enterTable(int hallId, int roomId, long long beans) {
    gMgr().getUserManager()->setBean(beans);
    ASSERT_EQ(single().enterRoomWithId(hallId, roomId, false), 0);
    enter("GameSingleScene");
    settle();
  }
  static GameSingleController& screen() {
    // A cast to a reference throws when another controller is running, so a wrong scene fails here
    // instead of giving a null.
    return dynamic_cast<GameSingleController&>(*runningScene().getController());
  }
  static TableTipLayer& tips() { return *screen().getTableTipLayer(); }
  static int shownTipId() {
    const auto shown = tips().getShowingTipInfo();
    // 0 stands for no hint showing, and also for a hint that carries no id.
    return shown ? shown->value("id", 0) : 0;
  }
};

TEST_F(GameControllerTipsTest, TriggerTipsShowOnlyForTheHallWhileTheOwnSeatPlays) {
  enterTable(105, 1051, 20000);
  ASSERT_EQ(screen().getTableTipLayer()->getParent(), &screen());
  EXPECT_EQ(screen().getTableTipLayer()->getLocalZOrder(), GameControllerBase::kTableTipZ);
  // The same id is sent again once the round has started and is then shown, so it is the absent
  // round that holds it back here.
  sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", 503}});
  EXPECT_EQ(shownTipId(), 0) << "no round: ignored";

  ASSERT_TRUE(single().startGame());
  settle();
  // Sent while no hint is up, so 0 proves 502 was refused; after 503 it could not be told from a
  // hint left standing.
  sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", 502}});
  EXPECT_EQ(shownTipId(), 0) << "502 belongs to the two-player halls";
  sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"id", 503}});
  EXPECT_EQ(shownTipId(), 503);
  EXPECT_EQ(tips().getTipNode()->getTextLabel()->getString(), "需要有豆或者胡平胡以上的牌型，才能捉炮，否则只能自摸");
  sendMsg(EVENT_SHOW_TUTORIAL_TIPS, pf::Table{{"typeId", 1}});
  step(1);
  EXPECT_EQ(shownTipId(), 503) << "no common tip is valid in single play";
}

TEST_F(GameControllerTipsTest, TheSettingsEntryOpensTheDialogAndAutoPlayInSinglePlayDoesNothing) {
  enterTable(102, 1023, 40000);
  gMgr().getSTManager()->startSendEventScheduler();  // events stay queued where the test reads them
  auto& root = *screen().getTableRootLayer();
  root.moreMenuDidClickedSetting(*root.getUiLayer());
  const auto& alerts = screen().getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<GameSettingLayer>(alerts.front()), nullptr);
  const auto& toasts = screen().getToastRootLayer()->getStackNode()->getChildren();
  // The pass without a round has to come first, because the dealt round stays on the table.
  for (const bool dealt : {false, true}) {
    SCOPED_TRACE(dealt ? "a round under way" : "no round");
    if (dealt) {
      ASSERT_NO_FATAL_FAILURE(dealRound(0.1f));
    }
    // Counted after the deal, so a toast raised by dealing is not taken for the entry's.
    const std::size_t before = toasts.size();
    gMgr().getSTManager()->clearAllEvent();
    root.moreMenuDidClickedHost(*root.getUiLayer());
    settle();
    EXPECT_EQ(toasts.size(), before);
    if (dealt) {
      EXPECT_FALSE(single().getSeatData()->getPlayerCardsDataWithUid(kSelfRobotId)->getHost());
    }
    for (const STEvent& event : gMgr().getSTManager()->getAllEvent()) EXPECT_NE(event.id, kLESeatAutoClicked);
  }
}

}  // namespace
}  // namespace mj
