#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Director.h"
#include "rules/mahjongLogic/MjAction.h"
#include "support/Tap.h"
#include "table/seat/SeatData.h"
#include "table/seat/SeatManager.h"
#include "table/seat/SeatPlayerCardsData.h"
#include "services/ManagerRegistry.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/scenes/SceneBase.h"
#include "ui/views/game/seat/bottom/BottomPlayerCardsNode.h"
#include "ui/views/game/table/GameRootLayerBase.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/SeatActionMenuNode.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::fixture {

// The own seat at the running table screen, as the player sees and taps it.
struct OwnSeatPlay {
  static GameControllerBase* controller() {
    auto* scene = dynamic_cast<SceneBase*>(pf::Director::getInstance().getRunningScene().get());
    return scene ? dynamic_cast<GameControllerBase*>(scene->getController().get()) : nullptr;
  }
  static std::shared_ptr<SeatData> round() { return gMgr().getSeatManager()->getSeatData(); }
  static GameSeatLayerBase& seatLayer() { return *controller()->getTableRootLayer()->getSeatLayer(); }
  static BottomPlayerCardsNode& ownSide() {
    return dynamic_cast<BottomPlayerCardsNode&>(*seatLayer().getPlayerCardsNode(kBottomIndex));
  }
  // The own seat holds its drawn tile and the hand takes taps: no deal, discard or animation runs.
  static bool mayDiscard(int uid) {
    const auto hand = round() ? round()->getPlayerCardsDataWithUid(uid) : nullptr;
    return controller() && hand && hand->getEnableDiscard() && hand->getDrawCardData() &&
           !controller()->getTableRootLayer()->getIsDealing() && ownSide().getBottomHandCardsNode()->getEnableTouch() &&
           !seatLayer().getIsOutCardAnimating() && !ownSide().getIsDiscarding();
  }
  // The own drawn tile, tapped twice: lifted, then let go. `frames` runs the client in between.
  static void doubleTapDrawnTile(const std::function<void(double seconds)>& frames) {
    const auto& drawn = ownSide().getBottomHandCardsNode()->getDrawCardNode();
    ASSERT_NE(drawn, nullptr);
    testsupport::tap(*drawn);
    frames(0.05);
    testsupport::tap(*drawn);
  }
  // The own self-drawn win, tapped on the claim menu once its row has slid in; `until` runs the
  // client's frames until its condition holds, `frames` for a while.
  static void tapTheWin(const std::function<bool(const std::function<bool()>&)>& until,
                        const std::function<void(double seconds)>& frames) {
    VKButtonPtr win;
    ASSERT_TRUE(until([&] { return (win = menuButton(MjAction::kDrawWin)) != nullptr; }));
    frames(0.5);  // a redraw may have built the menu anew
    win = menuButton(MjAction::kDrawWin);
    ASSERT_NE(win, nullptr);
    testsupport::tap(*win);
  }
  // The button of the claim menu's row for the action, when it is shown.
  static VKButtonPtr menuButton(int action) {
    auto& menu = *seatLayer().getActionMenuNode();
    const auto actions = tabletest::shownMenuActions(menu);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      if (actions[i] == action) return menu.getButtons()[i];
    }
    return nullptr;
  }
};

}  // namespace mj::fixture
