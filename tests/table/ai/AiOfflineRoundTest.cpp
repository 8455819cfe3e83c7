/*
 * Plays whole single-play rounds offline on a seeded generator and checks what is left at the end.
 * Each test installs its generator first and then calls play(), because the round's randomness has
 * to come from that seed. The finished round is then checked for conserved tiles, and for gold
 * that sums to zero when a single seat wins. The fixture resets the shared AI manager on both
 * sides of a test and collects whatever arrives on "on.debug", which two of the tests expect to be
 * nothing.
 */
#include "table/ai/AiOfflineRound.h"

#include <gtest/gtest.h>

#include <array>

#include "services/configs/IdConfig.h"
#include "table/seat/SeatData.h"
#include "table/ai/AiFixture.h"
#include "table/ai/AiManager.h"
#include "services/utils/MsgManager.h"
#include "support/TempDir.h"

namespace mj::aitest {
namespace {

class AiOfflineRoundTest : public AiRoundTest {
 protected:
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
  // Every tile id: the seats' hands, discards, melds and won tiles plus the unseen tiles hold 4.
  static void expectTilesConserved(const SeatData& round, int seed) {
    // Tile ids 1 to 34 index the array directly, so slot 0 stands for no tile. The total is
    // checked as well: 34 kinds times 4 copies make 136, so a stray id 0 would show there.
    std::array<int, 35> counts{};
    std::size_t total = 0;
    for (const auto& seat : round.getPlayerCardsDataArr()) {
      for (const CardDataPtr& card : seat->getAllCardData()) {
        ++counts[static_cast<std::size_t>(card->getId())];
        ++total;
      }
    }
    for (const CardDataPtr& card : round.getRemainCardDataArr()) {
      ++counts[static_cast<std::size_t>(card->getId())];
      ++total;
    }
    EXPECT_EQ(total, 136u) << "seed " << seed;
    for (int id = 1; id <= 34; ++id) EXPECT_EQ(counts[static_cast<std::size_t>(id)], 4) << "seed " << seed << " tile " << id;
  }
  std::string weakGameFile() const { return dir.str() + "vk_seat_data.dat"; }
  // One winner: what the losers pay the winner gets.
  static void expectGoldSumsToZero(const AiOfflineRound::Result& result, int seed) {
    // A failed ASSERT leaves this helper and not the calling test, but it does keep the null
    // settle from being used below.
    ASSERT_NE(result.settle, nullptr) << "seed " << seed;
    long long sum = 0;
    for (const auto& player : result.round->getPlayerDataArr()) sum += result.settle->getDeltaGoldWithUid(player->getUid());
    EXPECT_EQ(sum, 0) << "seed " << seed;
  }
  testsupport::TempDir dir;
  std::vector<std::string> debugLines;
};

TEST_F(AiOfflineRoundTest, ASinglePlayRoundRunsToItsEnd) {
  pf::setRandom(std::make_shared<pf::Random>(20261226));
  const auto result = AiOfflineRound::play(weakGameFile());
  ASSERT_TRUE(result.ended) << "no didSeatEnd within the hour";
  ASSERT_NE(result.round, nullptr);
  EXPECT_EQ(result.round->getStatus(), kSeatEnd);
  EXPECT_GT(result.round->getLastActionData()->getNumber(), 4);
  EXPECT_TRUE(result.round->getIsFlow() || result.round->getSettleActionData() != nullptr);
  if (result.round->getSettleActionData()) expectGoldSumsToZero(result, 20261226);
  expectTilesConserved(*result.round, 20261226);
  // The streamed text is evaluated on failure alone, so front() is not reached while the vector is
  // empty.
  EXPECT_TRUE(debugLines.empty()) << debugLines.front();
}

TEST_F(AiOfflineRoundTest, AThousandSeededRoundsAllEndWithTheirTiles) {
  int wins = 0;
  for (int seed = 1; seed <= 1000; ++seed) {
    // A fresh generator for each round makes a failing seed replayable without the rounds before
    // it.
    pf::setRandom(std::make_shared<pf::Random>(static_cast<std::uint32_t>(seed)));
    const auto result = AiOfflineRound::play(weakGameFile());
    ASSERT_TRUE(result.ended) << "seed " << seed;
    expectTilesConserved(*result.round, seed);
    if (const auto& win = result.round->getSettleActionData()) {
      ++wins;
      // With several winners the zero-sum check is skipped, as the helper assumes one.
      if (win->getWinDataArr() && win->getWinDataArr()->size() == 1) expectGoldSumsToZero(result, seed);
    }
    // EXPECT failures do not end the loop, so this stops at the first bad seed.
    if (HasFailure()) break;
  }
  EXPECT_TRUE(debugLines.empty()) << debugLines.front();
  EXPECT_GT(wins, 0) << "some rounds end in a win";
}

TEST_F(AiOfflineRoundTest, ASeedReplaysTheSameRound) {
  std::vector<std::string> finals;
  for (int replay = 0; replay < 2; ++replay) {
    pf::setRandom(std::make_shared<pf::Random>(77));
    const auto result = AiOfflineRound::play(weakGameFile());
    ASSERT_TRUE(result.ended);
    // The fingerprint is the last action's number, then each seat's tile ids in their stored
    // order, so a mere difference in order fails too.
    std::string final = std::to_string(result.round->getLastActionData()->getNumber());
    for (const auto& seat : result.round->getPlayerCardsDataArr()) {
      for (const CardDataPtr& card : seat->getAllCardData()) final += " " + std::to_string(card->getId());
      final += " |";
    }
    finals.push_back(final);
  }
  EXPECT_EQ(finals[0], finals[1]);
}

}  // namespace
}  // namespace mj::aitest
