/*
 * Checks how a settings table becomes the server hosts, ports, URLs and salt of a BuildConfig. The
 * first test reads the shipped settings through the global buildConfig(); the others load a table
 * built from one good sample. A load either succeeds as a whole or returns false and leaves the
 * earlier values standing, so the refusal tests load the good table first to have something to
 * lose. The last test adds applyLocalSettings(), which follows a load and exchanges values with
 * the local store behind netServices().
 */
#include <gtest/gtest.h>

#include "services/network/BuildConfig.h"
#include "services/network/NetServices.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "platform/files/FileUtils.h"
#include "platform/base/LogCapture.h"
#include "support/ResourcePaths.h"

namespace {

class BuildConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The state reset here is shared by the whole process, so it is cleared on both sides of a
    // test: before it against leftovers, after it so that nothing leaks into the next suite.
    pf::FileUtils::reset();
    mj::resetBuildConfig();
    mj::setNetServices(nullptr);
    mj::resetVKData();
    testsupport::useSourceResources();
  }
  void TearDown() override {
    mj::resetBuildConfig();
    mj::setNetServices(nullptr);
    mj::resetVKData();
    pf::FileUtils::reset();
  }

  // The good table. It names no ports, so a port seen after loading it is a default, such as 8001
  // for LoginHttpPort.
  pf::Table settings = {{"loginHttpIp1", "a.example"}, {"loginHttpIp2", "b.example"}, {"resourceHttpIp", "r.example"},
                        {"downloadBaseUrl", "d.example"}, {"testServerHost", "t.example"},
                        {"signSalt", "0123456789abcdef0123456789abcdef"}};
};

TEST_F(BuildConfigTest, TheShippedSettingsFileNamesNoServerButGivesThePortsAndTheSalt) {
  testsupport::LogCapture log;
  const mj::BuildConfig& config = mj::buildConfig();
  EXPECT_TRUE(log.lines.empty()) << "an unconfigured server is no error";
  EXPECT_FALSE(config.isConfigured());
  EXPECT_TRUE(config.LoginHttpIp.empty());
  EXPECT_EQ(config.LoginHttpPort, 8001);
  EXPECT_EQ(config.ResourceHttpPort, 8003);
  EXPECT_EQ(config.SignSalt.size(), 32u);
  EXPECT_TRUE(config.GameHttpIp.empty());
  EXPECT_EQ(config.HeadBaseUrl, "http://" + config.DownloadBaseUrl + "/qymj/res/");
  EXPECT_NE(config.PayBaseUrl.find(":8008/user/order?"), std::string::npos);
  EXPECT_EQ(config.AppStoreHosts.size(), 4u);
  EXPECT_TRUE(config.OnlineParamHost.empty()) << "no parameter server is asked unless one is set";
  EXPECT_EQ(config.OnlineParamPort, 8080);
}

TEST_F(BuildConfigTest, SettingsWithoutAUsableSaltOrHostAreRefused) {
  mj::BuildConfig config;
  ASSERT_TRUE(config.load(settings));
  // "0123" is too short for a salt; 32 times 'G' has the right length but no hex digit. The null
  // host is refused because the other hosts are set.
  for (auto [key, value] : {std::pair{"signSalt", pf::Table("0123")}, {"signSalt", pf::Table(std::string(32, 'G'))},
                            {"loginHttpIp2", pf::Table()}}) {
    pf::Table bad = settings;
    bad[key] = value;
    EXPECT_FALSE(config.load(bad)) << key;
    EXPECT_EQ(config.LoginHttpIp2, "b.example");  // nothing half-applied
  }
}

