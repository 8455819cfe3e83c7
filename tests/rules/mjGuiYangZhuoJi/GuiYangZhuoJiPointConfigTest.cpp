/*
 * Checks the point table, the choice of a combined row from a list of pattern ids, and the
 * registry that makes pattern objects. The three meet in the ids: a win's pattern ids give one
 * key, and that key must have a row in the table.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiMjCalculate.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"
#include "rules/mjGuiYangZhuoJi/MjGYZJPointConfig.h"

namespace mj {
namespace {

TEST(GuiYangZhuoJiPointConfig, HoldsEightyFourRowsFoundById) {
  const auto& rows = MjGYZJPointConfig::getRows();
  EXPECT_EQ(rows.size(), 84u);
  // A set drops repeats, so an equal count proves that no two rows share an id.
  std::set<int> ids;
  for (const auto& row : rows) ids.insert(row.id);
  EXPECT_EQ(ids.size(), 84u);
  struct Case {
    int id;
    const char* name;
    int point;
  };
  // Spot checks over every group, the irregular cells of the combined matrix included.
  const std::vector<Case> cases = {
      {2001, "天听", 13},         {2005, "平胡", 3},           {2012, "青龙背", 39},
      {2013, "冲锋鸡", 3},        {2017, "冲金鸡", 6},         {2025, "闷豆（责任鸡）", 3},
      {2028, "查叫嘴", 0},        {2100, "天听平胡", 16},      {2123, "天听自摸清大对", 36},
      {2136, "天听抢杠龙七对", 123}, {2144, "天听热炮七对", 23}, {2147, "天听热炮青龙背", 55},
      {2127, "天听自摸青龙背", 54}, {2202, "自摸大对子", 9},     {2307, "抢杠青龙背", 120},
      {2400, "热炮平胡", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    auto record = GuiYangZhuoJiPointDataBase::create(c.id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getName(), c.name);
    EXPECT_EQ(record->getPoint(), c.point);
  }
  // These ids lie outside the groups or in the gaps between them, and looking one up gives null.
  for (int missing : {0, 2029, 2108, 2110, 2500, 1001}) {
    EXPECT_EQ(GuiYangZhuoJiPointDataBase::create(missing), nullptr) << missing;
  }
}

TEST(GuiYangZhuoJiPointConfig, TheWinPatternIdsSelectTheCombinedRow) {
  struct Case {
    std::vector<int> ids;
    int key;
  };
  // The keys here follow the hand pattern's distance from 2005. For 2011 that is 6, and heavenly
  // ready with 2003 starts at 2130, which gives 2136. Without heavenly ready, 2003 starts at 2300,
  // so 2012 gives 2307. A pattern standing alone keeps its own id.
  const std::vector<Case> cases = {
      {{2011, 2001, 2003}, 2136}, {{2007, 2002}, 2202}, {{2005, 2002}, 2200}, {{2006, 2001, 2002}, 2121},
      {{2009, 2004}, 2404},       {{2005, 2001}, 2100}, {{2012, 2003}, 2307}, {{2009, 2001, 2004}, 2144},
      {{2009}, 2009},             {{}, 0},
  };
  for (const auto& c : cases) {
    const int key = GuiYangZhuoJiMjCalculate::getWinPointId(c.ids);
    EXPECT_EQ(key, c.key);
    // An empty list gives key 0, which has no row, so the lookup is left out for it.
    if (c.key) {
      EXPECT_NE(GuiYangZhuoJiPointDataBase::create(key), nullptr) << key;
    }
  }
}

TEST(GuiYangZhuoJiPointConfig, ThePatternRegistryMakesFreshObjectsOfTheTwelveIds) {
  GuiYangZhuoJiMjCalculate calculate;
  for (int id = GYZJ_TIAN_TING_HU_PAI; id <= GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS; ++id) {
    auto first = calculate.getPointDataWithId(id);
    ASSERT_NE(first, nullptr) << id;
    EXPECT_EQ(first->getId(), id);
    // The first object is still held while the second is made, so unequal pointers prove two
    // separate objects.
    EXPECT_NE(first, calculate.getPointDataWithId(id));
  }
  // 2013 has a row in the point table, yet the registry makes no pattern object for it.
  EXPECT_EQ(calculate.getPointDataWithId(2013), nullptr);
  EXPECT_EQ(calculate.getPointDataWithName(""), nullptr);
  EXPECT_EQ(calculate.getPointDataWithName("GYZJFullFlushKes")->getId(), GYZJ_FULL_FLUSH_KES);
}

}  // namespace
}  // namespace mj
