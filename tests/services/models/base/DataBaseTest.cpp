/*
 * Checks how server tables become typed records and go back to tables, text and log forms.
 * PlayerData and FriendData bind members to names in a static schema, which DataBase::create uses
 * to fill a new record. AchievementData does the same job through ModelBase, whose schema gives
 * each field a name, a type and a default. The tests go from name conversion through bad input and
 * collections to the masking of secrets.
 */
#include "services/models/base/DataBase.h"

#include <gtest/gtest.h>

#include "services/models/base/ModelBase.h"

namespace mj {
namespace {

// The sample record. A member keeps its initial value when the table lacks its field or holds one
// of the wrong type.
class PlayerData : public DataBase {
 public:
  // Built once, on first use, and shared by all records. Names may be written in snake case:
  // "vip_level" is stored and given back as "vipLevel".
  static const DataSchema& schema() {
    static const DataSchema s = DataSchema("PlayerData")
                                    .add("uid", &PlayerData::uid_)
                                    .add("vip_level", &PlayerData::vipLevel_)
                                    .add("nickname", &PlayerData::nickname_)
                                    .add("password", &PlayerData::password_);
    return s;
  }
  // Virtual, so that base class code reaches the schema of the record's real class.
  const DataSchema& getSchema() const override { return schema(); }
  int getUid() const { return uid_; }
  int getVipLevel() const { return vipLevel_; }
  const std::string& getNickname() const { return nickname_; }

 protected:
  int uid_ = 0;
  int vipLevel_ = 0;
  std::string nickname_;
  std::string password_;
};

class FriendData : public PlayerData {
 public:
  // Starts from the base schema, so the inherited properties come first and `silence` follows
  // them.
  static const DataSchema& schema() {
    static const DataSchema s =
        DataSchema("FriendData", PlayerData::schema()).add("silence", &FriendData::silence_);
    return s;
  }
  // Without this override a FriendData would be handled with PlayerData's schema, which does not
  // know `silence`.
  const DataSchema& getSchema() const override { return schema(); }
  bool getIsSilence() const { return silence_; }

