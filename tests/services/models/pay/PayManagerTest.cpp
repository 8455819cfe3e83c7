/*
 * Checks the payment manager's rules without any server: which pay types are offered and usable,
 * which one is the default, how limits and waits hold a type back, and how error codes turn advice
 * against SMS. Inputs are the online values, the device's abilities, the device time and the
 * values stored in VKData. The tests set these, call the manager and compare both its answer and
 * what it wrote back to the store. Some checks change state as they answer, so the order of calls
 * within a test matters.
 */
#include "services/models/pay/PayManager.h"

#include <gtest/gtest.h>

#include "services/configs/PayTypeIdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/models/pay/PayFixture.h"

namespace mj {
namespace {

using fixture::PayFixture;

class PayManagerTest : public PayFixture {
 protected:
  // Both managers are created first, so the local data has been read before a test puts its own
  // values in VKData.
  void SetUp() override {
    PayFixture::SetUp();
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
  }
  // Reads the raw stored value, so a test can tell what the manager keeps from what its getters
  // make of it.
  static pf::Table stored(const char* key) { return pf::TableReader::field(VKData(), key); }
};

TEST_F(PayManagerTest, OtherPayTypesFollowTheOnlineListsFilteredByTheSupportedList) {
  // In "4,2,4,x,1" the second 4 is a repeat, x is no number and 1 is SMS, which leaves 4 and 2 in
  // that order. With shenHeOpen set, "4,16" is read instead of "2", and the supported list then
  // removes 16. The test types 32, 64 and 128 are offered although the supported list does not
  // name them.
  const struct {
    const char* what;
    std::map<std::string, pf::Table> online;
    bool testPay;
    std::vector<int> others;
  } cases[] = {
      {"shipped values offer nothing", {}, false, {}},
      {"repeat, word and SMS dropped, order of the offered list kept",
       {{"payTypeList", "4,2,4,x,1"}, {"payTypeListSupport", "2,4"}}, false, {4, 2}},
      {"an id without a record is dropped", {{"payTypeList", "8,2"}, {"payTypeListSupport", "8,2"}}, false, {2}},
      {"review mode reads only its own list",
       {{"shenHeOpen", true}, {"payTypeList", "2"}, {"payTypeListShenHe", "4,16"}, {"payTypeListSupport", "2,4"}},
       false, {4}},
      {"payment closed offers nothing", {{"payOpen", false}, {"payTypeList", "2"}, {"payTypeListSupport", "2"}}, false, {}},
      {"testPay puts the test types first", {{"payTypeList", "2"}, {"payTypeListSupport", "2"}}, true, {32, 64, 128, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setValue("testPay", c.testPay ? pf::Table(true) : pf::Table());
    setOnline(c.online);
    EXPECT_EQ(pay().getOtherPayTypeIdList(), c.others);
  }
}

// Closing payment online outweighs a device that can send SMS. Once the online values are emptied
// the same device may pay again, so the refusal came from payOpen alone.
TEST_F(PayManagerTest, ClosedPaymentLeavesNoSmsWhateverTheDeviceSays) {
  device->sms = true;
  setOnline({{"payOpen", false}});
  EXPECT_FALSE(pay().getIsSupportSmsPay());
  EXPECT_FALSE(pay().enablePayType(PayType::kSms));
  EXPECT_EQ(pay().getEnableSmsPayGoodsIdList(), std::vector<int>{0}) << "no SMS pay: the single entry 0";
  setOnline({});
  EXPECT_TRUE(pay().enablePayType(PayType::kSms));
}

TEST_F(PayManagerTest, DeviceAvailabilityByType) {
  // Types 0 and -2 are unusable even with everything switched on. SMS (1) follows the SMS flag and
  // type 4 the WeChat flag, each tried with the other flag set the opposite way, while 2 and 16
  // need neither.
  const struct {
    int payType;
    bool sms, wechat, usable;
  } cases[] = {{0, true, true, false},  {-2, true, true, false}, {1, false, true, false}, {1, true, false, true},
               {4, true, false, false}, {4, false, true, true},  {2, false, false, true}, {16, false, false, true}};
  for (const auto& c : cases) {
    device->sms = c.sms;
    device->wechat = c.wechat;
    // Restarted after the flags are set, so that payment begins with this case's device.
    restartPayment();
    EXPECT_EQ(pay().enablePayType(c.payType), c.usable) << c.payType << " sms " << c.sms << " wechat " << c.wechat;
  }
}

TEST_F(PayManagerTest, TheFurtherPayTypeIsNamedOnlyByTheOnlineValues) {
  ASSERT_EQ(pay().getPayTypeDataDict().size(), 7u);
  EXPECT_EQ(pay().getPayTypeDataWithId(2)->getName(), "支付宝");
  EXPECT_EQ(pay().getPayTypeDataWithId(2)->getDiscount(), 100);
  EXPECT_EQ(pay().getPayTypeDataWithId(8), nullptr) << "bank payment has no row";
  const auto other = pay().getPayTypeDataWithId(PayType::kOtherPay);
  EXPECT_EQ(other->getName(), "");
  EXPECT_EQ(other->getIcon(), "");
  setOnline({{"payOtherName", "华为支付"}, {"payOtherIcon", "hw.png"}});
  EXPECT_EQ(pay().getPayTypeName(PayType::kOtherPay), "华为支付");
  // The record is looked up again after the online values change, instead of relying on the one
  // fetched before.
  EXPECT_EQ(pay().getPayTypeDataWithId(PayType::kOtherPay)->getIcon(), "hw.png");
}

TEST_F(PayManagerTest, DefaultPayTypeFallsBackToTheOnlineValueThenSmsAndIsNoneWhileSmsIsAdvisedAgainst) {
  // The order of choice is the stored type, then the online value, then SMS. A score of 5 turns
  // only a resulting SMS into 0, meaning no default: stored 1 reads 0, stored 2 stays 2.
  const struct {
    const char* what;
    std::optional<int> storedType;
    const char* online;  // "payDefaultType"
    int score;
    int expected;
  } cases[] = {
      {"nothing stored or set: SMS", std::nullopt, nullptr, 0, 1},
      {"the online value", std::nullopt, "4", 0, 4},
      {"a word counts as SMS", std::nullopt, "wx", 0, 1},
      {"the stored type wins", 2, "4", 0, 2},
      {"a stored SMS at score 5 reads 0", 1, nullptr, 5, 0},
      {"only SMS is cleared by the score", 2, nullptr, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the type stored by an earlier case, which would otherwise win over the online value.
    resetVKData();
    if (c.storedType) VKData()[kDefaultPayType] = *c.storedType;
    VKData()[kSmsPayErrorScore] = c.score;
    setOnline(c.online ? std::map<std::string, pf::Table>{{"payDefaultType", c.online}} : std::map<std::string, pf::Table>{});
    EXPECT_EQ(pay().getDefaultPayType(), c.expected);
    if (c.storedType) {
      // The 0 given for an advised-against SMS is worked out on reading and is not written back.
      EXPECT_EQ(stored(kDefaultPayType), *c.storedType) << "the store keeps its value";
    }
  }
}

TEST_F(PayManagerTest, LimitedPaymentsReachTheDayCapsAndAreAllowedAgainTheNextDay) {
  // Four payments bring the count to 4 and the sum to 4000, still under both day caps. The fifth
  // makes 5 and 5000 and reaches both at once, yet adds the type to the list a single time.
  for (int i = 1; i <= 4; ++i) pay().payLimit(1000, PayType::kSms, "vk_successed_need_limit");
  EXPECT_FALSE(stored(kLimitPayTypes).is_array()) << "no cap reached after four";
  EXPECT_EQ(pay().getPayErrorScore(), 0);
  pay().payLimit(1000, PayType::kSms, "vk_successed_need_limit");
  EXPECT_EQ(stored(kLimitPayTypes), (pf::Table{1})) << "one entry per payment that reached a cap";
  EXPECT_EQ(pay().getPayErrorScore(), 4) << "both day caps scored 2 each";
  EXPECT_TRUE(pay().checkPayLimit(PayType::kSms));
  EXPECT_FALSE(pay().checkPayLimit(PayType::kAlipay)) << "another type is not limited";
  // One minute into the next day. The check that follows both allows the type and takes it off the
  // list, so it has to run before the list is read.
  setDeviceTime(fixture::kMidnight + VKTime::kSecondsPerDay + 60);
  EXPECT_FALSE(pay().checkPayLimit(PayType::kSms));
  EXPECT_EQ(stored(kLimitPayTypes), pf::Table::array()) << "allowed, it leaves the list";
}

TEST_F(PayManagerTest, ALimitedTypeWaitsTheIntervalAndEveryStartRenewsIt) {
  // A single payment reaches no cap, but it is enough to make SMS subject to the interval.
  pay().payLimit(100, PayType::kSms, "vk_successed_need_limit");
  // The first check lets the payment through and starts the wait that the later ones measure.
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), (std::pair<bool, std::int64_t>{false, 0}));
  setDeviceTime(fixture::kMidnight + 5);
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), (std::pair<bool, std::int64_t>{true, 16}));
  EXPECT_EQ(pay().getPayErrorScore(), 1) << "a refused wait scores the interval code";
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kAlipay), (std::pair<bool, std::int64_t>{false, 0}))
      << "a type not limited is not held";
  // Without the Alipay check at 5 s the wait would be over by now, as 16 s were left then. The
  // refusal here does not renew it, or SMS would still be held at 26 s.
  setDeviceTime(fixture::kMidnight + 21);
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), (std::pair<bool, std::int64_t>{true, 5}))
      << "the Alipay start renewed the wait to 25";
  setDeviceTime(fixture::kMidnight + 26);
  EXPECT_EQ(pay().checkIntervalForLimitPayType(PayType::kSms), (std::pair<bool, std::int64_t>{false, 0}));
}

