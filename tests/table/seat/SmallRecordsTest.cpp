/*
 * Checks the small records a seat is made of: a discarded tile, a task, a wait, a win and a ready
 * tile. Each is read from a table, asked for its values and, for most, written back to a table.
 * Two ways in are covered: create, which gives a null pointer for a table it can't use, and read,
 * which gives the record or a text naming the fault. The win tests depend on the variant registry
 * being loaded first, and on a win keeping the first pattern list it makes.
 */
#include <gtest/gtest.h>

#include "table/seat/SeatOutData.h"
#include "table/seat/SeatTaskData.h"
#include "table/seat/SeatWaitWinData.h"
#include "table/seat/SeatWinData.h"
#include "table/seat/TingCardData.h"
#include "rules/mahjongLogic/MjDiscardStatus.h"
#include "rules/mahjongLogic/SeatTaskIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GYZJPointIdConfig.h"
#include "rules/mjGuiYangZhuoJi/GuiYangZhuoJiPointDataBase.h"
#include "rules/mjGuoBiao/GuoBiaoPointDataBase.h"
#include "rules/mjSiChuan/SCPointIdConfig.h"
#include "rules/mjSiChuan/SiChuanPointDataBase.h"
#include "table/seat/SeatVariantRegistry.h"

namespace mj {
namespace {

using pf::Table;
namespace S = MjDiscardStatus;

// A query with several flags needs all of them set: kTing alone does not have kTing + kBePeng.
// kNormal is compared as a whole value, so a record marked kGang + kTing is not normal, while a
// kNormal record is.
TEST(SeatOutData, StatusFlagsMatchEveryBitAndNormalOnlyExactly) {
  struct Case {
    int status;
    int flags;
    bool expect;
  };
  const Case cases[] = {
      {S::kGang + S::kTing, S::kTing, true},   {S::kGang + S::kTing, S::kGang, true},
      {S::kGang + S::kTing, 3, true},          {S::kGang + S::kTing, S::kNormal, false},
      {S::kGang + S::kTing, S::kBePeng, false}, {S::kNormal, S::kNormal, true},
      {S::kNormal, S::kTing, false},           {S::kNormal, S::kBeWin, false},
      {S::kTing + S::kBePeng, S::kTing + S::kBePeng, true},
      {S::kTing, S::kTing + S::kBePeng, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + " has " + std::to_string(c.flags));
    EXPECT_EQ(SeatOutData(5, c.status).isHasStatus(c.flags), c.expect);
  }
}

// The tile object is built from the card id and then kept, so callers may compare pointers.
// setCard has to drop the kept tile, or the record would still show 14 after being given 15.
TEST(SeatOutData, TableFormAndTile) {
  auto out = SeatOutData::create(Table{{"card", 14}, {"status", 8}});
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->toTable(), (Table{{"card", 14}, {"status", 8}}));
  EXPECT_EQ(out->getCardData()->getId(), 14);
  const CardDataPtr first = out->getCardData();
  EXPECT_EQ(out->getCardData(), first) << "the tile object is kept";
  out->setCard(15);
  EXPECT_EQ(out->getCardData()->getId(), 15);

  // An empty object is a valid record whose fields fall back to 0, and card 0 has no tile object.
  // A null table is different: it gives no record.
  auto empty = SeatOutData::create(Table::object());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->toTable(), (Table{{"card", 0}, {"status", 0}}));
  EXPECT_EQ(empty->getCardData(), nullptr);
  EXPECT_EQ(SeatOutData::create(Table()), nullptr);

  // The second addStatus must change nothing. Plain addition would count kBePeng twice and turn
  // the sum into another set of flags.
  SeatOutData claimed(5, S::kTing);
  claimed.addStatus(S::kBePeng);
  claimed.addStatus(S::kBePeng);
  EXPECT_EQ(claimed.getStatus(), S::kTing + S::kBePeng) << "a flag is added once";
}

// Why a table was refused, or a note that a record came back.
template <class T>
std::string refusal(const pf::Result<std::shared_ptr<T>>& read) {
  // A table that is wrongly accepted yields a fixed text instead of an error, so the comparison in
  // the loop fails with a readable message.
  return read.valueOr(nullptr) ? "a record came back" : read.error();
}

