// Item lines and awards: the count texts, the picture addresses and what an award is made of.
#include <gtest/gtest.h>

#include "services/models/item/AwardData.h"
#include "services/models/item/ItemData.h"
#include "services/models/item/ItemManager.h"
#include "services/network/BuildConfig.h"
#include "services/utils/ServicesFixture.h"

namespace mj {
namespace {

// Replaces the catalogue with five short rows, so names and types are known whatever the shipped
// table holds. The rows leave out most fields, which an entry has to tolerate.
class ItemRecordsTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // A small catalogue: a currency, a timed item, a plain item and the two prizes.
    gMgr().getItemManager()->setItemConfig(pf::Table::array({{{"id", 901}, {"type", 9}, {"name", "金豆"}},
                                                              {{"id", 301}, {"type", 3}, {"name", "VIP"}, {"hasLastDate", true}},
                                                              {{"id", 601}, {"type", 5}, {"name", "喇叭"}},
                                                              {{"id", 7301}, {"type", 73}, {"name", "话费卡"}},
                                                              {{"id", 10001}, {"type", 100}, {"name", "实物"}}}));
  }
  // Dereferences the entry unchecked, so id must be one of those in SetUp; the catalogue returns
  // null for an id it does not know.
  static std::string nameWithCount(int id, long long count) {
    return gMgr().getItemManager()->getItemConfigDataWithId(id)->getNameWithCount(count);
  }
  // Award lines in the order of the ids, with a count of 1 and no other field, so they can be
  // compared directly with what an award writes back.
  static pf::Table lines(std::initializer_list<int> ids) {
    pf::Table list = pf::Table::array();
    for (int id : ids) list.push_back({{"id", id}, {"count", 1}});
    return list;
  }
};

TEST_F(ItemRecordsTest, TheCountIsWrittenByTheItemsName) {
  // Three forms: a currency puts the count before its name, a timed item appends it as days,
  // anything else gets an x and the count. Zero is written out like any other count.
  struct Case {
    int id;
    long long count;
    const char* text;
  } cases[] = {{901, 0, "0金豆"}, {901, 1500, "1500金豆"}, {301, 0, "VIP0天"}, {301, 30, "VIP30天"}, {601, 2, "喇叭x2"}};
  for (const Case& c : cases) EXPECT_EQ(nameWithCount(c.id, c.count), c.text) << c.id << " " << c.count;
  // The test is on the name: a timed currency still reads as a currency.
  auto timedGold = ItemData::create({{"name", "金币"}, {"hasLastDate", true}});
  EXPECT_EQ(timedGold->getNameWithCount(7), "7金币");
}

TEST_F(ItemRecordsTest, PictureAddressesFallBackToTheDefaultIconAndKeepFullAddresses) {
  const std::string base = buildConfig().IconBaseUrl + "icon_img/";
  // The four pictures cover the four inputs: a full address, a bare file name, an empty text and a
  // missing field (signIcon). The last two both end at the default icon.
  auto item = ItemData::create({{"icon", "http://cdn.example/a.png"}, {"smallIcon", "b.png"}, {"middleIcon", ""}});
  EXPECT_EQ(item->getIconUrl(), "http://cdn.example/a.png");
  EXPECT_EQ(item->getSmallIconUrl(), base + "b.png");
  EXPECT_EQ(item->getMiddleIconUrl(), base + "icon_item_default.png");
  EXPECT_EQ(item->getSignIconUrl(), base + "icon_item_default.png");
  EXPECT_EQ(item->toTable(), (pf::Table{{"id", 0}, {"count", 0}})) << "the line form is id and count";
}

TEST_F(ItemRecordsTest, AnAwardOfOnlyVipLinesHasNoNormalItemsAndNoPrize) {
  // The filled VIP list alone is enough for an award to be made. Both ids are prizes in the
  // catalogue, so the two checks for prizes below would fail if VIP lines were looked at.
  auto award = AwardData::create({{"items", pf::Table::array()}, {"vipItems", lines({7301, 10001})}});
  ASSERT_NE(award, nullptr);
  EXPECT_TRUE(award->getItemDataArr().empty());
  EXPECT_TRUE(award->getNormalItemDataArr().empty());
  EXPECT_EQ(award->getVipItemDataArr().size(), 2u);
  EXPECT_FALSE(award->hasHuafei()) << "VIP lines never count as prizes";
  EXPECT_FALSE(award->hasReal());
  // The lines come back exactly as given, without an added mark.
  EXPECT_EQ(award->toTable().at("vipItems"), lines({7301, 10001}));
  EXPECT_EQ(award->tostring(), "<AwardData>");
}

TEST_F(ItemRecordsTest, AnAwardNeedsOneFilledList) {
  // Lists that are present but empty count the same as missing ones, and the result is null rather
  // than an empty award.
  EXPECT_EQ(AwardData::create({{"items", pf::Table::array()}, {"vipItems", pf::Table::array()},
                               {"firstItems", pf::Table::array()}}),
            nullptr);
  EXPECT_EQ(AwardData::create(pf::Table::object()), nullptr);
  // A null table, unlike the empty object above, has no keys to look up and still has to be
  // accepted as input.
  EXPECT_EQ(AwardData::create(pf::Table()), nullptr);
}

TEST_F(ItemRecordsTest, NormalItemsAreTheAwardThenTheFirstPurchaseLinesMarkedInTheGivenTable) {
  // Kept in a variable because create writes its mark into the table it is given, and the next
  // check reads it there.
  pf::Table answer = {{"items", lines({901, 7301})}, {"firstItems", lines({601})}, {"vipItems", lines({10001})}};
  auto award = AwardData::create(answer);
  EXPECT_EQ(answer["firstItems"][0]["isFirstGift"], true) << "marked in the caller's table";
  const ItemDataArr normal = award->getNormalItemDataArr();
  ASSERT_EQ(normal.size(), 3u);
  EXPECT_EQ(normal[0]->getId(), 901);
  EXPECT_NE(normal[0], award->getItemDataArr()[0]) << "the award items are copies";
  EXPECT_EQ(normal[2], award->getFirstItemDataArr()[0]) << "the first-purchase items are the records themselves";
  EXPECT_TRUE(normal[2]->getIsFirstGift());
  // Found through 7301 among the award lines.
  EXPECT_TRUE(award->hasHuafei());
  EXPECT_FALSE(award->hasReal()) << "the real prize is only a VIP line";
  // An id the catalogue does not know counts as no prize.
  EXPECT_FALSE(AwardData::create({{"items", lines({4242})}})->hasHuafei());
}

}  // namespace
}  // namespace mj
