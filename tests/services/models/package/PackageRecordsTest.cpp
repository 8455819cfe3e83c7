// The package records: defaults, image addresses resolved once, and the kinds' trigger rates.
#include <gtest/gtest.h>

#include "services/configs/PackageIdConfig.h"
#include "services/models/package/BeanPackageData.h"
#include "services/models/package/PackageData.h"
#include "services/models/package/SpecialPackageData.h"
#include "services/models/package/PackageFixture.h"
#include "services/network/BuildConfig.h"

namespace mj {
namespace {

using fixture::PackageFixture;

// Builds package records from small tables with create() and checks their defaults, the fields
// they write back and the image addresses they work out, all without a package manager. The rate
// case does use the manager: it meets the broke package's other conditions, so that the kind's
// trigger rate alone decides.
TEST(PackageRecordsTest, APackageWithoutTimesIsUnlimitedAndKeepsTheGoodsFields) {
  const auto package = PackageData::create({{"id", 404}, {"rmb", 12}, {"packageDesc", "充值礼包"}});
  EXPECT_EQ(package->getTimes(), -1);
  EXPECT_EQ(package->getId(), 404);
  EXPECT_EQ(package->getRmb(), 12);
  // The price is read from the table but not written back, and the name appears, empty, although
  // none was given.
  EXPECT_EQ(package->toTable(), (pf::Table{{"id", 404}, {"name", ""}, {"packageDesc", "充值礼包"}}));
  EXPECT_EQ(PackageData::create({{"times", 1}})->getTimes(), 1);
  const auto bean = BeanPackageData::create({{"gid", 411}, {"maxBuyCount", 2}, {"price", 2}});
  EXPECT_EQ(bean->getMaxBuyCount(), 2);
  EXPECT_EQ(bean->getBuyCount(), 0);
  EXPECT_EQ(SpecialPackageData::create({{"id", 404}, {"specialGoodsId", 405}})->getSpecialGoodsId(), 405);
}

TEST(PackageRecordsTest, ImageAddressesAreResolvedOnceFromTheName) {
  const std::string base = buildConfig().IconBaseUrl + "icon_img/";
  struct Case {
    const char* name;
    std::string url;
  } cases[] = {
      {"", ""},
      {"http://cdn.example/a.png", "http://cdn.example/a.png"},
      {"libao_name.png", base + "libao_name.png"},
  };
  // A full address is kept as it is, a bare file name is put behind the icon folder, and no name
  // gives no address.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto package = PackageData::create({{"nameImg", c.name}, {"infoImg", c.name}});
    // This first read fixes the address, so the name set afterwards has no effect on it.
    EXPECT_EQ(package->getNameImageUrl(), c.url);
    EXPECT_EQ(package->getInfoImageUrl(), c.url);
    package->setNameImg("other.png");
    EXPECT_EQ(package->getNameImageUrl(), c.url) << "kept after the first use";
    const auto special = SpecialPackageData::create({{"descImage", c.name}});
    EXPECT_EQ(special->getDescImageUrl(), c.url);
  }
}

class PackageRateTest : public PackageFixture {};

// The broke package's last condition is its kind's rate draw.
TEST_F(PackageRateTest, ARateOfZeroNeverPassesAndNoRateAlwaysDoes) {
  // Three quick-charges shown meet the count condition, which leaves the draw as the deciding
  // step.
  packages().setDidShowNormalBrokeChargeTimes(3);
  // Repeated because a single pass could also come from a lucky draw; the same holds for the
  // refusals at rate 0 below.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(packages().isNeedShowBrokePackage()) << "no rate in the shipped table";
  useTriggerRate(PackageIdConfig::kPoChan, 0);
  for (int i = 0; i < 20; ++i) ASSERT_FALSE(packages().isNeedShowBrokePackage());
  EXPECT_NE(logText().find("破产礼包：礼包出现机率不满足"), std::string::npos);
  // The rate is looked up at each check, so the new one applies without a restart.
  useTriggerRate(PackageIdConfig::kPoChan, 100);
  EXPECT_TRUE(packages().isNeedShowBrokePackage());
}

}  // namespace
}  // namespace mj
