// The four-seat single-play table while a claim is offered to the own seat, drawn by the real
// renderer: the claim row beside the heads and the own hand, and the last-discard flag beside the
// tile it marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/render/ScreenCapture.h"
#include "rules/mahjongLogic/MjAction.h"
#include "support/HandNotation.h"
#include "support/Screenshot.h"
#include "ui/views/game/seat/CardNode.h"
#include "ui/views/game/seat/OutCardsNodeBase.h"
#include "ui/views/game/seat/PlayerCardsNodeBase.h"
#include "ui/views/game/table/GameSeatLayerBase.h"
#include "ui/views/game/table/GameUiLayerBase.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

using namespace test;
using namespace MjAction;

// Robots' hands: runs and a lone white dragon, nothing that claims an east.
const std::vector<std::vector<int>> kRobots = {ids("1w 2w 3w 1t 2t 3t 1s 2s 3s 7s 8s 9s B"),
                                               ids("4w 5w 6w 4t 5t 6t 4s 5s 6s 7t 8t 9t B"),
                                               ids("7w 8w 9w 7t 8t 9t 4s 5s 6s 1w 2w 3w B")};
// Two easts: any seat's east may be ponged.
const std::vector<int> kOwnHand = ids("E E 3w 4w 6w 1s 1s 5t 6t S W N F");

// Pixels inside the screen box (y up) in which two pictures of the screen differ.
int differingPixelsIn(const pf::Image& a, const pf::Image& b, const pf::Rect& box) {
  int differing = 0;
  for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
    for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x)
      differing += !(a.pixel(x, a.height() - 1 - y) == b.pixel(x, b.height() - 1 - y));
  return differing;
}

// The screen boxes of the tile views under the node that show a tile.
std::vector<pf::Rect> tileBoxes(const pf::Node& root) {
  std::vector<pf::Rect> boxes;
  std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
    if (!node.isVisible()) return;
    if (auto* tile = dynamic_cast<const CardNode*>(&node); tile && tile->getCardData()) {
      boxes.push_back(screenBox(*tile));
      return;
    }
    for (const auto& child : node.getChildren()) walk(*child);
  };
  walk(root);
  return boxes;
}

// The smallest screen box around the node and every shown node under it that has a size.
pf::Rect drawnBox(const pf::Node& root) {
  pf::Rect box = screenBox(root);
  std::function<void(const pf::Node&)> walk = [&](const pf::Node& node) {
    for (const auto& child : node.getChildren()) {
      if (!child->isVisible()) continue;
      if (child->getContentSize().width > 0 && child->getContentSize().height > 0) {
        const pf::Rect b = screenBox(*child);
        const float minX = std::min({box.getMinX(), b.getMinX(), b.getMaxX()});
        const float minY = std::min({box.getMinY(), b.getMinY(), b.getMaxY()});
        const float maxX = std::max({box.getMaxX(), b.getMinX(), b.getMaxX()});
        const float maxY = std::max({box.getMaxY(), b.getMinY(), b.getMaxY()});
        box = pf::Rect(minX, minY, maxX - minX, maxY - minY);
      }
      walk(*child);
    }
  };
  walk(root);
  return box;
}