TEST_F(BuildConfigTest, NoHostsMeanNoServerWhileSomeHostsAreRefused) {
  mj::BuildConfig config;
  ASSERT_TRUE(config.load(settings));
  EXPECT_TRUE(config.isConfigured());
  // Blanking one role while the others keep their hosts is a mistake in the settings, not an
  // unconfigured build, and the loaded hosts must survive it.
  for (const char* key : {"loginHttpIp1", "resourceHttpIp"}) {
    pf::Table partial = settings;
    partial[key] = "";
    EXPECT_FALSE(config.load(partial)) << key;
    EXPECT_TRUE(config.isConfigured());
  }
  pf::Table none = settings;
  // A missing key and an empty text count alike as no host. The download host stays set, which
  // shows that it alone does not make the config configured.
  none.erase("loginHttpIp1");
  none["loginHttpIp2"] = "";
  none["resourceHttpIp"] = "";
  ASSERT_TRUE(config.load(none));
  EXPECT_FALSE(config.isConfigured());
  // The test-server switch gives every role a host again.
  ASSERT_TRUE(config.load(none, true));
  EXPECT_TRUE(config.isConfigured());
  EXPECT_EQ(config.LoginHttpIp, "t.example");
}

TEST_F(BuildConfigTest, FieldsOfTheWrongTypeOrOutOfRangeAreRefusedAndNamed) {
  mj::BuildConfig config;
  ASSERT_TRUE(config.load(settings));
  struct Case {
    const char* key;
    pf::Table value;
    const char* line;
  };
  // The first value is the largest unsigned 64-bit number: read as signed it would turn into -1,
  // so the message must print it unsigned. A port written as text is not converted, and an empty
  // list is not taken for an empty map.
  const std::vector<Case> cases = {
      {"loginHttpPort", 18446744073709551615ull,
       "column \"loginHttpPort\" must be from 1 to 65535, found 18446744073709551615"},
      {"resourceHttpPort", 0, "column \"resourceHttpPort\" must be from 1 to 65535, found 0"},
      {"payPort", "8008", "column \"payPort\" must be a whole number, found \"8008\""},
      {"loginHttpIp1", 5, "column \"loginHttpIp1\" must be a text, found 5"},
      {"appStoreHosts", pf::Table{{"203.0.113.10", 7}},
       "column \"appStoreHosts\" entry \"203.0.113.10\" must be a text, found 7"},
      {"appStoreHosts", pf::Table::array(), "column \"appStoreHosts\" must be a map, found a list of 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    pf::Table bad = settings;
    bad[c.key] = c.value;
    testsupport::LogCapture log;
    EXPECT_FALSE(config.load(bad));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], std::string("network/servers.json: ") + c.line);
    EXPECT_EQ(config.LoginHttpPort, 8001);  // nothing half-applied
  }
}

TEST_F(BuildConfigTest, TheTestServerSwitchPointsEveryRoleAtTheTestServer) {
  mj::BuildConfig config;
  ASSERT_TRUE(config.load(settings, true));
  for (const auto* host : {&config.LoginHttpIp, &config.LoginHttpIp1, &config.LoginHttpIp2, &config.ResourceHttpIp,
                           &config.DownloadBaseUrl}) {
    EXPECT_EQ(*host, "t.example");
  }
  EXPECT_EQ(config.HeadBaseUrl, "http://t.example/qymj/res/");
}

TEST_F(BuildConfigTest, StoredHostsReplaceTheBuiltInOnesAndTheLoginHostIsStoredBack) {
  mj::BuildConfig config;
  ASSERT_TRUE(config.load(settings));
  // Nothing is stored yet, so the loaded host wins and is written to the store.
  config.applyLocalSettings();
  EXPECT_EQ(mj::netServices().getLocalValue(mj::kLoginHttpIp), "a.example");

  mj::netServices().setLocalValue(mj::kLoginHttpIp, "b.example");
  mj::netServices().setLocalValue(mj::kResHttpPort, 9003);
  mj::netServices().setLocalValue(mj::kDownloadBaseUrl, "cdn.example");
  config.applyLocalSettings();
  EXPECT_EQ(config.LoginHttpIp, "b.example");
  EXPECT_EQ(config.ResourceHttpPort, 9003);
  // The head address was built during load() from d.example, so it has to be built again once the
  // stored download host replaces that one.
  EXPECT_EQ(config.HeadBaseUrl, "http://cdn.example/qymj/res/");
}

}  // namespace