// Every small record refuses a table with a fault and names it.
TEST(SmallRecords, MalformedTablesAreRefusedWithTheirFault) {
  // The readers return different record types, so each case wraps its call in a function that
  // gives just the text. The calls run inside the loop, under the trace of their own case.
  struct Case {
    const char* what;
    std::function<std::string()> why;
    const char* error;
  };
  const Case cases[] = {
      {"card as text",
       [] {
         return refusal(SeatOutData::read(Table{{"card", "5"}}));
       },
       "SeatOutData: card is not a whole number"},
      {"unknown tile",
       [] {
         return refusal(SeatOutData::read(Table{{"card", 99}}));
       },
       "SeatOutData: card holds the unknown tile id 99"},
      {"fractional status",
       [] {
         // The card is valid here, so the fault can come from the status alone; 1.5 is refused,
         // not cut down to 1.
         return refusal(SeatOutData::read(Table{{"card", 5}, {"status", 1.5}}));
       },
       "SeatOutData: status is not a whole number"},
      {"list as record",
       [] {
         return refusal(SeatOutData::read(Table::array({5, 0})));
       },
       "SeatOutData: the table is not an object"},
      {"task value as text",
       [] {
         return refusal(SeatTaskData::read(Table{{"id", 4}, {"value", "x"}}));
       },
       "SeatTaskData: value is not a whole number"},
      {"wait on unknown tile",
       [] {
         return refusal(SeatWaitWinData::read(Table{{"id", -2}}));
       },
       "SeatWaitWinData: id holds the unknown tile id -2"},
      {"points not a list",
       [] {
         return refusal(SeatWinData::read(Table{{"points", 12}}));
       },
       "SeatWinData: points is not a list"},
      {"points with text",
       [] {
         // One element of the wrong type refuses the whole win. A whole number without a pattern,
         // such as 9999, passes the reader and is dropped later, when the pattern list is made.
         return refusal(SeatWinData::read(Table{{"points", {1, "2"}}}));
       },
       "SeatWinData: points holds an element that is not a whole number"},
      {"ting tile unknown",
       [] {
         return refusal(TingCardData::read(Table{{"card", 43}}));
       },
       "TingCardData: card holds the unknown tile id 43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.why(), c.error);
  }
}

TEST(SeatTaskData, NeedsAnIdAndKeepsItsThreeValues) {
  EXPECT_EQ(SeatTaskData::create(Table()), nullptr);
  // Unlike a discard, whose card falls back to 0, a task without an id is no record, even when its
  // other two values are present.
  EXPECT_EQ(SeatTaskData::create(Table{{"value", 5}, {"double", 2}}), nullptr);
  auto task = SeatTaskData::create(Table{{"id", 4}, {"value", 5}, {"double", 2}});
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->getId(), SeatTaskId::kWinCard);
  EXPECT_EQ(task->getValue(), 5);
  EXPECT_EQ(task->getDouble(), 2);
  EXPECT_EQ(task->toTable(), (Table{{"id", 4}, {"value", 5}, {"double", 2}}));
  EXPECT_EQ(task->tostring(), "<SeatTaskData>");
}

TEST(SeatWaitWinData, TileMadeAtConstructionAndTableForm) {
  auto wait = SeatWaitWinData::create(Table{{"id", 23}, {"point", 8}, {"count", 3}});
  ASSERT_NE(wait, nullptr);
  ASSERT_NE(wait->getCardData(), nullptr);
  EXPECT_EQ(wait->getCardData()->getId(), 23);
  // The text is parsed before comparing, so the check rests on keys and values and not on how the
  // text is laid out.
  EXPECT_EQ(Table::parse(wait->tostring()), (Table{{"id", 23}, {"point", 8}, {"count", 3}}));
  EXPECT_EQ(SeatWaitWinData(0, 0, 0).getCardData(), nullptr);
}

// Keeps the order of the list, so the comparisons below also check that the patterns come in the
// order of the ids.
std::vector<int> patternIds(const SeatWinData::PointDataList& list) {
  std::vector<int> ids;
  for (const auto& point : list) ids.push_back(point->getId());
  return ids;
}

