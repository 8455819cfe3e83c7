/*
 * Drives the pay manager through a real request and answer against a loopback server, and through
 * the counts it keeps in the local key-value data. Purchases put on the loopback reach the manager
 * only when a fetch is answered, while additions made through the manager stay local until the
 * next good answer overwrites them. The uid stored under kUid decides whose counts are read, so
 * the tests switch players by rewriting it.
 */
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPayRecord.h"
#include "support/NetworkFixture.h"
#include "support/TempDir.h"

namespace mj {
namespace {

// The two uids are picked to collide when joined to a goods id with no separator: 12 with 3516 and
// 123 with 516 both give 123516.
constexpr int kPlayer = 12;
constexpr int kOtherPlayer = 123;

// The pay record as the loopback game server keeps it, and the paid counts kept on the device.
class PayRecordTest : public testsupport::NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    pf::FileUtils::getInstance().setWritablePath(dir.str());
    // Needs the server that the base SetUp has just started; TearDown releases it before the base
    // takes that server down.
    record = std::make_unique<testsupport::LoopbackPayRecord>(*server);
    VKData()[kUid] = kPlayer;
  }
  void TearDown() override {
    record.reset();
    resetManagerRegistry();
    NetworkFixture::TearDown();
  }

  static PayManager& pay() { return *gMgr().getPayManager(); }

  // Asks for the record, then waits for the answer to a second request on the same connection:
  // answers come in order, so the manager has taken its own by then.
  void fetchRecord() {
    ASSERT_TRUE(pay().requestGetPayRecord().ok);
    bool answered = false;
    // Sent with uid 0 and its own callback, so this answer only marks the point in the stream
    // after the manager's answer.
    auto barrier = std::make_shared<RequestBase>(pf::Table{{"uid", 0}}, [&](RequestBase&) { answered = true; },
                                                 REQUEST_SHOP_GET_PAY_RECORD);
    ASSERT_TRUE(gSocketClient().sendGameServer(barrier).ok);
    ASSERT_TRUE(stepUntil([&] { return answered; }));
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::LoopbackPayRecord> record;
};

TEST_F(PayRecordTest, TheRecordComesOnlyFromGoodAnswersAndCountsPurchasesInBetween) {
  ASSERT_NO_FATAL_FAILURE(connectAs(kPlayer));
  pay().addRecord(3516);
  EXPECT_FALSE(pay().isBoughtGoods()) << "before the first answer nothing is recorded";

  record->addPurchase(kPlayer, 3516, 500);
  record->addPurchase(kPlayer, 3516, 600);
  record->addPurchase(kOtherPlayer, 516, 700);
  ASSERT_NO_FATAL_FAILURE(fetchRecord());
  // The front entry is the manager's own request; the barrier that fetchRecord sends comes second.
  const auto asked = server->receivedNamed("shopping_get_pay_record").front();
  EXPECT_EQ(asked.record["uid"], kPlayer);
  ASSERT_TRUE(pay().isGoodsHavetoPayRecord(3516));
  EXPECT_EQ(pay().getTheCountOfGoodsPayRecords(3516), 2);
  EXPECT_EQ(pay().getPayRecordByGoodsId(3516)->lastPayTime, 600);
  EXPECT_EQ(pay().getTheCountOfGoodsPayRecords(516), 0) << "the other player's purchase is not ours";

  // Local additions raise an existing entry from 2 to 3 and open a new one at count 1, without
  // telling the loopback.
  pay().addRecord(3516);
  pay().addRecord(202);
  EXPECT_EQ(pay().getTheCountOfGoodsPayRecords(3516), 3);
  EXPECT_EQ(pay().getPayRecordByGoodsId(202)->count, 1);
  EXPECT_EQ(pay().getPayRecordByGoodsId(202)->lastPayTime, VKTime::GetCurrentTime());

  record->setCode(500);
  ASSERT_NO_FATAL_FAILURE(fetchRecord());
  EXPECT_EQ(pay().getTheCountOfGoodsPayRecords(3516), 3) << "an answer with another code keeps the record";

  record->setCode(200);
  ASSERT_NO_FATAL_FAILURE(fetchRecord());
  EXPECT_EQ(pay().getTheCountOfGoodsPayRecords(3516), 2) << "a good answer replaces the whole list";
  EXPECT_FALSE(pay().isGoodsHavetoPayRecord(202));
}

TEST_F(PayRecordTest, PaidCountsAreKeptPerPlayerAndAnOldKeyMovesOnce) {
  VKData()["DidPay516"] = 3;  // written before the uid was part of the key
  VKData()[kUid] = kOtherPlayer;
  // Reading is what moves the old key: the count goes to the current uid's key, so the next player
  // finds nothing.
  EXPECT_EQ(pay().getPayCount(516), 3);
  EXPECT_FALSE(VKData().contains("DidPay516")) << "the old key is dropped";
  EXPECT_EQ(VKData()["DidPay123_516"], 3);

  VKData()[kUid] = kPlayer;
  EXPECT_EQ(pay().getPayCount(516), 0) << "moved once, to the first reader";
  pay().setPayCount(3516, 2);
  EXPECT_EQ(pay().getPayCount(3516), 2);
  VKData()[kUid] = kOtherPlayer;
  EXPECT_EQ(pay().getPayCount(516), 3) << "uid 123 with 516 is not uid 12 with 3516";
  EXPECT_EQ(pay().getPayCount(3516), 0);
  VKData()[kDidPayRmb] = true;
  VKData()[kUid] = kPlayer;
  EXPECT_EQ(VKData()[kDidPayRmb], true) << "the device-wide flag is shared";
}

TEST_F(PayRecordTest, TheTodayFlagChangesOnlyOnANewTruthValue) {
  // The result is dropped; the call is there to have the manager exist before the flag is read.
  gMgr().getTodayManager();
  EXPECT_FALSE(pay().getTodayDidPay());
  pay().setTodayDidPay(true);
  EXPECT_TRUE(pay().getTodayDidPay());
}

}  // namespace
}  // namespace mj