 private:
  bool silence_ = false;
};

TEST(DataSchemaTest, SnakeCaseBecomesCamelCase) {
  // An underscore is dropped and raises the letter after it, and a run of them counts as one:
  // "a__b" gives "aB". At either end it just disappears, so "_uid" gives "uid". The case of the
  // first letter is left alone, and names without underscores pass unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"vip_level", "vipLevel"}, {"vipLevel", "vipLevel"}, {"_uid", "uid"}, {"a__b", "aB"},
      {"User_id", "UserId"},     {"URL", "URL"},           {"x_", "x"},     {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(DataSchema::toCamelCase(in), out) << in;
  EXPECT_EQ(DataSchema::getPropertyName("vipLevel"), "vipLevel_");
  EXPECT_EQ(DataSchema::getGetterName("vipLevel"), "getVipLevel");
  EXPECT_EQ(DataSchema::getSetterName("vipLevel"), "setVipLevel");
}

TEST(DataBaseTest, RecordsComeFromTablesAndGoBack) {
  // An empty object is a valid table and gives a record of defaults, unlike the null table tested
  // further down.
  auto empty = DataBase::create<PlayerData>(pf::Table::object());
  EXPECT_EQ(empty->getUid(), 0);

  // "_uid" lands in uid through the name conversion, while "extra" is not declared and is dropped
  // without an error.
  auto record = DataBase::create<PlayerData>(
      pf::Table{{"_uid", 7}, {"vip_level", 3}, {"extra", 1}, {"nickname", nullptr}});
  EXPECT_EQ(record->getUid(), 7);
  EXPECT_EQ(record->getVipLevel(), 3);
  const pf::Table back = record->totable();
  EXPECT_EQ(back["uid"], 7);
  EXPECT_EQ(back["vipLevel"], 3);
  EXPECT_FALSE(back.contains("vip_level"));
  EXPECT_FALSE(back.contains("extra"));

  // The second list is taken away from the first: uid and vipLevel without vipLevel leaves uid.
  EXPECT_EQ(record->getProperties({"uid", "vipLevel"}, {"vipLevel"}), (pf::Table{{"uid", 7}}));
  EXPECT_EQ(pf::Table::parse(record->tostring({{"uid"}})), (pf::Table{{"uid", 7}}));
}

TEST(DataBaseTest, DerivedClassesDeclareAfterTheirBase) {
  auto friendRecord = DataBase::create<FriendData>(pf::Table{{"uid", 5}, {"silence", true}});
  EXPECT_TRUE(friendRecord->getIsSilence());
  EXPECT_TRUE(friendRecord->totable().contains("silence"));
  EXPECT_TRUE(friendRecord->totable().contains("uid"));
  // The same key means nothing to PlayerData, whose schema does not declare it.
  auto player = DataBase::create<PlayerData>(pf::Table{{"silence", true}});
  EXPECT_FALSE(player->totable().contains("silence"));
  EXPECT_EQ(FriendData::schema().getDeclared().front(), "uid");
}

TEST(DataBaseTest, ServerValuesOfTheWrongTypeAreIgnored) {
  // Fields are judged one by one: the bad uid and nickname keep their defaults, and the good
  // vip_level of 2 still gets in.
  auto record = DataBase::create<PlayerData>(
      pf::Table{{"uid", "not a number"}, {"vip_level", 2}, {"nickname", 9}});
  EXPECT_EQ(record->getUid(), 0);
  EXPECT_EQ(record->getVipLevel(), 2);
  EXPECT_EQ(record->getNickname(), "");
}

TEST(DataBaseTest, NonTablesGiveNoRecordAndBadPropertiesAreErrors) {
  // Creation answers a non-table with a null pointer, so callers must check the result;
  // setProperties() on an existing record throws instead.
  EXPECT_EQ(DataBase::create<PlayerData>(pf::Table(5)), nullptr);
  EXPECT_EQ(DataBase::create<PlayerData>(pf::Table()), nullptr);
  PlayerData record;
  try {
    record.setProperties(pf::Table("x"));
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "PlayerData:setProperties() - invalid properties");
  }
  // An array is a table but has no property names, so it is refused as well.
  EXPECT_THROW(record.setProperties(pf::Table::array({1})), std::invalid_argument);
}

TEST(DataBaseTest, ListsAndMapsOfRecords) {
  const pf::Table list = pf::Table::array({
      {{"uid", 1}, {"nickname", "a"}},
      5,  // not a table: skipped
      {{"uid", 1}, {"nickname", "b"}},
      {{"nickname", "no uid"}},
      {{"uid", false}},
      nullptr,  // a gap ends the list
      {{"uid", 9}},
  });
  // Four records: "a", "b", the one without a uid and the one whose uid is false. The 5 is
  // skipped, and uid 9 lies beyond the gap.
  auto arr = DataBase::createDataArrWithList<PlayerData>(list);
  ASSERT_TRUE(arr);
  EXPECT_EQ(arr->size(), 4u);

  // A dictionary needs a usable key, so the elements with no uid or a false one are left out. The
  // other two share uid 1 and make one entry.
  auto dict = DataBase::createDataDictWithList<PlayerData>(list, "uid");
  ASSERT_TRUE(dict);
  ASSERT_EQ(dict->size(), 1u);
  EXPECT_EQ(dict->at(pf::Table(1))->getNickname(), "b");  // the later element replaces the earlier

  // Here the table's own keys become the dictionary's keys, and the value that is not a table is
  // skipped.
  auto map = DataBase::createDataDictWithMap<PlayerData>(
      pf::Table{{"first", {{"uid", 3}}}, {"skip", "text"}});
  ASSERT_TRUE(map);
  EXPECT_EQ(map->size(), 1u);
  EXPECT_EQ(map->at(pf::Table("first"))->getUid(), 3);

  EXPECT_FALSE(DataBase::createDataArrWithList<PlayerData>(pf::Table(1)));
  EXPECT_FALSE(DataBase::createDataDictWithList<PlayerData>(pf::Table("x"), "uid"));
  EXPECT_FALSE(DataBase::createDataDictWithMap<PlayerData>(pf::Table()));
}

TEST(DataBaseTest, TestShowUidShowsTheUidAsNickname) {
  // The reader is shared by all records, so it is taken away right after use to keep it from later
  // tests. The nickname is replaced while the record is created: `shown` still says "12" with the
  // reader gone.
  DataBase::setTestShowUidReader([] { return true; });
  auto shown = DataBase::create<PlayerData>(pf::Table{{"uid", 12}, {"nickname", "Li"}});
  DataBase::setTestShowUidReader(nullptr);
  auto plain = DataBase::create<PlayerData>(pf::Table{{"uid", 12}, {"nickname", "Li"}});
  EXPECT_EQ(shown->getNickname(), "12");
  EXPECT_EQ(plain->getNickname(), "Li");
}

TEST(DataBaseTest, LogFormsHideSecrets) {
  auto record = DataBase::create<PlayerData>(pf::Table{{"uid", 1}, {"password", "hunter2"}});
  EXPECT_EQ(record->totable()["password"], "hunter2");  // stored forms keep the value
  EXPECT_EQ(record->getLogTable()["password"], "***");
  EXPECT_EQ(record->getLogString().find("hunter2"), std::string::npos);
}

// The sample record for ModelBase, which keeps its fields by name instead of in members.
class AchievementData : public ModelBase {
 public:
  const char* getClassName() const override { return "AchievementData"; }
  const Schema& getSchema() const override {
    static const Schema schema = extend({{"id", "number", 0}, {"done", "boolean", false}},
                                        {{"progress", "number", 0}, {"token", "string", ""}});
    return schema;
  }
  pf::Table toTable() const override { return getProperties({"id", "progress", "done", "token"}); }
  std::string tostring() const override { return tableText(); }
  // The conversion to int can rely on a number, because a value of the wrong type was replaced by
  // the default.
  int getProgress() const { return getField("progress").get<int>(); }
};

TEST(ModelBaseTest, SchemaRecordsTakeFieldsOrDefaults) {
  auto record = ModelBase::create<AchievementData>(
      pf::Table{{"id", 4}, {"progress", "half"}, {"done", true}, {"token", "t0k"}});
  EXPECT_EQ(record->getId(), 4);
  EXPECT_EQ(record->getProgress(), 0);  // wrong type: the default
  EXPECT_EQ(record->toTable()["done"], true);
  // The log table masks the token, and the log string must not contain it either.
  EXPECT_EQ(record->getTable()["token"], "***");
  EXPECT_EQ(record->getString().find("t0k"), std::string::npos);

  // Unlike DataBase::create, a number gives a record full of defaults; only the null table gives
  // none.
  auto fromNumber = ModelBase::create<AchievementData>(pf::Table(5));
  ASSERT_NE(fromNumber, nullptr);
  EXPECT_EQ(fromNumber->getId(), 0);
  EXPECT_EQ(ModelBase::create<AchievementData>(pf::Table()), nullptr);
}

}  // namespace
}  // namespace mj