class TableLayoutTest : public ModeTableFixture {
 protected:
  static GameSeatLayerBase& seats() { return *root().getSeatLayer(); }
  static SeatActionMenuNode& menu() { return *seats().getActionMenuNode(); }
  // The seat at `direction` has just discarded an east on the four-seat table, and the own seat
  // is offered the pong; the row has come to rest.
  void offerEastFrom(int direction) {
    enterSingle(1021, 5000);
    ASSERT_TRUE(single().startGame());
    const int from = single().getSeatData()->getUidWithDirection(direction).value_or(0);
    useFixtureDeal(kOwnHand, kRobots, [from](pf::Table& table) { discardTo(table, from, ids("E")[0], {kSelfRobotId}); });
    root().reloadData();
    step(0.001f);
    for (int i = 0; i < 200 && root().getIsDealing(); ++i) step(0.05f);
    ASSERT_FALSE(root().getIsDealing());
    root().handleOnLastAction();
    for (int i = 0; i < 40; ++i) step(0.05f);  // the throw has landed and the row has slid in
    ASSERT_EQ(shownMenuActions(menu()), (std::vector<int>{kPeng, kPass}));
  }
  // What each head draws: the avatar's box and its plates, which may stand out of it.
  static std::vector<pf::Rect> headBoxes() {
    std::vector<pf::Rect> boxes;
    auto& players = *root().getUiLayer()->getPlayerLayer();
    for (int direction : players.getDirectionList()) boxes.push_back(drawnBox(*players.getHeadNode(direction)));
    return boxes;
  }
};

TEST_F(TableLayoutTest, TheClaimRowLeavesEveryHeadFreeAndStandsOnScreenAboveTheOwnHand) {
  ASSERT_NO_FATAL_FAILURE(offerEastFrom(kRightIndex));
  testsupport::screenshot("table_claim_row");
  const std::vector<pf::Rect> heads = headBoxes();
  ASSERT_EQ(heads.size(), 4u);
  float handTop = 0;
  for (const pf::Rect& tile : tileBoxes(*seats().getPlayerCardsNode(kBottomIndex)->getHandCardsNode()))
    handTop = std::max(handTop, tile.getMaxY());
  ASSERT_GT(handTop, 0);

  // The offered pong, and the longest rows the round offers: on a discard and on the own draw.
  const std::vector<std::vector<int>> rows = {
      {kPeng, kPass}, {kPeng, kChowGang, kPass}, {kChow, kPeng, kChowGang, kChowWin, kPass},
      {kAnGang, kTing, kDouble, kDrawWin, kPass}};
  for (const auto& actions : rows) {
    SCOPED_TRACE(actions.size());
    menu().show(actions);
    step(0.5f);
    ASSERT_EQ(menu().getButtons().size(), actions.size());
    for (const auto& button : menu().getButtons()) {
      const pf::Rect box = screenBox(*button);
      for (const pf::Rect& head : heads)
        EXPECT_FALSE(box.intersectsRect(head)) << "the button at x " << box.getMinX() << " covers a head";
      EXPECT_GE(box.getMinY(), handTop) << "the row stands above the own hand";
      EXPECT_GE(box.getMinX(), 0);
      EXPECT_LE(box.getMaxX(), 1138);
    }
  }
}

TEST_F(TableLayoutTest, TheFlagOverAnOfferedTileLeavesItsFaceClearAndTheRowLeavesItFree) {
  for (int direction : {kRightIndex, kTopIndex, kLeftIndex}) {
    SCOPED_TRACE(direction);
    ASSERT_NO_FATAL_FAILURE(offerEastFrom(direction));
    const OutCardsNodeBase& discards = *seats().getPlayerCardsNode(direction)->getOutCardsNode();
    ASSERT_TRUE(discards.getOutFlag()->isVisible());
    const pf::Rect tile = screenBox(*discards.getLastOutCardNode());
    for (const auto& button : menu().getButtons()) EXPECT_FALSE(screenBox(*button).intersectsRect(tile));

    discards.getOutFlag()->setVisible(false);
    const pf::Image bare = pf::ScreenCapture::captureRunningScene();
    discards.getOutFlag()->setVisible(true);
    // One whole bob of the flag, down and up again.
    int covered = 0;
    for (int i = 0; i < 13; ++i) {
      step(0.05f);
      covered = std::max(covered, differingPixelsIn(pf::ScreenCapture::captureRunningScene(), bare, tile));
    }
    EXPECT_EQ(covered, 0) << "pixels of the tile under the flag";
    if (direction == kRightIndex) testsupport::screenshot("table_offered_tile_flag");
    leaveTable();
  }
}

}  // namespace
}  // namespace mj::tabletest
