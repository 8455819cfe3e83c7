#include "table/seat/mjSiChuan/SiChuanSeatPlayerCardsData.h"

#include <gtest/gtest.h>

#include "table/seat/ChargeStatusConfig.h"
#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "table/seat/mjSiChuan/FengKuangXueZhanSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/XueLiuChengHeSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/XueZhanDaoDiSeatPlayerCardsData.h"
#include "table/seat/mjSiChuan/SiChuanRoundFixture.h"
#include "platform/base/Random.h"

namespace mj::test {
namespace {

namespace A = MjAction;

std::shared_ptr<SiChuanSeatPlayerCardsData> hand(const std::vector<int>& tiles, std::optional<int> lack, int draw = 0) {
  pf::Table table = {{"uid", kRight}, {"isRobot", true}, {"handList", tiles}};
  if (lack) table["lack"] = *lack;
  if (draw) table["draw"] = draw;
  return SiChuanSeatPlayerCardsData::create(table);
}

std::vector<int> ids(const CardDataArr& cards) { return CardData::toIdList(cards); }

using SiChuanSeatPlayerCardsDataTest = SiChuanRoundTest;

TEST_F(SiChuanSeatPlayerCardsDataTest, TheVoidSuitIsShownLastAndTheDrawnTileAtTheEnd) {
  EXPECT_EQ(ids(hand({1, 2, 5, 11, 12, 20}, kSuoType, 5)->getUIHandCardDataArr()), (std::vector<int>{1, 2, 20, 11, 12, 5}));
  EXPECT_EQ(ids(hand({1, 2, 5, 11, 12, 20}, std::nullopt)->getUIHandCardDataArr()), (std::vector<int>{1, 2, 5, 11, 12, 20}));
}

TEST_F(SiChuanSeatPlayerCardsDataTest, TheVoidSuitIsNeverMelded) {
  auto seat = hand({11, 11, 11, 11, 1, 1, 1, 2, 3, 4, 5, 6, 7}, kSuoType);
  EXPECT_EQ(seat->getPeng(CardData::create(11)), nullptr);
  EXPECT_EQ(seat->getChowGang(CardData::create(11)), nullptr);
  EXPECT_NE(seat->getPeng(CardData::create(1)), nullptr);
  EXPECT_NE(seat->getChowGang(CardData::create(1)), nullptr);
  ASSERT_TRUE(seat->getAnGangArr().has_value());
  EXPECT_TRUE(seat->getAnGangArr()->empty()) << "four bamboo make no concealed kong";
  EXPECT_FALSE(seat->getChowArr(CardData::create(8)).has_value());
  EXPECT_FALSE(seat->getEnableRequestChow());
  EXPECT_FALSE(seat->getEnableRequestDouble());
}

TEST_F(SiChuanSeatPlayerCardsDataTest, ASelfDrawnWinLeavesTheTileShownApart) {
  const std::vector<int> tiles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 14, 14};
  struct Case {
    const char* what;
    std::shared_ptr<SiChuanSeatPlayerCardsData> seat;
    bool playing;
  };
  pf::Table table = {{"uid", kRight}, {"handList", tiles}, {"draw", 14}, {"lack", kTongType}};
  for (const Case& c : {Case{"blood-flowing", XueLiuChengHeSeatPlayerCardsData::create(table), true},
                        Case{"crazy blood battle", FengKuangXueZhanSeatPlayerCardsData::create(table), true},
                        Case{"blood battle", XueZhanDaoDiSeatPlayerCardsData::create(table), false}}) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.seat, nullptr);
    EXPECT_TRUE(c.seat->win(CardData::create(14), A::kDrawWin, nullptr));
    EXPECT_EQ(c.seat->getHandCardDataArr()->size(), 13u);
    EXPECT_EQ(c.seat->getDrawCardData(), nullptr);
    EXPECT_EQ(ids(*c.seat->getDidWinCardDataArr()), std::vector<int>{14});
    EXPECT_EQ(*c.seat->getDrawWinCards(), std::vector<int>{14});
    EXPECT_EQ(c.seat->toTable()["didWinCards"], pf::Table({14}));
    EXPECT_EQ(c.seat->getIsPlaying(), c.playing);
    EXPECT_EQ(c.seat->getChargeStatus(), c.playing ? ChargeStatus::kInit : ChargeStatus::kWinEnd);
  }
  // A win on a discard leaves the hand as it is.
  auto seat = XueLiuChengHeSeatPlayerCardsData::create(
      {{"uid", kRight}, {"handList", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 14}}, {"lack", kTongType}});
  seat->win(CardData::create(14), A::kChowWin, nullptr);
  EXPECT_EQ(seat->getHandCardDataArr()->size(), 13u);
  EXPECT_FALSE(seat->getDrawWinCards().has_value());
  EXPECT_EQ(seat->getDidWinCardDataCount(), 1u);
}

