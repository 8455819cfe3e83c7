/*
 * Plays the offline relief through the real manager with a controlled clock and a temporary state
 * file. Each relief paid changes the beans, posts an answer on the bus and leads to a delayed
 * save, which the tests let happen with advance before they look at the file or restart. A restart
 * is imitated by clearing the manager from the registry, so the next access builds a new one from
 * the file. Any counter that should survive must therefore have been written first.
 */
#include "services/models/relief/ReliefManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/user/UserManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/LocalStore.h"
#include "services/utils/GameState.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKTime.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// The single-play bean relief, which the client keeps on its own: counters in a state file in
// the user-data folder, the player's beans in the robots' store.
class SingleReliefTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    testsupport::useSourceResources();
    // Ten in the morning is far from either midnight, so the small advances in these tests cannot
    // cross into another day.
    setDeviceTime(fixture::kMidnight + 10 * VKTime::kSecondsPerHour);
    regMsg(this, [this](const std::string&, const BusPayload& msg) { answers.push_back(msg.data); },
           ReliefManager::kSingleReliefEvent);
  }
  void TearDown() override {
    unregAllMsg(this);
    ServicesFixture::TearDown();
  }
  static ReliefManager& relief() { return *gMgr().getReliefManager(); }
  // The client starts again: the relief file is read anew.
  static ReliefManager& restart() {
    gMgr().clearManager(kReliefManagerPath);
    return relief();
  }
  static long long beans() { return gMgr().getUserManager()->getBean(); }
  // The beans the next relief pays, as its dialog shows them: the amount at the record's index.
  static long long nextAward() {
    const auto record = relief().getSingleReliefData();
    // The record's index counts from 1 and the item list from 0, hence the subtraction; at()
    // throws if the index is out of range.
    return record->getAwardData()->getItemDataArr().at(record->getIndex() - 1)->getCount();
  }
  std::string reliefFile() const { return dir_.str() + kReliefDataFileName; }

  std::vector<pf::Table> answers;
};

TEST_F(SingleReliefTest, ADayHasTwoReliefsEachPayingTheAmountItsDialogShows) {
  gMgr().getUserManager()->setBean(500);
  for (int taken = 0; taken < 2; ++taken) {
    SCOPED_TRACE(taken);
    ASSERT_TRUE(relief().checkSingleRelief());
    const auto record = relief().getSingleReliefData();
    EXPECT_EQ(record->getDidAwardTimes(), taken);
    EXPECT_EQ(record->getMaxAwardTimes(), 2);
    // The award is read before paying, because the record may point at another amount afterwards.
    const long long before = beans(), award = nextAward();
    relief().doGetRelief(AlertId::kBeanRelief);
    EXPECT_EQ(beans(), before + award);
    ASSERT_EQ(answers.size(), static_cast<std::size_t>(taken + 1));
    EXPECT_EQ(answers.back()["code"], NetCode::OK);
    // The answer reports the count from before this payment, 0 and then 1, although the relief has
    // been paid by then.
    EXPECT_EQ(answers.back()["data"]["didAwardTimes"], taken) << "the counts before paying";
  }
  EXPECT_FALSE(relief().checkSingleRelief()) << "both of today's reliefs are taken";
  const long long before = beans();
  // A claim beyond the limit still posts an answer, with its own code, but pays nothing.
  relief().doGetSingleRelief();
  EXPECT_EQ(beans(), before);
  EXPECT_EQ(answers.back()["code"], NetCode::USR::RELIEF_USE_UP);
}

TEST_F(SingleReliefTest, TheCountersSurviveARestartAndStartAgainOnTheNextDay) {
  relief().doGetSingleRelief();
  relief().doGetSingleRelief();
  // Without this wait the counters would exist only in the manager that restart throws away.
  advance(0.2);  // the delayed save
  EXPECT_FALSE(restart().checkSingleRelief()) << "a restart does not give today's reliefs back";

  // One minute into the next day, with no restart: the running manager itself has to notice the
  // change of date.
  setDeviceTime(fixture::kMidnight + VKTime::kSecondsPerDay + 60);
  EXPECT_TRUE(relief().checkSingleRelief());
  EXPECT_EQ(relief().getSingleReliefData()->getDidAwardTimes(), 0);
}

TEST_F(SingleReliefTest, AFirstStartOrADamagedFileGivesAFreshDayThatIsSaved) {
  EXPECT_TRUE(relief().checkSingleRelief());
  advance(0.2);
  EXPECT_TRUE(std::ifstream(reliefFile()).good()) << "the fresh state is written";

  relief().doGetSingleRelief();
  // The pending save is let through first; otherwise it could overwrite the damage made below.
  advance(0.2);
  std::ofstream(reliefFile(), std::ios::trunc) << "not a state file";
  // The backup goes as well, so that there is no good copy left to recover the count of 1 from.
  std::remove((reliefFile() + ".bak").c_str());
  EXPECT_EQ(restart().getSingleReliefData()->getDidAwardTimes(), 0);
  EXPECT_TRUE(relief().checkSingleRelief());
}

TEST_F(SingleReliefTest, TheDialogRecordShowsEveryAmountAsBeansAndTwoOfThemForTheOtherBoxes) {
  const auto record = relief().getSingleReliefData();
  const auto award = record->getAwardData();
  ASSERT_NE(award, nullptr);
  std::vector<long long> amounts;
  for (const auto& item : award->getItemDataArr()) {
    EXPECT_EQ(item->getId(), ItemId::kBean);
    amounts.push_back(item->getCount());
  }
  // The amounts keep their order, since the record's index is a position in this list.
  EXPECT_EQ(amounts, (std::vector<long long>{3000, 4000, 5000, 8000}));
  EXPECT_GE(record->getIndex(), 1);
  EXPECT_LE(record->getIndex(), 4);
  ASSERT_EQ(record->getShowRelief().size(), 2u);
  // The shown positions count from 1 too, so with four amounts they lie between 1 and 4.
  for (const auto& position : record->getShowRelief()) {
    EXPECT_GE(position.get<int>(), 1);
    EXPECT_LE(position.get<int>(), 4);
  }
}

TEST_F(SingleReliefTest, TheDialogRecordPointsAtTheStoredAmount) {
  relief().checkSingleRelief();
  advance(0.2);  // the fresh state is written
  // The manager is dropped before the file is edited, so that it cannot save its own state over
  // the edit.
  gMgr().clearManager(kReliefManagerPath);
  // Positions in 3000, 4000, 5000, 8000: 8000 is the fourth and 4000 the second, while 1234 is
  // absent and falls back to 1.
  for (const auto& [amount, index] : std::vector<std::pair<long long, long long>>{{8000, 4}, {4000, 2}, {1234, 1}}) {
    SCOPED_TRACE(amount);
    bool fresh = false;
    auto store = LocalStore::open(kReliefDataFileName, [] { return pf::Table::object(); }, fresh);
    // A fresh store would mean that the file was not read and the edit below went into an empty
    // table.
    ASSERT_FALSE(fresh);
    (*store.data)["beanReliefData"]["awardValue"] = amount;
    ASSERT_TRUE(store.state->save(*store.data));
    EXPECT_EQ(restart().getSingleReliefData()->getIndex(), index) << "an amount not in the table points at the first";
    // Clears the manager again before the next pass opens and changes the file.
    gMgr().clearManager(kReliefManagerPath);
  }
}

}  // namespace
}  // namespace mj
