// Whole single-play Sichuan rounds against three robots with the own seat on auto-play, on the
// virtual clock: from the void-suit phase to the end of the round.
#include <gtest/gtest.h>

#include <array>

#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "table/seat/SeatLocalSettleData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "table/ai/AiOfflineRound.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "table/seat/mjSiChuan/SiChuanSeatData.h"
#include "services/utils/MsgManager.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

class SiChuanOfflineRoundTest : public AiRoundTest {
 protected:
  // AiManager is reset through a static call on both sides of a test, inside the base fixture's
  // own set-up and tear-down, so that no state passes from one test to the next.
  void SetUp() override {
    AiRoundTest::SetUp();
    AiManager::reset();
    regMsg(this, [this](const std::string&, const BusPayload& msg) { debugLines.push_back(msg.data.dump()); },
           "on.debug");
  }
  void TearDown() override {
    AiManager::reset();
    AiRoundTest::TearDown();
  }
  std::string weakGameFile() const { return dir.str() + "vk_seat_data.dat"; }

  // Every tile: hands, melds, discards (won-on ones included), self-drawn wins and unseen tiles.
  static void expectTilesConserved(const SeatData& round, const std::string& trace) {
    // Indexed by tile id 1 to 27, slot 0 unused; four copies of each make the 108 checked below.
    std::array<int, 28> counts{};
    std::size_t total = 0;
    for (const auto& seat : round.getPlayerCardsDataArr()) {
      for (const CardDataPtr& card : seat->getAllCardData()) {
        // Checked before the id is used as an index. A failed ASSERT returns from this helper, not
        // from the test that called it.
        ASSERT_TRUE(card->getId() >= 1 && card->getId() <= 27) << trace;
        ++counts[static_cast<std::size_t>(card->getId())];
        ++total;
      }
    }
    for (const CardDataPtr& card : round.getRemainCardDataArr()) {
      ++counts[static_cast<std::size_t>(card->getId())];
      ++total;
    }
    EXPECT_EQ(total, 108u) << trace;
    for (int id = 1; id <= 27; ++id) EXPECT_EQ(counts[static_cast<std::size_t>(id)], 4) << trace << " tile " << id;
  }

  // No payer capped: the records move gold between the seats only, and each settle row is its
  // seat's sum.
  static void expectRecordsBalance(const AiOfflineRound::Result& result, const std::string& trace) {
    auto round = std::dynamic_pointer_cast<SiChuanSeatData>(result.round);
    ASSERT_NE(round, nullptr) << trace;
    for (const auto& record : round->getRealTimeSettleDataArr()) {
      long long sum = 0;
      for (const auto& row : *record->getSettles()) sum += row.deltaGold;
      EXPECT_EQ(sum, 0) << trace << " record " << record->toTable().dump();
    }
    ASSERT_NE(result.settle, nullptr) << trace;
    for (const auto& player : round->getPlayerDataArr()) {
      EXPECT_EQ(result.settle->getDeltaGoldWithUid(player->getUid()),
                round->getRealTimeSettleTotalWithUid(player->getUid()))
          << trace;
    }
  }

  testsupport::TempDir dir;
  std::vector<std::string> debugLines;
};

constexpr int kTypes[] = {kSiChuanXueLiuGame, kSiChuanFengKuangGame, kSiChuanXueZhanGame};

TEST_F(SiChuanOfflineRoundTest, ARoundOfEachVariantRunsFromTheVoidSuitsToItsEnd) {
  for (int type : kTypes) {
    const std::string trace = "type " + std::to_string(type);
    // Installed anew for each variant, so that its round does not depend on how many numbers the
    // one before drew.
    pf::setRandom(std::make_shared<pf::Random>(20261229));
    bool sawLack = false;
    // Its address is just a key for the registration, which lets unregAllMsg drop this listener
    // alone. That has to come before the ASSERTs below, which may return while the callback still
    // refers to sawLack.
    int owner = 0;
    regMsg(&owner, [&](const std::string&, const BusPayload&) { sawLack = true; }, EVENT_PUBLISH_LACK);
    const auto result = AiOfflineRound::play(weakGameFile(), 3600, type, 1000000);
    unregAllMsg(&owner);
    ASSERT_TRUE(result.ended) << trace;
    EXPECT_TRUE(sawLack) << trace;
    ASSERT_NE(result.round, nullptr);
    EXPECT_TRUE(result.round->getIsSiChuanGame());
    EXPECT_EQ(result.round->getStatus(), kSeatEnd);
    // A seat that named no suit reads as 0 and fails here.
    for (const auto& seat : result.round->getPlayerCardsDataArr()) EXPECT_GT(seat->getLack().value_or(0), 0) << trace;
    expectTilesConserved(*result.round, trace);
    expectRecordsBalance(result, trace);
  }
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(debugLines.empty()) << debugLines.front();
}

// Runs 3 x 200 = 600 rounds; the trace carries type and seed, which is what it takes to replay a
// failing one alone.
TEST_F(SiChuanOfflineRoundTest, TwoHundredSeededRoundsPerVariantAllEnd) {
  for (int type : kTypes) {
    int withRecords = 0;
    for (int seed = 1; seed <= 200; ++seed) {
      const std::string trace = "type " + std::to_string(type) + " seed " + std::to_string(seed);
      pf::setRandom(std::make_shared<pf::Random>(static_cast<std::uint32_t>(seed)));
      const auto result = AiOfflineRound::play(weakGameFile(), 3600, type, 1000000);
      ASSERT_TRUE(result.ended) << trace;
      expectTilesConserved(*result.round, trace);
      expectRecordsBalance(result, trace);
      auto round = std::dynamic_pointer_cast<SiChuanSeatData>(result.round);
      // The ?: applies to the whole condition: a round with at least one record adds 1, any other
      // adds 0.
      withRecords += round && !round->getRealTimeSettleDataArr().empty() ? 1 : 0;
      // The helpers' ASSERTs end only the helpers, so the loop is stopped here at the first bad
      // seed instead of piling up failures from the rest.
      if (HasFailure()) return;
    }
    EXPECT_GT(withRecords, 100) << "most rounds pay something, type " << type;
  }
  EXPECT_TRUE(debugLines.empty()) << debugLines.front();
}

}  // namespace
}  // namespace mj::aitest
