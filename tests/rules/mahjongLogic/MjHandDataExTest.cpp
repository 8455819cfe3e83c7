#include <gtest/gtest.h>

#include <random>

#include "rules/mahjongLogic/MjFenZu.h"
#include "rules/mahjongLogic/MjHandDataEx.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

// A rule family with every special hand switched on, as the national-standard family has it.
class AllShapesHand : public MjHandDataEx {
 public:
  void initConfig() override {
    setEnableAllChow(true);
    setEnableServerPair(true);
    setEnableThirteenOrphans(true);
    setEnableLesserHonorsAndKnitted(true);
  }
  MjHandDataExPtr newHandData(const CardDataArr& cards) const override {
    return create<AllShapesHand>(cards);
  }
};

MjHandDataExPtr plain(const std::vector<int>& ids) {
  return MjHandDataEx::create(CardData::createArr(ids));
}
MjHandDataExPtr allShapes(const std::vector<int>& ids) {
  return MjHandDataEx::create<AllShapesHand>(CardData::createArr(ids));
}
std::vector<int> ids(const CardDataArr& tiles) { return CardData::toIdList(tiles); }

const std::vector<int> kOrphans{1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34};

TEST(MjHandDataExCounting, ListsByCountAndSuit) {
  MjHandDataExPtr hand = plain({5, 3, 5, 28, 5, 5, 3, 19});
  EXPECT_EQ(hand->getCardIdList(), (std::vector<int>{3, 3, 5, 5, 5, 5, 19, 28}));
  const auto& lists = hand->getCountCardsDict();
  EXPECT_EQ(ids(lists[0]), (std::vector<int>{3, 5, 19, 28}));
  EXPECT_EQ(ids(lists[1]), (std::vector<int>{3, 5}));
  EXPECT_EQ(ids(lists[2]), (std::vector<int>{5}));
  EXPECT_EQ(ids(lists[3]), (std::vector<int>{5}));
  EXPECT_EQ(hand->getCount(5), 4);
  EXPECT_EQ(hand->getCount(4), 0);
  EXPECT_EQ(hand->getTypeCount(kWanType, 5), 4);
  EXPECT_EQ(hand->getTypeCount(kTongType, 1), 1);
  EXPECT_EQ(ids(hand->getCardsWithType(kZiType)), (std::vector<int>{28}));
  EXPECT_TRUE(hand->getCardsWithType(kSuoType).empty());

  // The record shares the caller's tiles but not the caller's list.
  CardDataArr tiles = CardData::createArr({9, 1});
  MjHandDataExPtr shared = MjHandDataEx::create(tiles);
  EXPECT_EQ(shared->getCardDataArr()[0], tiles[1]);
  EXPECT_EQ(ids(tiles), (std::vector<int>{9, 1}));

  EXPECT_THROW(plain({43}), std::invalid_argument);
}

TEST(MjHandDataExCounting, KindsCountedByTypeAndNumber) {
  MjHandDataExPtr hand = plain({ZI_BAI, HUA_JU, HUA_JU, SUO_9, TONG_1, ZI_DONG});
  struct Case {
    int type, num, count;
  };
  const Case cases[] = {{kZiType, 7, 1},    {kZiType, 1, 1},  {kHuaType, 8, 2}, {kSuoType, 9, 1},
                        {kTongType, 1, 1},  {kWanType, 1, 0}, {kHuaType, 1, 0}, {0, 0, 0},
                        {kHuaType + 1, 1, 0}, {kWanType, 10, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.num);
    EXPECT_EQ(hand->getTypeCount(c.type, c.num), c.count);
  }
}

TEST(MjHandDataExWaits, SevenPairsAndStandardWaitsMerge) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    std::vector<int> allShapes, plain;
  };
  const Case cases[] = {
      {"pairs 1-6 and a 7", {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7}, {1, 4, 7}, {1, 4, 7}},
      {"a triplet and five pairs", {1, 1, 1, 3, 3, 14, 14, 20, 20, 29, 29, 33, 33}, {1}, {}},
      {"a four and a single", {2, 2, 2, 2, 11, 11, 15, 15, 21, 21, 30, 30, 34}, {34}, {}},
      {"nine gates",
       {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9},
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"no wait", {1, 4, 7, 11, 14, 17, 21, 24, 28, 29, 30, 31, 31}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ids(allShapes(c.hand)->getEnableWinArr()), c.allShapes);
    EXPECT_EQ(ids(plain(c.hand)->getEnableWinArr()), c.plain);
  }
}

