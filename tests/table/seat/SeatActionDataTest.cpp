/*
 * Covers the record of one table action: reading it from a table, the values derived from it, and
 * writing it back. read() checks the fields and yields either a record or an error text; toTable()
 * gives the fields held, so most tests compare the two forms. Tile objects, the first card and the
 * meld are derived from the card ids and must follow when those change. Some values are filled in
 * by the record itself, such as the next uids on first reading and the payer and kind of the wins
 * in a list.
 */
#include <gtest/gtest.h>

#include "table/seat/SeatActionData.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

using pf::Table;
namespace A = MjAction;

// Reads a table that is expected to be good and puts the error text into the failure message.
// EXPECT is used because the fatal ASSERT macros need a function that returns void.
SeatActionDataPtr action(const Table& table) {
  const auto checked = SeatActionData::read(table);
  auto record = checked.valueOr(nullptr);
  EXPECT_NE(record, nullptr) << checked.error();
  return record;
}

// Tile id 0 stands for a tile not shown. It stays among the ids but makes no tile object, so {0}
// gives a list that is present and empty, whereas a record without cards gives no list.
TEST(SeatActionData, HiddenTilesGiveNoTileObjects) {
  struct Case {
    const char* what;
    Table cards;
    std::vector<int> tiles;
  };
  const Case cases[] = {
      {"hidden draw", Table::array({0}), {}},
      {"discard", Table::array({14}), {14}},
      {"chow with the claimed tile first", Table::array({5, 4, 6}), {5, 4, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto record = action(Table{{"uid", 7}, {"action", A::kDraw}, {"cards", c.cards}});
    ASSERT_TRUE(record->getCardDataArr().has_value());
    EXPECT_EQ(CardData::toIdList(*record->getCardDataArr()), c.tiles);
    // Callers must expect a null first card for a hidden draw.
    EXPECT_EQ(record->getFirstCard() != nullptr, !c.tiles.empty());
    EXPECT_EQ(record->toTable()["cards"], c.cards) << "the ids go back as they came";
  }
  auto hidden = action(Table{{"uid", 7}, {"action", A::kDraw}, {"cards", {0}}});
  EXPECT_EQ(hidden->getCardsString(), "");
  EXPECT_FALSE(action(Table{{"action", A::kPass}})->getCardDataArr().has_value());
}

// getNextUids() isn't a plain getter: when the field is missing it works out a default and stores
// it. After a start, a draw, a chow, peng or gang, or a double, the actor is next, here {7}; after
// a discard, ting, win or pass the default is an empty list.
TEST(SeatActionData, DefaultNextUidsAreStoredOnFirstRead) {
  struct Case {
    int kind;
    std::vector<int> next;
  };
  const Case cases[] = {
      {A::kGameStart, {7}}, {A::kDraw, {7}},  {A::kGangDraw, {7}}, {A::kChow, {7}},    {A::kPeng, {7}},
      {A::kChowGang, {7}},  {A::kMingGang, {7}}, {A::kAnGang, {7}}, {A::kDouble, {7}}, {A::kDiscard, {}},
      {A::kTing, {}},       {A::kChowWin, {}}, {A::kPass, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SeatActionData::getActionName(c.kind));
    auto record = action(Table{{"uid", 7}, {"action", c.kind}, {"cards", {5}}});
    // Must be checked before getNextUids(), since that call adds the field.
    EXPECT_FALSE(record->toTable().contains("nextUids")) << "absent until read";
    EXPECT_EQ(record->getNextUids(), c.next);
    EXPECT_EQ(record->toTable()["nextUids"], Table(c.next)) << "the default stays in the table form";
  }
  // A given list wins over the default, which for a discard would be empty.
  auto given = action(Table{{"uid", 7}, {"action", A::kDiscard}, {"nextUids", {8, 9}}});
  EXPECT_EQ(given->getNextUids(), (std::vector<int>{8, 9}));
}

// Optional fields that were not given stay out of the table form. The uid, fromUid, number and
// doneTask of a new record are always written, as 0 or false when missing, which is why a bare
// pass comes back with five fields.
TEST(SeatActionData, TableFormCarriesExactlyTheHeldFields) {
  const Table full{{"uid", 7},         {"action", A::kDiscard}, {"cards", {14}}, {"fromUid", 0},
                   {"nextUids", {8, 9}}, {"competeUids", {9}},  {"number", 12},  {"doneTask", true},
                   {"isWaitWin", true},  {"hu", {{"action", 11}, {"uid", 8}, {"fromUid", 7},
                                                 {"points", {1}}, {"allPoint", 88}}}};
  EXPECT_EQ(action(full)->toTable(), full);
  EXPECT_EQ(action(Table{{"action", A::kPass}})->toTable(),
            (Table{{"uid", 0}, {"action", A::kPass}, {"fromUid", 0}, {"number", 0}, {"doneTask", false}}));
  auto merged = action(full);
  // Clearing the uid removes the key, but the absence isn't kept on the next read: the record
  // built from that table has uid 0 again.
  merged->setUid(std::nullopt);
  EXPECT_FALSE(merged->toTable().contains("uid")) << "a merged win names no actor";
  EXPECT_EQ(action(merged->toTable())->getUid(), 0);
}

// The record's payer and kind override those in the entries: fromUid 0 and 3 both become 9, and
// action 12 becomes kChowWin. The uid of an entry is kept, and the record's actor fills in when it
// is missing.
TEST(SeatActionData, WinListTakesTheRecordsKindPayerAndActor) {
  auto record = action(Table{{"uid", 7},
                             {"action", A::kChowWin},
                             {"fromUid", 9},
                             {"cards", {5}},
                             {"huList",
                              {{{"action", 12}, {"uid", 8}, {"fromUid", 0}, {"points", {1}}},
                               {{"action", 12}, {"fromUid", 3}, {"allPoint", 8}}}}});
  ASSERT_TRUE(record->getWinDataArr().has_value());
  ASSERT_EQ(record->getWinDataArr()->size(), 2u);
  // The first entry names its own winner, 8; the second has no uid and takes the record's 7.
  const struct {
    int uid;
  } winners[] = {{8}, {7}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& win = (*record->getWinDataArr())[i];
    EXPECT_EQ(win->getUid(), winners[i].uid);
    EXPECT_EQ(win->getFromUid(), 9);
    EXPECT_EQ(win->getAction(), A::kChowWin);
    // The table form carries the adjusted values too, not those that were read.
    const Table entry = record->toTable()["huList"][i];
    EXPECT_EQ(entry["uid"], winners[i].uid);
    EXPECT_EQ(entry["fromUid"], 9);
    EXPECT_EQ(entry["action"], A::kChowWin);
  }

  auto single = action(Table{{"uid", 8}, {"action", A::kDrawWin}, {"hu", {{"uid", 8}, {"allPoint", 8}}}});
  ASSERT_TRUE(single->getWinDataArr().has_value());
  ASSERT_EQ(single->getWinDataArr()->size(), 1u);
  // A lone `hu` is offered as a list of one. Both ways lead to the same object, so a change made
  // through one is seen through the other.
  EXPECT_EQ(single->getWinDataArr()->front(), single->getWinData());
  EXPECT_FALSE(action(Table{{"action", A::kDiscard}})->getWinDataArr().has_value());
}

// The derived values are read once before setCards(), so a first card or meld remembered from the
// old tiles would be caught here.
TEST(SeatActionData, NewTilesReplaceEverythingDerivedFromThem) {
  auto draw = action(Table{{"uid", 7}, {"action", A::kDraw}, {"cards", {0}}});
  // Reading the hidden draw first matters: the null result must not stick once tile 23 is known.
  EXPECT_EQ(draw->getFirstCard(), nullptr);
  draw->setCards(std::vector<int>{23});
  ASSERT_NE(draw->getFirstCard(), nullptr);
  EXPECT_EQ(draw->getFirstCard()->getId(), 23);
  EXPECT_EQ(draw->toTable()["cards"], Table::array({23}));

  auto peng = action(Table{{"uid", 7}, {"action", A::kPeng}, {"fromUid", 9}, {"cards", {5, 5, 5}}});
  ASSERT_NE(peng->getPairData(), nullptr);
  EXPECT_EQ(peng->getPairData()->toTable(),
            (Table{{"action", A::kPeng}, {"cards", {5, 5, 5}}, {"uid", 7}, {"fromUid", 9}}));
  // After the change the meld must be built from tile 6, not left at tile 5.
  peng->setCards(std::vector<int>{6, 6, 6});
  EXPECT_EQ(peng->getPairData()->getCardData()->getId(), 6);
  // No meld comes from a hidden tile, nor from a kind such as a discard that lays none down.
  EXPECT_EQ(action(Table{{"action", A::kPeng}, {"cards", {0}}})->getPairData(), nullptr);
  EXPECT_EQ(action(Table{{"action", A::kDiscard}, {"cards", {5}}})->getPairData(), nullptr);
}

// The pair's type is used directly as the action. Unlike a record that was read, this one has
// nextUids {7} from the start, before anyone asks for it.
TEST(SeatActionData, MeldActionFromAPair) {
  auto record = SeatActionData::createWithPair(PairData::createChow(5, 4), 7, 9);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->toTable(), (Table{{"uid", 7},
                                      {"action", MjPairType::kChow},
                                      {"cards", {4, 5, 6}},
                                      {"fromUid", 9},
                                      {"nextUids", {7}},
                                      {"number", 0},
                                      {"doneTask", false}}));
  // Without a payer the fromUid key is left out, whereas a table read without one gets 0.
  EXPECT_FALSE(SeatActionData::createWithPair(PairData::createAnGang(5), 7, std::nullopt)->toTable().contains("fromUid"));
  EXPECT_EQ(SeatActionData::createWithPair(nullptr, 7, 9), nullptr);
}

// The tests of kind overlap in one place: kGangDraw counts as a draw and as a gang draw.
// kGangDrawWin is a win and no draw, and the bare kGang is neither a gang action nor has a name of
// its own.
TEST(SeatActionData, KindTests) {
  struct Case {
    int kind;
    const char* name;
    bool win, gang, draw, gangDraw;
  };
  const Case cases[] = {
      {A::kGameStart, "开局", false, false, false, false}, {A::kDraw, "摸", false, false, true, false},
      {A::kGangDraw, "杠摸", false, false, true, true},    {A::kDiscard, "出", false, false, false, false},
      {A::kTing, "听", false, false, false, false},       {A::kChow, "吃", false, false, false, false},
      {A::kPeng, "碰", false, false, false, false},       {A::kChowGang, "吃杠", false, true, false, false},
      {A::kMingGang, "明杠", false, true, false, false},  {A::kAnGang, "暗杠", false, true, false, false},
      {A::kChowWin, "吃胡", true, false, false, false},   {A::kDrawWin, "自摸", true, false, false, false},
      {A::kQiangGangWin, "抢杠胡", true, false, false, false}, {A::kDouble, "加倍", false, false, false, false},
      {A::kPass, "PASS", false, false, false, false},    {A::kDiscardGangWin, "杠上炮", true, false, false, false},
      {A::kGangDrawWin, "杠上花", true, false, false, false}, {A::kGang, "UNKNOWN", false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    auto record = action(Table{{"action", c.kind}});
    EXPECT_EQ(record->getActionName(), c.name);
    EXPECT_EQ(record->isWinAction(), c.win);
    EXPECT_EQ(record->isGangAction(), c.gang);
    EXPECT_EQ(record->isDrawAction(), c.draw);
    EXPECT_EQ(record->isGangDrawAction(), c.gangDraw);
  }
}

// One bad element refuses the whole table, as with {5, 77}, where 5 is a known tile. Types aren't
// converted: the text "7" is no uid and the number 1 is no flag. The error names the class and
// field, and for a nested record the path to it, as in "SeatActionData.huList > SeatWinData".
TEST(SeatActionData, MalformedTablesAreRefused) {
  struct Case {
    const char* what;
    Table table;
    const char* error;
  };
  const Case cases[] = {
      {"unknown tile", {{"action", 4}, {"cards", {5, 77}}}, "SeatActionData: cards holds the unknown tile id 77"},
      {"cards not a list", {{"action", 4}, {"cards", 5}}, "SeatActionData: cards is not a list"},
      {"uid as text", {{"uid", "7"}, {"action", 4}}, "SeatActionData: uid is not a whole number"},
      {"next uids with text", {{"action", 4}, {"nextUids", {1, "x"}}},
       "SeatActionData: nextUids holds an element that is not a whole number"},
      {"hu not a table", {{"action", 11}, {"hu", 3}}, "SeatActionData: hu is not a table"},
      {"win entry not a table", {{"action", 11}, {"huList", {1}}},
       "SeatActionData: huList holds an element that is not a table"},
      {"win entry with bad points", {{"action", 11}, {"huList", {{{"uid", 1}, {"points", "x"}}}}},
       "SeatActionData.huList > SeatWinData: points is not a list"},
      {"flag as number", {{"action", 4}, {"doneTask", 1}}, "SeatActionData: doneTask is not a boolean"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto checked = SeatActionData::read(c.table);
    EXPECT_EQ(checked.valueOr(nullptr), nullptr);
    EXPECT_EQ(checked.error(), c.error);
  }
  // create() reports a refusal by a null pointer alone; callers who need the reason use read().
  EXPECT_EQ(SeatActionData::create(Table()), nullptr);
}

// Two pieces are searched for instead of the whole line, which leaves the rendering of the cards
// between them open. Missing lists print as [], missing wins as nothing.
TEST(SeatActionData, LogForm) {
  auto record = action(Table{{"uid", 7}, {"action", A::kDiscard}, {"cards", {14}}, {"fromUid", 0},
                             {"nextUids", {8}}, {"number", 3}});
  const std::string text = record->tostring();
  EXPECT_NE(text.find("[uid:7][fromUid:0][出:4][cards:"), std::string::npos) << text;
  EXPECT_NE(text.find("][next:[8]][compete:[]][hu:][huList:][number:3]"), std::string::npos) << text;
}

}  // namespace
}  // namespace mj