// Each family's reader turns the ids of its own patterns into records of its kind, through the
// maker the family installs when the variants register; ids without a pattern are left out.
TEST(SeatWinData, EachReaderGivesTheRecordsOfItsFamily) {
  SeatVariantRegistry::load();
  using Reader = const SeatWinData::PointDataList& (SeatWinData::*)();
  struct Case {
    const char* family;
    Reader reader;
    std::vector<int> points;
    std::vector<int> expected;
    bool (*ofFamily)(const PointDataBase&);
  };
  // 9999 stands between or before valid ids, which shows that a reader goes on after an id it
  // can't resolve: {1, 9999, 48} gives {1, 48}.
  const Case cases[] = {
      {"national standard", &SeatWinData::getGuoBiaoPointDataArr, {1, 9999, 48}, {1, 48},
       [](const PointDataBase& p) { return dynamic_cast<const GuoBiaoPointDataBase*>(&p) != nullptr; }},
      {"Sichuan", &SeatWinData::getSichuanPointDataArr, {SC_FULL_FLUSH, 9999, SC_SELF_DRAW, SC_GEN},
       {SC_FULL_FLUSH, SC_SELF_DRAW, SC_GEN},
       [](const PointDataBase& p) { return dynamic_cast<const SiChuanPointDataBase*>(&p) != nullptr; }},
      {"Guiyang", &SeatWinData::getGuiYangZhuoJiPointDataArr, {GYZJ_SELF_DRAW, 9999, GYZJ_ALL_CHOWS},
       {GYZJ_SELF_DRAW, GYZJ_ALL_CHOWS},
       [](const PointDataBase& p) { return dynamic_cast<const GuiYangZhuoJiPointDataBase*>(&p) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    // Every family gets a new win, because a win keeps the first list it makes and would hand that
    // list to the next family's reader.
    auto win = SeatWinData::create(Table{{"action", 12}, {"uid", 7}, {"points", c.points}, {"allPoint", 8}});
    ASSERT_NE(win, nullptr);
    const auto& list = ((*win).*c.reader)();
    EXPECT_EQ(patternIds(list), c.expected);
    // The ids alone would not show which family made a record; the cast gives null for a record of
    // another kind.
    for (const auto& point : list) EXPECT_TRUE(c.ofFamily(*point)) << point->getId();
  }
}

TEST(SeatWinData, WinRecordSkipsUnknownPatternsAndKeepsTheFirstList) {
  const Table table = {{"action", 11}, {"uid", 7}, {"fromUid", 8}, {"points", {1, 9999, 48}}, {"allPoint", 94}};
  auto guoBiao = SeatWinData::create(table);
  ASSERT_NE(guoBiao, nullptr);
  EXPECT_EQ(patternIds(guoBiao->getGuoBiaoPointDataArr()), (std::vector<int>{1, 48}));

  // Addresses are compared, not contents: once the Sichuan reader has run, the other two return
  // the very same list object. Code that needs another family's patterns needs another win record.
  auto sichuanFirst = SeatWinData::create(table);
  const auto& sichuan = sichuanFirst->getSichuanPointDataArr();
  EXPECT_EQ(&sichuanFirst->getGuoBiaoPointDataArr(), &sichuan);
  EXPECT_EQ(&sichuanFirst->getGuiYangZhuoJiPointDataArr(), &sichuan);

  // Reading the patterns leaves the stored ids alone, so 9999 is still in the table form although
  // it has no pattern record.
  EXPECT_EQ(guoBiao->toTable(), table);
  auto noPoints = SeatWinData::create(Table{{"action", 12}, {"uid", 7}});
  EXPECT_FALSE(noPoints->toTable().contains("points")) << "absent points stay absent";
  EXPECT_TRUE(noPoints->getGuoBiaoPointDataArr().empty());
  EXPECT_EQ(SeatWinData::create(Table{{"points", Table::array()}})->toTable()["points"], Table::array())
      << "an empty list stays an empty list";
}

// Card 30 is a known tile, while 43 is refused by the same reader above; the table form is the
// same after the tile has been requested.
TEST(TingCardData, TileOnFirstRequest) {
  auto ting = TingCardData::create(Table{{"card", 30}, {"point", 2}});
  ASSERT_NE(ting, nullptr);
  EXPECT_EQ(ting->getCardData()->getId(), 30);
  EXPECT_EQ(ting->toTable(), (Table{{"card", 30}, {"point", 2}}));
}

}  // namespace
}  // namespace mj
