// The overlay's chat, rules and running-settlement buttons on real single-play tables with the
// real controller: which tables have them and what each tap opens.
#include <gtest/gtest.h>

#include "services/configs/DisplayConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "ui/views/bag/BagViews.h"
#include "ui/views/bag/EquipInfoAlertLayer.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/game/table/GameOnlineUiLayer.h"
#include "ui/views/game/table/RealTimeSettleLayer.h"
#include "ui/views/game/table/ModeTableFixture.h"
#include "ui/views/game/table/SeatPlayerInfoAlertLayer.h"
#include "table/seat/SeatPlayerData.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "ui/views/game/table/TableFixture.h"
#include "platform/render/Sprite.h"
#include "support/ScreenBox.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj::tabletest {
namespace {

class GameUiLayerButtonsTest : public ModeTableFixture {
 protected:
  // The chat, rules and bag dialogs are registered after the base set-up, so that the taps below
  // have views to open.
  void SetUp() override {
    ModeTableFixture::SetUp();
    ChatAlertLayer::registerView();
    RulesAlertLayer::registerView();
    BagViews::registerViews();
  }
  // The overlay is looked up afresh on each call. A test that enters several tables therefore gets
  // the current table's overlay, not one from a table already left.
  static GameUiLayerBase& overlay() { return *root().getUiLayer(); }
  static const AlertRootLayer::AlertArr& open() { return screen().getAlertRootLayer()->getAlertArr(); }
  template <class Dialog>
  static bool onlyOpen() {
    // The size is tested first, so front() is never called on an empty list. The cast then makes
    // sure the one open dialog is of the expected type and not just any dialog.
    return open().size() == 1 && std::dynamic_pointer_cast<Dialog>(open().front()) != nullptr;
  }
};

TEST_F(GameUiLayerButtonsTest, OnlyTheSichuanTablesHaveTheRunningSettlementButton) {
  struct Case {
    int hallId;
    int roomId;
    bool hasJiesuan;
  };
  // Each case enters a hall and room, and the halls 103 and 106 are the ones expected to have the
  // button.
  for (const Case& c : {Case{101, 1011, false}, Case{102, 1021, false}, Case{103, 1031, true}, Case{105, 1051, false},
                        Case{106, 1061, true}}) {
    SCOPED_TRACE(c.roomId);
    gMgr().getUserManager()->setBean(100000);
    ASSERT_TRUE(single().enterRoomWithId(c.hallId, c.roomId, false).has_value());
    enterTable("GameSingleScene");
    EXPECT_EQ(overlay().getJiesuanButton() != nullptr, c.hasJiesuan);
    ASSERT_NE(overlay().getChatButton(), nullptr);
    EXPECT_TRUE(overlay().getChatButton()->isVisible());
    ASSERT_NE(overlay().getQuestionButton(), nullptr);
    EXPECT_TRUE(overlay().getQuestionButton()->isVisible()) << "the single-play overlay shows the rules button";
    // Each table is left before the next case enters its own, so no two cases share a scene.
    leaveTable();
  }
}

TEST_F(GameUiLayerButtonsTest, EachButtonOpensItsDialogAndTheSettlementListWaitsForARound) {
  gMgr().getUserManager()->setBean(100000);
  ASSERT_TRUE(single().enterRoomWithId(103, 1031, false).has_value());
  enterTable("GameSingleScene");
  // Entering a table may open dialogs of its own; they are closed so that the empty list checked
  // after the first tap says something about that tap.
  closeDialogs();
  ASSERT_EQ(screen().getGameManager()->getSeatData(), nullptr);

  // Without a round the tap ends in a toast and opens no dialog.
  tabletest::tap(*overlay().getJiesuanButton());
  step(0.01f);
  EXPECT_EQ(toasts(), std::vector<std::string>{GameRootLayerBase::kNoRoundSettleToast});
  EXPECT_TRUE(open().empty());

  tabletest::tap(*overlay().getChatButton());
  step(0.01f);
  EXPECT_TRUE(onlyOpen<ChatAlertLayer>());
  closeDialogs();

  tabletest::tap(*overlay().getQuestionButton());
  step(0.01f);
  EXPECT_TRUE(onlyOpen<RulesAlertLayer>());
}

// With a round on the table the settlement button opens the running-settlement list the way every
// dialog opens: the body pops in from nothing while the shade darkens behind it.
TEST_F(GameUiLayerButtonsTest, TheSettlementListOfARoundPopsInOverTheShade) {
  // A fatal assertion inside a helper returns from the helper alone. The wrapper stops this test
  // as well, so it does not go on without a dealt table.
  ASSERT_NO_FATAL_FAILURE(openDealtTable(103, 1031, 0.01f));
  // The void-suit picker holds every touch outside it: the player picks first.
  ASSERT_NE(picker(), nullptr);
  tabletest::tap(*picker()->getButtons().front());
  step(0.1f);
  ASSERT_EQ(picker(), nullptr);
  ASSERT_NE(overlay().getJiesuanButton(), nullptr);
  tabletest::tap(*overlay().getJiesuanButton());
  step(0.01f);
  std::shared_ptr<RealTimeSettleLayer> opened;
  // The list is searched by type instead of using onlyOpen, so the test does not depend on the
  // settlement list being the sole dialog.
  for (const auto& alert : open()) {
    if (auto found = std::dynamic_pointer_cast<RealTimeSettleLayer>(alert)) opened = found;
  }
  ASSERT_NE(opened, nullptr);
  const auto& list = *opened;
  ASSERT_NE(list.getRootNode(), nullptr);
  // Just 0.01 s after the tap the body must be under half its size and the shade under half its
  // final opacity. A dialog that appeared at full size at once would fail here.
  EXPECT_LT(list.getRootNode()->getScale(), 0.5f) << "the body is still popping in";
  const auto& shade = list.getBlockLayer()->getColorLayer();
  EXPECT_LT(shade->getOpacity(), AlertLayerBase::kBlockLayerOpacity / 2) << "the shade is still fading in";
  // A full kShowTime on top of the 0.01 s already run, plus one more short step, carries the
  // animation past its end before the final scale and opacity are read.
  step(AlertLayerBase::kShowTime);
  step(0.01f);
  EXPECT_FLOAT_EQ(list.getRootNode()->getScale(), 1);
  EXPECT_EQ(shade->getOpacity(), AlertLayerBase::kBlockLayerOpacity);
  testsupport::screenshot("running_settlement_list_opened");
}

TEST_F(GameUiLayerButtonsTest, AHeadTapOpensThePlayersCardBesideTheHeadAndAnEmptySeatNothing) {
  ASSERT_NO_FATAL_FAILURE(openDealtTable(102, 1021, 0.01f));
  closeDialogs();
  auto& players = *overlay().getPlayerLayer();
  int seated = 0;
  for (int direction : players.getDirectionList()) {
    SCOPED_TRACE(direction);
    auto head = players.getHeadNode(direction);
    ASSERT_NE(head->getData(), nullptr);
    ++seated;
    tabletest::tap(*head);
    step(0.01f);
    ASSERT_TRUE(onlyOpen<SeatPlayerInfoAlertLayer>());
    // The reference points into the open dialog, so it is used only until closeDialogs at the end
    // of the pass.
    const auto& card = dynamic_cast<SeatPlayerInfoAlertLayer&>(*open().front());
    EXPECT_EQ(card.getUid(), head->getData()->getUid());
    // A single-player table: beans, no badge, intimacy, title or buttons; the robots' friend flag
    // still keeps the button row's room, the own card has none.
    const bool own = head->getData()->isSelf();
    // The robots' cards are 60 taller than the player's own, 280 against 220, although no card has
    // buttons here.
    EXPECT_EQ(card.getRootNode()->getContentSize().height, own ? 220 : 280);
    EXPECT_EQ(card.getGoldLabel()->getString(), "金    豆");
    EXPECT_TRUE(card.getButtons().empty());
    EXPECT_EQ(card.getVipBadge(), nullptr);
    EXPECT_EQ(card.getIntimacyRow(), nullptr);
    EXPECT_EQ(card.getTitleRow(), nullptr);
    const pf::Rect headBox = screenBox(*head);
    const pf::Rect cardBox = screenBox(*card.getRootNode());
    // Either the card's right edge meets the head's left edge or its left edge meets the head's
    // right one, within one unit. A head at x 100 that is 80 wide needs a card ending near 100 or
    // starting near 180.
    const bool leftOf = std::abs(cardBox.origin.x + cardBox.size.width - headBox.origin.x) < 1;
    const bool rightOf = std::abs(cardBox.origin.x - (headBox.origin.x + headBox.size.width)) < 1;
    EXPECT_TRUE(leftOf || rightOf) << "the card touches the head's side";
    const bool fromBottom = std::abs(cardBox.origin.y - headBox.origin.y) < 1;
    const bool fromTop = std::abs(cardBox.origin.y + cardBox.size.height - (headBox.origin.y + headBox.size.height)) < 1;
    // The card lines up with the head's bottom or its top. The last alternative accepts a card
    // resting on the bottom of the screen, where it may match neither edge.
    EXPECT_TRUE(fromBottom || fromTop || cardBox.origin.y < 1) << "the card lies at the head's height";
    closeDialogs();
  }
  // Guards the loop: with an empty direction list the checks inside it would pass without having
  // run.
  EXPECT_EQ(seated, 4);

  // A touch on the card leaves it open; one anywhere else closes it, as the back key does.
  tabletest::tap(*players.getHeadNode(players.getDirectionList().front()));
  step(0.01f);
  ASSERT_TRUE(onlyOpen<SeatPlayerInfoAlertLayer>());
  const auto& card = dynamic_cast<SeatPlayerInfoAlertLayer&>(*open().front());
  tabletest::tap(*card.getRootNode());
  // The pause gives a closing dialog time to go, so a card still open afterwards was really kept.
  step(0.3f);
  EXPECT_TRUE(onlyOpen<SeatPlayerInfoAlertLayer>()) << "a touch on the card keeps it";
  ASSERT_NE(card.getBlockLayer(), nullptr);
  ASSERT_NE(card.getBlockLayer()->getColorLayer(), nullptr);
  // The blocking layer is there but fully transparent, unlike the shade behind the settlement
  // list.
  EXPECT_EQ(card.getBlockLayer()->getColorLayer()->getOpacity(), 0) << "the table stays in full view";
  const pf::Rect box = screenBox(*card.getRootNode());
  // The point lies 40 units beside the card, on the left when the card starts beyond x 100 and
  // otherwise on the right. A card at x 300 is tapped at 260; one at x 20 and 400 wide at 460.
  testsupport::tapAt(pf::Vec2(box.origin.x > 100 ? box.origin.x - 40 : box.origin.x + box.size.width + 40, box.getMidY()));
  step(0.3f);
  EXPECT_TRUE(open().empty()) << "a touch outside closes the card";

  auto head = players.getHeadNode(players.getDirectionList().back());
  // Clearing the head's data turns a taken seat into an empty one, while the head stays on the
  // table and can still be tapped.
  head->resetData(nullptr);
  tabletest::tap(*head);
  step(0.01f);
  EXPECT_TRUE(open().empty()) << "an empty seat has no card";
}

TEST_F(GameUiLayerButtonsTest, TheOnlineEquipmentButtonOpensTheEquipmentDialog) {
  enterOnline(2011, 5000);
  closeDialogs();
  auto& onlineOverlay = dynamic_cast<GameOnlineUiLayer&>(overlay());
  ASSERT_NE(onlineOverlay.getEquipButton(), nullptr);
  tabletest::tap(*onlineOverlay.getEquipButton());
  step(0.01f);
  ASSERT_TRUE(onlyOpen<EquipInfoAlertLayer>());
  auto dialog = std::dynamic_pointer_cast<EquipInfoAlertLayer>(open().front());
  EXPECT_EQ(dialog->getId(), AlertId::kEquipInfo);
  // At the table every slot, filled or not, opens its picker over the dialog.
  step(0.3f);
  tabletest::tap(*dialog->getEquipNode()->getEquipCellDict().at(kJiezhiPartId));
  step(0.01f);
  // The picker is stacked on the equipment dialog without replacing it, and back() is the one
  // opened last.
  ASSERT_EQ(open().size(), 2u);
  EXPECT_EQ(open().back()->getId(), AlertId::kEquipPicker);
}

// The right edge of the online table from the top: the more menu, the equipment button 192 below
// the top and the chat button 340 below it, each clear of the others.
TEST_F(GameUiLayerButtonsTest, TheOnlineRightEdgeButtonsStandInTheirSlotsClearOfEachOther) {
  enterOnline(2011, 5000);
  closeDialogs();
  auto& onlineOverlay = dynamic_cast<GameOnlineUiLayer&>(overlay());
  const auto& equip = onlineOverlay.getEquipButton();
  const auto& chat = onlineOverlay.getChatButton();
  ASSERT_NE(equip, nullptr);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(equip->getPosition(), pf::Vec2(static_cast<float>(displayTable.right), static_cast<float>(displayTable.top) - 192));
  // With this anchor the position names the middle of the button's right side, so the button ends
  // flush with the edge of the display and 192 is measured to its centre line.
  EXPECT_EQ(equip->getAnchorPoint(), pf::Vec2(1, 0.5f));
  EXPECT_EQ(chat->getPosition().x, equip->getPosition().x) << "one column at the right edge";
  const pf::Rect edge[] = {testsupport::screenBox(*onlineOverlay.getMoreMenu()->getRootBtn()),
                           testsupport::screenBox(*equip), testsupport::screenBox(*chat)};
  // Each button is compared with the one listed after it, so the array has to stay in order from
  // top to bottom. Since y grows upwards, the upper button's lowest point may touch the lower
  // one's highest point but not pass it.
  for (std::size_t i = 0; i + 1 < std::size(edge); ++i) {
    EXPECT_GE(edge[i].getMinY(), edge[i + 1].getMaxY()) << "button " << i << " stands clear above button " << i + 1;
  }
  testsupport::screenshot("table_online_right_edge");
}

}  // namespace
}  // namespace mj::tabletest
