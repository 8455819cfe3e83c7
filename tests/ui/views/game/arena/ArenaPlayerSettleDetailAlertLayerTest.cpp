/*
 * Opens the settlement detail dialog of one player on the running screen and checks which detail
 * node it holds, where the head sits and which inputs close it. Every dialog comes from the
 * fixture's open(), which builds the row, pushes the dialog on the alert layer and hands it the
 * fixture's recording target. Head taps end up in that target, whose count runs on through all
 * dialogs of a test. The loops close each dialog and let the clock run before they open the next.
 */
#include "ui/views/game/arena/ArenaPlayerSettleDetailAlertLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "rules/mahjongLogic/MjGameType.h"
#include "support/BackKey.h"
#include "support/DrawnScreen.h"
#include "support/Tap.h"
#include "ui/views/game/arena/ArenaTableViewFixture.h"
#include "ui/views/game/arena/PlayerSettleDetailHeadNode.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/DaZhongPlayerSettleDetailNode.h"
#include "ui/views/game/mjGuoBiao/ErRenPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanPlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHePlayerSettleDetailNode.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiPlayerSettleDetailNode.h"

namespace mj {
namespace {

// The controller's side: it hears head taps.
struct HeadTapTarget : ArenaSettleDetailTarget {
  int taps = 0;
  ArenaPlayerSettleDetailAlertLayer* dialog = nullptr;
  HeadButtonNode* head = nullptr;
  // Both arguments are kept as plain addresses that the tests only compare, so the target keeps no
  // dialog alive.
  void clickedSituationPlayerHeadNode(ArenaPlayerSettleDetailAlertLayer& alert, HeadButtonNode& tapped) override {
    ++taps;
    dialog = &alert;
    head = &tapped;
  }
};

class ArenaPlayerSettleDetailAlertLayerTest : public testsupport::ArenaTableViewFixture {
 protected:
  // Only missing fields are filled in, so a test can override either default. The row takes uid 7
  // from settleRow while the member gets 101 from members(): the two are not matched by uid here.
  // member_ is replaced on each call, so compare it before opening another dialog.
  std::shared_ptr<ArenaPlayerSettleDetailAlertLayer> open(int gameType, const pf::Table& fields = pf::Table::object()) {
    pf::Table row = fields;
    if (!row.contains("nickname")) row["nickname"] = "队友甲";
    if (!row.contains("deltaGold")) row["deltaGold"] = -3000;
    member_ = members({"队友甲"}).front();
    auto dialog = ArenaPlayerSettleDetailAlertLayer::create(settleRow(row), gameType, member_);
    alerts()->pushAlertLayer(dialog);
    dialog->setTarget(target_);
    run(0.3f);  // popped in
    return dialog;
  }
  // A dialog counts as closing from the moment it starts to hide, while it still has its parent,
  // so this can be asked right after a tap without running the clock.
  static bool closing(const ArenaPlayerSettleDetailAlertLayer& dialog) { return dialog.getHiding() || !dialog.getParent(); }
  std::shared_ptr<HeadTapTarget> target_ = std::make_shared<HeadTapTarget>();
  ArenaMemberDataPtr member_;
};

TEST_F(ArenaPlayerSettleDetailAlertLayerTest, EachGameTypeShowsItsOwnDetailInPlace) {
  struct Case {
    int gameType;
    // The objects typeid yields live until the program ends, so the table may hold references to
    // them.
    const std::type_info& detail;
  } cases[] = {
      {kGuoBiaoErRenGame, typeid(ErRenPlayerSettleDetailNode)},
      {kGuoBiaoDaZhongGame, typeid(DaZhongPlayerSettleDetailNode)},
      {kSiChuanXueLiuGame, typeid(XueLiuChengHePlayerSettleDetailNode)},
      {kSiChuanFengKuangGame, typeid(FengKuangXueZhanPlayerSettleDetailNode)},
      {kGuiYangZhuoJiGame, typeid(GuiYangZhuoJiPlayerSettleDetailNode)},
      {kSiChuanXueZhanGame, typeid(XueZhanDaoDiPlayerSettleDetailNode)},
      {0, typeid(PlayerSettleDetailNodeBase)},
      {9, typeid(PlayerSettleDetailNodeBase)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    auto dialog = open(c.gameType);
    const auto& detail = dialog->getDetailNode();
    ASSERT_NE(detail, nullptr);
    // typeid must be given the object itself to find its real class; given the pointer it would
    // name the pointer's type, the same in every case.
    const auto& node = *detail;
    EXPECT_EQ(typeid(node), c.detail);
    EXPECT_EQ(dialog->getGameType(), c.gameType);
    EXPECT_EQ(dialog->getPlayerData(), member_);
    EXPECT_EQ(detail->getParent(), dialog->getRootNode().get());
    EXPECT_EQ(detail->getContentSize().width, dialog->getRootNode()->getContentSize().width);
    EXPECT_FLOAT_EQ(detail->getActionNode()->getPositionX(), detail->getContentSize().width / 2)
        << "shown in place, no slide";
    EXPECT_EQ(detail->getTarget().get(), static_cast<ViewTarget*>(dialog.get())) << "its close reaches the dialog";
    dialog->close();
    run(0.3f);
  }
}

TEST_F(ArenaPlayerSettleDetailAlertLayerTest, TheHeadSitsOnTheTopLeftAndReportsItsTaps) {
  // The long nickname replaces open()'s default, while deltaGold still falls back to -3000.
  auto dialog = open(kSiChuanXueZhanGame, {{"nickname", "一个名字特别长的队友"}, {"sex", 1}});
  const auto& head = dialog->getHeadNode();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getParent(), dialog->getRootNode().get());
  EXPECT_FLOAT_EQ(head->getPositionX(), 0);
  EXPECT_FLOAT_EQ(head->getPositionY(), dialog->getRootNode()->getContentSize().height);
  EXPECT_NE(head->getNicknameLabel()->getString().find("..."), std::string::npos) << "cut to 90 points";
  EXPECT_TRUE(head->getNamePlate()->isVisible());

  testsupport::tap(*head);
  EXPECT_EQ(target_->taps, 1);
  EXPECT_EQ(target_->dialog, dialog.get());
  EXPECT_EQ(target_->head, head.get());
  EXPECT_FALSE(closing(*dialog)) << "the controller decides what a head tap opens";
  testsupport::screenshotWithAllArt("arena_player_settle_detail");
}

TEST_F(ArenaPlayerSettleDetailAlertLayerTest, BackKeyOutsideTouchAndCloseButtonCloseIt) {
  enum class Way { BackKey, Outside, Inside, CloseButton };
  struct Case {
    Way way;
    bool closes;
  } cases[] = {{Way::BackKey, true}, {Way::Outside, true}, {Way::Inside, false}, {Way::CloseButton, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    auto dialog = open(kGuoBiaoDaZhongGame);
    const auto& body = *dialog->getRootNode();
    switch (c.way) {
      case Way::BackKey: testsupport::pressBackKey(); break;
      // The points are measured from the body's corner: y -40 lies below its lower edge, y 30 just
      // above it.
      case Way::Outside: testsupport::tapAt(body, pf::Vec2(body.getContentSize().width / 2, -40)); break;
      case Way::Inside: testsupport::tapAt(body, pf::Vec2(body.getContentSize().width / 2, 30)); break;
      case Way::CloseButton: testsupport::tap(*dialog->getDetailNode()->getCloseButton()); break;
    }
    EXPECT_EQ(closing(*dialog), c.closes);
    EXPECT_EQ(target_->taps, 0);
    // For the inside touch this is what closes the dialog at last; in the other cases it comes as
    // a second close, which must still end with the dialog removed.
    dialog->close();
    run(0.3f);
    EXPECT_FALSE(dialog->getParent());
  }
}

}  // namespace
}  // namespace mj