TEST_F(PayManagerTest, TheThirtiethMonthlyPaymentBlocksTheTypeUntilACheckOnOrAfterTheEndDay) {
  // Type 2 stands one payment short of thirty. Type 4 is far from any cap and is there to show
  // that the later clearing covers other types too.
  VKData()[kDidBuyMonthLimitCountArr] = {{"2", 29}, {"4", 3}};
  VKData()[kDidBuyMonthLimitDegreesArr] = {{"2", 2900}, {"4", 300}};
  pay().payLimit(100, PayType::kAlipay, "vk_successed_need_limit");
  // 720 hours are 30 days, counted from the midnight at which the fixture's clock stands.
  const std::int64_t end = fixture::kMidnight + 720 * VKTime::kSecondsPerHour;
  EXPECT_EQ(pf::TableReader::fieldOr(stored(kMonthLinitOverTimeArr), "2", std::int64_t{0}), end);
  EXPECT_EQ(pay().getPayErrorScore(), 5) << "the month count scores 5";
  EXPECT_TRUE(pay().checkPayLimit(PayType::kAlipay));
  setDeviceTime(end - VKTime::kSecondsPerDay);
  EXPECT_TRUE(pay().checkPayLimit(PayType::kAlipay)) << "the day before the end day";
  setDeviceTime(end + 2 * VKTime::kSecondsPerDay);
  // This check clears the end time, the month sums and the limit list, so it must come before the
  // stored values are read.
  EXPECT_FALSE(pay().checkPayLimit(PayType::kAlipay)) << "two days past the end day, no check having run on it";
  EXPECT_EQ(stored(kMonthLinitOverTimeArr), pf::Table::object());
  EXPECT_EQ(stored(kDidBuyMonthLimitCountArr), pf::Table::object()) << "the sums of every type are cleared";
  EXPECT_EQ(stored(kDidBuyMonthLimitDegreesArr), pf::Table::object());
  EXPECT_EQ(stored(kLimitPayTypes), pf::Table::array());
}

