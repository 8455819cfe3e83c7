/*
 * Tests the functions that turn an answer's table into the model handed on in a std::any: a list
 * of records, a single record, one field, the whole table or an award. An any without a value
 * stands for "nothing to give", which is kept apart from an empty list. The any holds one exact
 * type, so the tests cast to the pointer or vector type that the conversion is expected to have
 * stored.
 */
#include "services/network/RequestConversions.h"

#include <gtest/gtest.h>

#include "services/models/equip/EquipData.h"
#include "services/models/item/AwardData.h"
#include "services/models/item/ItemData.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/user/UserData.h"

namespace mj {
namespace {

using pf::Table;

// What a conversion gave: nothing, a plain table, or so many records with these ids.
struct Shape {
  // True only when the any held no value; an empty list of records leaves it false, with no table
  // and no ids.
  bool nothing = false;
  std::optional<Table> table;
  std::vector<int> ids;
};

Shape shapeOfItems(const std::any& model) {
  if (!model.has_value()) return {true, std::nullopt, {}};
  // The pointer form of any_cast gives null on another type instead of throwing, so it can be used
  // to ask whether a table came back. The cast to a vector further down throws if the model is
  // neither.
  if (const auto* table = std::any_cast<Table>(&model)) return {false, *table, {}};
  Shape shape;
  for (const auto& item : std::any_cast<std::vector<ItemDataPtr>>(model)) shape.ids.push_back(item->getId());
  return shape;
}

TEST(RequestConversions, ListsOfRecords) {
  struct Case {
    const char* what;
    Table answer;
    bool nothing;
    std::optional<Table> unchanged;
    std::vector<int> ids;
  };
  // Three outcomes are told apart. A missing, null or empty list gives nothing; a field that is no
  // list is returned unchanged; a real list gives records in their order, without the entries that
  // build none. So 1, {id 7}, "x", {id 3} gives the ids 7 and 3.
  const Case cases[] = {
      {"missing field", {{"code", 200}}, true, std::nullopt, {}},
      {"null field", {{"items", nullptr}}, true, std::nullopt, {}},
      {"empty list", {{"items", Table::array()}}, true, std::nullopt, {}},
      {"not a list comes back as it is", {{"items", {{"id", 1}}}}, false, Table{{"id", 1}}, {}},
      {"a number comes back as it is", {{"items", 5}}, false, Table(5), {}},
      {"entries that build nothing are left out", {{"items", {1, {{"id", 7}}, "x", {{"id", 3}}}}}, false,
       std::nullopt, {7, 3}},
      {"all entries fail: an empty list", {{"items", {1, "x"}}}, false, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Shape shape = shapeOfItems(answerList<ItemData>(c.answer, "items"));
    EXPECT_EQ(shape.nothing, c.nothing);
    EXPECT_EQ(shape.table, c.unchanged);
    EXPECT_EQ(shape.ids, c.ids);
  }
  // Without records the ids look the same as for "nothing", so the flag is checked on its own.
  const Shape allFailed = shapeOfItems(answerList<ItemData>(Table{{"items", {1}}}, "items"));
  EXPECT_FALSE(allFailed.nothing) << "an empty list of records is not nothing";
}

TEST(RequestConversions, RecordsWithoutCreateAreBuiltWithTheirConstructor) {
  // A player record built as a list entry goes through its whole construction.
  const std::any model = answerList<UserData>(Table{{"list", {{{"uid", 9}, {"straight", 4}, {"maxExp", -1},
                                                                {"exp", 12}}}}},
                                               "list");
  const auto& users = std::any_cast<const std::vector<UserDataPtr>&>(model);
  ASSERT_EQ(users.size(), 1u);
  // The entry's "straight" is read back as the current wins. Its maxExp of -1 is not kept: the 12
  // comes from "exp".
  EXPECT_EQ(users[0]->getCurWins(), 4);
  EXPECT_EQ(users[0]->getMaxExp(), 12);

  // An answer with no player fields still builds a user, who starts at level 1.
  const auto user = std::any_cast<UserDataPtr>(answerUserRecord(Table{{"code", 500}}));
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->getLevel(), 1);

  const auto relief = std::any_cast<ReliefDataPtr>(answerRecord<ReliefData>(Table{{"code", 200}, {"index", 2}}));
  ASSERT_NE(relief, nullptr);
  EXPECT_EQ(relief->getIndex(), 2);
  // A field the answer lacks reads as 0.
  EXPECT_EQ(relief->getMaxAwardTimes(), 0);
  // Table() is an empty answer, unlike a table that holds just a code.
  EXPECT_FALSE(answerRecord<ReliefData>(Table()).has_value()) << "no answer, no record";

  const auto equip = std::any_cast<EquipDataPtr>(answerRecord<EquipData>(Table{{"partId", 2}, {"item", {{"id", 5}}}}));
  ASSERT_NE(equip->getItemData(), nullptr);
  EXPECT_EQ(equip->getItemData()->getId(), 5);
}

TEST(RequestConversions, FieldsAndAwards) {
  // A missing field and a null one both give an any without a value, so a caller has to test
  // has_value() before casting.
  EXPECT_EQ(std::any_cast<Table>(answerField(Table{{"list", {1, 2}}}, "list")), Table({1, 2}));
  EXPECT_FALSE(answerField(Table{{"code", 0}}, "list").has_value());
  EXPECT_FALSE(answerField(Table{{"list", nullptr}}, "list").has_value());
  EXPECT_EQ(std::any_cast<Table>(answerAsIs(Table{{"code", 0}})), (Table{{"code", 0}}));

  struct Case {
    const char* what;
    Table answer;
    bool award;
  };
  // An award is built as soon as one list has an entry; lists that are present but empty count the
  // same as missing ones.
  const Case cases[] = {
      {"no lists", {{"code", 200}}, false},
      {"all lists empty", {{"items", Table::array()}, {"vipItems", Table::array()}, {"firstItems", Table::array()}},
       false},
      {"items only", {{"items", {{{"id", 101}, {"count", 500}}}}}, true},
      {"first items only", {{"firstItems", {{{"id", 3002}, {"count", 1}}}}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(answerAward(c.answer).has_value(), c.award) << c.what;

  // The three lists stay separate in the award, and only the entries of firstItems are marked as
  // first gifts.
  const auto award = std::any_cast<AwardDataPtr>(answerAward(
      Table{{"items", {{{"id", 101}, {"count", 500}}}}, {"vipItems", {{{"id", 102}, {"count", 5}}}},
            {"firstItems", {{{"id", 3002}, {"count", 1}}, {{"id", 3003}, {"count", 2}}}}}));
  ASSERT_EQ(award->getItemDataArr().size(), 1u);
  EXPECT_EQ(award->getItemDataArr()[0]->getCount(), 500);
  EXPECT_FALSE(award->getItemDataArr()[0]->getIsFirstGift());
  EXPECT_FALSE(award->getVipItemDataArr()[0]->getIsFirstGift());
  ASSERT_EQ(award->getFirstItemDataArr().size(), 2u);
  EXPECT_EQ(award->getFirstItemDataArr()[1]->getId(), 3003);
  EXPECT_TRUE(award->getFirstItemDataArr()[0]->getIsFirstGift() && award->getFirstItemDataArr()[1]->getIsFirstGift());
}

}  // namespace
}  // namespace mj