TEST(MjHandDataExWaits, ThirteenOrphansComeAlone) {
  EXPECT_EQ(ids(allShapes(kOrphans)->getEnableWinArr()), kOrphans);
  EXPECT_EQ(ids(allShapes(kOrphans)->getEanbleWinCardDataArrForThirteenOrphans()), kOrphans);

  std::vector<int> missingSouth = kOrphans;
  std::erase(missingSouth, ZI_NAN);
  missingSouth.push_back(ZI_BAI);
  EXPECT_EQ(ids(allShapes(missingSouth)->getEnableWinArr()), (std::vector<int>{ZI_NAN}));
  EXPECT_TRUE(plain(missingSouth)->getEnableWinArr().empty());

  std::vector<int> withSimple = kOrphans;
  withSimple.back() = WAN_5;
  EXPECT_TRUE(allShapes(withSimple)->getEanbleWinCardDataArrForThirteenOrphans().empty());

  std::vector<int> fourteen = kOrphans;
  fourteen.push_back(WAN_1);
  EXPECT_TRUE(allShapes(fourteen)->getIsThirteenOrphans());
  EXPECT_TRUE(allShapes(fourteen)->getEnableWin());
  EXPECT_FALSE(plain(fourteen)->getEnableWin());
  fourteen.back() = WAN_2;
  EXPECT_FALSE(allShapes(fourteen)->getIsThirteenOrphans());
}

TEST(MjHandDataExKnitted, MarksOfFourteenDifferentTiles) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    int mark;
  };
  const Case cases[] = {
      {"lesser", {1, 4, 7, 11, 14, 17, 21, 24, 27, 28, 29, 30, 32, 34}, 1},
      {"greater", {1, 4, 7, 11, 14, 21, 24, 28, 29, 30, 31, 32, 33, 34}, 2},
      {"two suits share a residue", {1, 4, 7, 10, 13, 21, 24, 27, 28, 29, 30, 31, 32, 33}, 0},
      {"a repeated id", {1, 4, 7, 11, 14, 17, 21, 24, 27, 28, 29, 30, 32, 32}, 0},
      {"mixed residues in a suit", {1, 5, 7, 11, 14, 17, 21, 24, 27, 28, 29, 30, 32, 34}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MjHandDataExPtr hand = allShapes(c.hand);
    EXPECT_EQ(hand->getHonorsAndKnittedCardMark(), c.mark);
    EXPECT_EQ(hand->getIsLesserHonorsAndKnittedCard(), c.mark == 1);
    EXPECT_EQ(hand->getIsGreaterHonorsAndKnittedCard(), c.mark == 2);
    EXPECT_EQ(hand->getEnableWin(), c.mark != 0);
    EXPECT_EQ(plain(c.hand)->getEnableWin(), false);
  }
}