TEST_F(PayManagerTest, ErrorCodesScoreByChannelAndCodeUpToTheTop) {
  // The score is a running total, looked up by channel and code joined with an underscore. A code
  // without a channel scores nothing, 43912 adds 3, and the next one brings the total to 5. There
  // it stays, even for wopay 1003, which scores by itself in the test below.
  const struct {
    std::optional<std::string> channel;
    const char* code;
    int score;
  } steps[] = {{std::nullopt, "1003", 0}, {"wopay", "43912", 3}, {"cmpay", "3", 5}, {"wopay", "1003", 5},
               {"unknown", "1", 5}};
  for (const auto& s : steps) {
    pay().didPayErrorCode(s.channel, s.code);
    EXPECT_EQ(pay().getPayErrorScore(), s.score) << s.channel.value_or("-") << " " << s.code;
  }
  EXPECT_EQ(pay().getPayErrorCodeMap().size(), 60u);
  EXPECT_EQ(pay().getPayErrorCodeScore("cmwpay_1956"), 5);
  EXPECT_EQ(pay().getPayErrorCodeScore("1003"), std::nullopt);
  EXPECT_TRUE(pay().getIsNotRecommendSmsPay());
  pay().clearPayErrorCodeScore();
  EXPECT_EQ(stored(kSmsPayErrorScore), 0);
  EXPECT_FALSE(pay().getIsNotRecommendSmsPay());
}

TEST_F(PayManagerTest, ASingleWopayCodeMakesSmsNotRecommendedAtOnce) {
  device->sms = true;
  // Goods 7 supports SMS and Alipay, so its recommended list shows the advice directly: SMS moves
  // from one list to the other while Alipay stays. The advice does not make SMS unusable.
  auto goods = std::make_shared<GoodsData>(7, 0);
  goods->setSupportPayTypeList({PayType::kSms, PayType::kAlipay});
  EXPECT_EQ(goods->getRecommendPayTypeList(), (std::vector<int>{1, 2}));
  pay().didPayErrorCode("wopay", "1003");
  EXPECT_EQ(goods->getNotRecommendPayTypeList(), std::vector<int>{1});
  EXPECT_EQ(goods->getRecommendPayTypeList(), std::vector<int>{2});
  EXPECT_TRUE(pay().enablePayType(PayType::kSms)) << "SMS stays payable";
}

}  // namespace
}  // namespace mj