TEST_F(SiChuanSeatPlayerCardsDataTest, TheSuggestedVoidSuitIsTheShortestSuitWithTiesHalfEach) {
  pf::setRandom(std::make_shared<pf::Random>(36));
  auto seat = hand({1, 2, 3, 4, 5, 10, 11, 12, 13, 19, 20, 21, 22}, std::nullopt);
  int bamboo = 0, dots = 0;
  for (int i = 0; i < 400; ++i) {
    const auto type = seat->getBestLackCardType();
    ASSERT_TRUE(type.has_value());
    bamboo += *type == kSuoType ? 1 : 0;
    dots += *type == kTongType ? 1 : 0;
  }
  EXPECT_EQ(bamboo + dots, 400) << "never characters, the longest suit";
  EXPECT_GT(bamboo, 150);
  EXPECT_GT(dots, 150);
  EXPECT_FALSE(hand({}, std::nullopt)->getBestLackCardType().has_value());
  EXPECT_EQ(hand({1, 2, 10, 11, 19}, std::nullopt)->getBestLackCardType(), kTongType);
}

TEST_F(SiChuanSeatPlayerCardsDataTest, FlowChecksReadTheVoidSuitAndTheWaits) {
  const struct {
    const char* what;
    std::vector<int> tiles;
    int chargeStatus;
    bool pig, unready;
  } cases[] = {
      {"still holds a void-suit tile", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 20}, ChargeStatus::kInit, true, false},
      {"ready", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 14}, ChargeStatus::kInit, false, false},
      {"not ready", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 13, 17}, ChargeStatus::kInit, false, true},
      {"gave up", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 20}, ChargeStatus::kGiveUp, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto seat = hand(c.tiles, kTongType);
    seat->setChargeStatus(c.chargeStatus);
    EXPECT_EQ(seat->chaHuaZhu(), c.pig);
    EXPECT_EQ(seat->chaDaJiao(), c.unready);
    EXPECT_EQ(seat->getIsHuaZhu(), c.pig);
    EXPECT_EQ(seat->getIsDaJiao(), c.unready);
  }
}

TEST_F(SiChuanSeatPlayerCardsDataTest, RobotCountsLeaveTheVoidSuitOut) {
  auto seat = hand({1, 1, 2, 2, 2, 3, 3, 3, 3, 19, 19, 20, 20}, kTongType);
  EXPECT_EQ(seat->ai_duiziCount(), 4);
  EXPECT_EQ(seat->ai_pengpenghuNeedCount(), (4 - 2) * 2 - 1 + 1);
  EXPECT_TRUE(seat->ai_isLack(CardData::create(19)));
  EXPECT_FALSE(seat->ai_isLack(CardData::create(1)));
  EXPECT_EQ(hand({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, kTongType)->ai_duiziCount(), 0) << "12 tiles";
  auto robot = hand({1, 2}, kTongType);
  EXPECT_FALSE(robot->isNeedConfirmLose());
  robot->setChargeStatus(ChargeStatus::kCharge);
  EXPECT_TRUE(robot->isNeedConfirmLose());
}

}  // namespace
}  // namespace mj::test