TEST(MjHandDataExKnitted, WaitsOfThirteenDifferentTiles) {
  struct Case {
    const char* name;
    std::vector<int> hand;
    std::vector<int> waits;
  };
  const Case cases[] = {
      {"dots absent take residue 3",
       {1, 4, 7, 11, 14, 17, 28, 29, 30, 31, 32, 33, 34},
       {21, 24, 27}},
      {"characters absent take residue 1",
       {11, 14, 17, 21, 24, 27, 28, 29, 30, 31, 32, 33, 34},
       {1, 4, 7}},
      {"honours and knitted tiles missing",
       {1, 4, 7, 11, 17, 21, 24, 27, 28, 29, 30, 32, 34},
       {14, 31, 33}},
      {"two suits share a residue", {1, 4, 7, 10, 13, 16, 28, 29, 30, 31, 32, 33, 34}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MjHandDataExPtr hand = allShapes(c.hand);
    EXPECT_EQ(ids(hand->getEnableWinCardDataArrForKnittedCard()), c.waits);
    if (!c.waits.empty()) {
      EXPECT_EQ(ids(hand->getEnableWinArr()), c.waits);
    }
  }
}

TEST(MjHandDataExWaits, SizesWithoutWaitsAndTheLoneTile) {
  EXPECT_EQ(ids(plain({ZI_FA})->getEnableWinArr()), (std::vector<int>{ZI_FA}));
  EXPECT_NE(plain({ZI_FA})->getEnableWinArr()[0], plain({ZI_FA})->getCardDataArr()[0]);
  for (std::size_t size : {0u, 2u, 3u, 5u, 6u, 8u, 9u, 11u, 12u, 14u}) {
    SCOPED_TRACE(size);
    std::vector<int> hand;
    for (std::size_t i = 0; i < size; ++i) hand.push_back(static_cast<int>(i % 7) + 1);
    EXPECT_TRUE(allShapes(hand)->getEnableWinArr().empty());
  }
  EXPECT_EQ(ids(plain({2, 3, 5, 5})->getEnableWinArr()), (std::vector<int>{1, 4}));
}

// The standard waits, read from the tile counts for the usual hand sizes, are the tiles with
// which the table search finds a decomposition; fours, a flower and an oversized hand included.
TEST(MjHandDataExWaits, StandardWaitsAgreeWithTheTableSearch) {
  std::mt19937 random(17);
  std::vector<std::vector<int>> hands = {
      {5, 5, 5, 5, 6, 7, 8},          {1, 1, 1, 1, 2, 3, 4, 9, 9, 9},
      {28, 28, 28, 28, 29},           {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 35},
      {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}, {}};
  for (int i = 0; i < 2000; ++i) {
    const std::size_t size = std::vector<std::size_t>{13, 10, 7, 4, 1}[random() % 5];
    std::vector<int> hand;
    // Few kinds, so that many hands are ready and many hold a kind four times.
    while (hand.size() < size) hand.push_back(static_cast<int>(random() % 9) + 1 + 9 * static_cast<int>(random() % 2));
    if (random() % 4 == 0) hand[0] = ZI_DONG + static_cast<int>(random() % 7);
    hands.push_back(hand);
  }
  for (const auto& hand : hands) {
    std::array<int, kMaxCardId + 1> counts{};
    bool possible = true;
    for (int id : hand) possible = possible && ++counts[static_cast<std::size_t>(id)] <= 4;
    if (!possible) continue;
    SCOPED_TRACE(::testing::PrintToString(hand));
    std::vector<int> expected;
    for (int id = 1; id <= kMaxCardId; ++id) {
      std::vector<int> with = hand;
      with.push_back(id);
      if (MjFenZu::checkEnableWinWithCardIdList(with)) expected.push_back(id);
    }
    EXPECT_EQ(ids(plain(hand)->getEnableWinCardDataArrForNormal()), expected);
  }
}

TEST(MjHandDataExWaits, CandidatesStayInTheirSuit) {
  MjHandDataEx hand;
  struct Case {
    std::vector<int> ids;
    std::vector<int> candidates;
  };
  const Case cases[] = {
      {{WAN_9}, {WAN_8, WAN_9}},
      {{SUO_1}, {SUO_1, SUO_2}},
      {{TONG_9, ZI_DONG}, {TONG_8, TONG_9, ZI_DONG}},
      {{WAN_5, WAN_5, WAN_6}, {WAN_4, WAN_5, WAN_6, WAN_7}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hand.getMayWinCardIdList(c.ids), c.candidates);
  }
  EXPECT_EQ(ids(plain({WAN_8, WAN_9, SUO_1, SUO_1})->getEnableWinArr()), (std::vector<int>{WAN_7}));
}

TEST(MjHandDataExTing, ReadyHandTable) {
  // 1-9 characters with 1 and 9 three times: nine gates, plus a 5-dots to throw away.
  MjHandDataExPtr hand = allShapes({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 23});
  const auto& table = hand->getTingDict();
  ASSERT_EQ(table.count(23), 1u);
  EXPECT_EQ(ids(table.at(23)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ids(table.at(5)), (std::vector<int>{23}));
  for (const auto& [discard, waits] : table) {
    SCOPED_TRACE(discard);
    CardDataArr rest = hand->getCardDataArr();
    CardData(discard).removeFromArr(rest);
    EXPECT_EQ(ids(waits), ids(allShapes(CardData::toIdList(rest))->getEnableWinArr()));
  }

  // A winning hand lists the discards that keep it ready.
  MjHandDataExPtr won = plain({1, 1, 1, 2, 3, 4, 19, 19, 19, 28, 28, 28, 33, 33});
  EXPECT_TRUE(won->getEnableWin());
  EXPECT_EQ(ids(won->getTingDict().at(33)), (std::vector<int>{33}));
  EXPECT_EQ(ids(won->getTingDict().at(1)), (std::vector<int>{1, 33}));
  EXPECT_EQ(won->getTingDict().count(19), 1u);

  // Only the discards that leave the hand ready have an entry.
  MjHandDataExPtr partly = plain({1, 2, 3, 5, 28, 28, 33, 33});
  const auto& one = partly->getTingDict();
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(ids(one.at(5)), (std::vector<int>{28, 33}));

  // Seven pairs reach the table only when the family switches them on.
  const std::vector<int> pairs{1, 1, 3, 3, 14, 14, 20, 20, 29, 29, 33, 33, 34, 31};
  EXPECT_EQ(ids(allShapes(pairs)->getTingDict().at(31)), (std::vector<int>{34}));
  EXPECT_EQ(ids(allShapes(pairs)->getTingDict().at(34)), (std::vector<int>{31}));
  EXPECT_TRUE(plain(pairs)->getTingDict().empty());

  EXPECT_TRUE(allShapes({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7})->getTingDict().empty());
  EXPECT_TRUE(plain({})->getTingDict().empty());
}

TEST(MjHandDataExGroups, SevenPairsAndDecompositions) {
  MjHandDataExPtr both = plain({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7});
  const auto& groups = both->getAllGroup();
  ASSERT_EQ(groups.size(), 4u);
  ASSERT_EQ(groups[0].size(), 7u);
  for (const PairDataPtr& pair : groups[0]) EXPECT_EQ(pair->getAction(), MjPairType::kJiang);
  EXPECT_FALSE(both->getEnableWinArr().size());
  EXPECT_TRUE(both->getEnableWin());  // standard reading
  std::vector<std::string> first;
  for (const PairDataPtr& group : groups[1]) first.push_back(group->tostring());
  EXPECT_EQ(first,
            (std::vector<std::string>{"将: 1万", "顺子: 2万 | 3万 | 4万", "顺子: 2万 | 3万 | 4万",
                                      "顺子: 5万 | 6万 | 7万", "顺子: 5万 | 6万 | 7万"}));
  EXPECT_EQ(groups[2][0]->getCardData()->getId(), 4);
  EXPECT_EQ(groups[3][0]->getCardData()->getId(), 7);

  // A four counts as two pairs.
  MjHandDataExPtr four = plain({2, 2, 2, 2, 11, 11, 15, 15, 21, 21, 30, 30, 34, 34});
  std::vector<int> pairIds;
  for (const PairDataPtr& pair : four->getSevenPair())
    pairIds.push_back(pair->getCardData()->getId());
  EXPECT_EQ(pairIds, (std::vector<int>{2, 11, 15, 21, 30, 34, 2}));

  // Seven pairs that are no standard hand: no win without the switch, the grouping all the same.
  EXPECT_FALSE(four->getEnableWin());
  EXPECT_EQ(four->getAllGroup().size(), 1u);
  EXPECT_TRUE(allShapes({2, 2, 2, 2, 11, 11, 15, 15, 21, 21, 30, 30, 34, 34})->getEnableWin());

  MjHandDataExPtr triplets = plain({1, 1, 1, 5, 5, 5, 9, 9, 9, 10, 10, 10, 28, 28});
  EXPECT_TRUE(triplets->getSevenPair().empty());
  ASSERT_EQ(triplets->getAllGroup().size(), 1u);
  std::vector<int> kinds;
  for (const PairDataPtr& group : triplets->getAllGroup()[0]) kinds.push_back(group->getAction());
  EXPECT_EQ(kinds, (std::vector<int>{MjPairType::kAnKe, MjPairType::kAnKe, MjPairType::kAnKe,
                                     MjPairType::kAnKe, MjPairType::kJiang}));
}

TEST(MjHandDataExGroups, EmptyAndWrongSizedRecords) {
  for (const std::vector<int>& hand : {std::vector<int>{}, std::vector<int>{1, 2, 3}}) {
    MjHandDataExPtr record = allShapes(hand);
    EXPECT_FALSE(record->getEnableWin());
    EXPECT_TRUE(record->getEnableWinArr().empty());
    EXPECT_TRUE(record->getTingDict().empty());
    EXPECT_TRUE(record->getAllGroup().empty());
    EXPECT_EQ(record->getHonorsAndKnittedCardMark(), 0);
  }
  EXPECT_TRUE(MjHandDataEx::sortAndRemoveDuplicate({}).empty());
  CardDataArr one = CardData::createArr({7});
  EXPECT_EQ(MjHandDataEx::sortAndRemoveDuplicate(one), one);
  EXPECT_EQ(ids(MjHandDataEx::sortAndRemoveDuplicate(CardData::createArr({9, 1, 9, 3, 1}))),
            (std::vector<int>{1, 3, 9}));
}

// The win test from tile counts gives the answer of the shape tests over the tile table, with
// every switch set or none, on random hands and on hands built to win in each shape.
TEST(MjHandDataExWin, CountsAgreeWithTheShapeTests) {
  class KnittedToo : public AllShapesHand {
   public:
    void initConfig() override {
      AllShapesHand::initConfig();
      setEnableKnittedStraight(true);
    }
  };
  auto byShapes = [](const MjHandDataEx& h) {
    return (h.getEnableServerPair() && !h.getSevenPair().empty()) ||
           (h.getEnableThirteenOrphans() && h.getIsThirteenOrphans()) ||
           (h.getEnableLesserHonorsAndKnitted() && h.getHonorsAndKnittedCardMark() != 0) ||
           h.getEnableWinForNormalGroup() || (h.getEnableKnittedStraight() && h.getEnableWinForKnittedStraight());
  };
  std::mt19937 random(31);
  std::vector<int> wall;
  for (int id = 1; id <= 34; ++id) wall.insert(wall.end(), 4, id);
  std::vector<std::vector<int>> hands = {
      {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 34},  {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34, 5},
      {1, 4, 7, 11, 14, 17, 21, 24, 27, 28, 29, 30, 31, 32},  {1, 4, 7, 11, 14, 17, 21, 24, 27, 28, 28, 30, 31, 32},
      {1, 4, 7, 11, 14, 17, 21, 24, 27, 5, 5, 6, 7, 8},       {1, 4, 7, 11, 14, 17, 21, 24, 27, 5, 5},
      {1, 1, 5, 5, 9, 9, 28, 28, 32, 32, 3, 3, 4, 4},         {2, 2, 2, 2, 3, 3, 4, 4, 6, 6, 8, 8, 33, 33},
  };
  for (int i = 0; i < 3000; ++i) {
    std::shuffle(wall.begin(), wall.end(), random);
    const std::size_t size = std::vector<std::size_t>{14, 11, 8, 5, 2, 13}[random() % 6];
    std::vector<int> hand(wall.begin(), wall.begin() + static_cast<long>(size));
    // Fold most hands into few kinds so that some of them win.
    for (int& id : hand) id = random() % 4 ? (id % 9) + 1 + 9 * static_cast<int>(random() % 2) : id;
    hands.push_back(hand);
  }
  for (const auto& hand : hands) {
    std::array<int, 35> counts{};
    bool possible = true;
    for (int id : hand) possible = possible && ++counts[static_cast<std::size_t>(id)] <= 4;
    if (!possible) continue;
    SCOPED_TRACE(::testing::PrintToString(hand));
    auto tiles = CardData::createArr(hand);
    auto none = MjHandDataEx::create(tiles);
    auto all = MjHandDataEx::create<KnittedToo>(tiles);
    EXPECT_EQ(none->getEnableWin(), byShapes(*MjHandDataEx::create(tiles)));
    EXPECT_EQ(all->getEnableWin(), byShapes(*MjHandDataEx::create<KnittedToo>(tiles)));
  }
}

}  // namespace
}  // namespace mj
