// The table views pick a variant's seat layer and marks by its game type through the registry.
#include "ui/views/game/SeatVariantViewRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "rules/mahjongLogic/MjGameType.h"
#include "ui/views/game/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLayer.h"
#include "ui/views/game/mjGuoBiao/DaZhongSeatLayer.h"
#include "ui/views/game/mjGuoBiao/ErRenSeatLayer.h"
#include "ui/views/game/mjSiChuan/FengKuangXueZhanSeatLayer.h"
#include "ui/views/game/mjSiChuan/XueLiuChengHeSeatLayer.h"
#include "ui/views/game/mjSiChuan/XueZhanDaoDiSeatLayer.h"
#include "ui/views/game/table/TableFixture.h"

namespace mj::tabletest {
namespace {

// The table fixture supplies root_ and its game manager, which a seat layer needs to be created.
class SeatVariantViewRegistryTest : public TableFixture {};

TEST_F(SeatVariantViewRegistryTest, EachGameTypeGetsItsFamilysSeatLayerAndMarks) {
  struct Case {
    int gameType;
    // A std::type_info cannot be copied into a table of cases; std::type_index wraps it and can be
    // compared.
    std::type_index layer;
    bool realTimeSettleButton, windAndRainKongs, kongTip;
  };
  // The three Sichuan games share their marks, the settle button and the wind-and-rain sounds.
  // Guiyang has the kong tip alone, and the two Guobiao games have none of the three.
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, typeid(DaZhongSeatLayer), false, false, false},
      {kGuoBiaoErRenGame, typeid(ErRenSeatLayer), false, false, false},
      {kSiChuanXueLiuGame, typeid(XueLiuChengHeSeatLayer), true, true, false},
      {kSiChuanFengKuangGame, typeid(FengKuangXueZhanSeatLayer), true, true, false},
      {kSiChuanXueZhanGame, typeid(XueZhanDaoDiSeatLayer), true, true, false},
      {kGuiYangZhuoJiGame, typeid(GuiYangZhuoJiSeatLayer), false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    const SeatVariantView* view = SeatVariantViewRegistry::find(c.gameType);
    // Stops the test on a missing entry, since the lines below read through the pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameType, c.gameType);
    EXPECT_EQ(view->hasRealTimeSettleButton, c.realTimeSettleButton);
    EXPECT_EQ(view->kongsSoundAsWindAndRain, c.windAndRainKongs);
    EXPECT_EQ(view->kongShowsTutorialTip, c.kongTip);
    const auto layer =
        SeatVariantViewRegistry::createSeatLayer(c.gameType, *root_, root_->getGameManager(), "SettleCell");
    ASSERT_NE(layer, nullptr);
    // typeid gives the real class only for an object of a polymorphic type. Asked about the
    // pointer, it would name the same pointer type for all six games.
    const auto& made = *layer;
    EXPECT_EQ(std::type_index(typeid(made)), c.layer);
    EXPECT_EQ(layer->getGameType(), c.gameType);
    // The cases share one root_, so a layer is cleared before the next game's layer is made on it.
    layer->clearLayer();
  }
}

// An unknown type has no views: the table then falls back to the base seat layer.
TEST_F(SeatVariantViewRegistryTest, AnUnknownGameTypeHasNoViews) {
  // An empty optional stands for a table without a game type yet. It must give null just like 0
  // and 7, which no variant is registered for.
  for (const std::optional<int> type : {std::optional<int>(), std::optional<int>(0), std::optional<int>(7)}) {
    EXPECT_EQ(SeatVariantViewRegistry::find(type), nullptr);
    EXPECT_EQ(SeatVariantViewRegistry::createSeatLayer(type, *root_, root_->getGameManager(), "SettleCell"), nullptr);
  }
}

}  // namespace
}  // namespace mj::tabletest
