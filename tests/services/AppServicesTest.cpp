/*
 * Tests two services of the client: the online switch for single play and the opening of an
 * address on each platform. The fixture binds a recording opener for the desktop, and a recording
 * native layer stands in for the phones. Each test drives the service and then reads what the
 * recorders noted, so nothing is really opened.
 */
#include "services/AppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/configs/UmengConfig.h"
#include "services/utils/AppMiddleManager_android.h"
#include "services/utils/AppMiddleManager_ios.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "platform/native/RecordingNativeCall.h"
#include "platform/native/UrlOpener.h"

namespace mj {
namespace {

// The desktop's opener as a test sees it: it notes each address and opens nothing.
struct RecordingUrlOpener : pf::UrlOpener {
  std::vector<std::string> opened;
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

class AppServicesTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Bound after the base set-up and released before the base tear-down, so the recorder does not
    // stay bound after the test.
    pf::UrlOpener::bind(opener_);
  }
  void TearDown() override {
    pf::UrlOpener::bind(nullptr);
    ServicesFixture::TearDown();
  }

  // Shared ownership lets a test read the recorded addresses even after the opener has been
  // unbound.
  std::shared_ptr<RecordingUrlOpener> opener_ = std::make_shared<RecordingUrlOpener>();
  pf::RecordingNativeCall native_;
  AppServices services_;
};

// The desktop build's version code is 21001 and its channel 0.
TEST_F(AppServicesTest, SinglePlayFollowsTheOnlineSwitchForThisVersion) {
  EXPECT_TRUE(services_.getSingleOpen()) << "before the parameters are bound: the built-in default";
  OnlineParamManager params;
  bindOnlineParamManager(&params);
  params.initGameState();
  struct Case {
    const char* what;
    pf::Table params;
    bool open;
  };
  // The inner key is the channel. Its value is 0 for every version, -1 for off, or a comma list
  // that must contain 21001.
  const Case cases[] = {
      {"no parameter: the built-in default", pf::Table::object(), true},
      {"on for every version", {{kConfigSingleOpen, {{"0", "0"}}}}, true},
      {"switched off", {{kConfigSingleOpen, {{"0", "-1"}}}}, false},
      {"on for this version", {{kConfigSingleOpen, {{"0", "20900,21001"}}}}, true},
      {"on for other versions only", {{kConfigSingleOpen, {{"0", "20900"}}}}, false},
  };
  for (const Case& c : cases) {
    params.saveParams(1, c.params);
    // Read afresh after each save, so the service has to follow the current parameters and not an
    // earlier answer.
    EXPECT_EQ(services_.getSingleOpen(), c.open) << c.what;
  }
}

TEST_F(AppServicesTest, TheDesktopOpensAnAddressThroughThePlatformsOpener) {
  services_.openUrl("weixin://");
  EXPECT_EQ(opener_->opened, std::vector<std::string>{"weixin://"});
  EXPECT_TRUE(gAppMiddleMgr().device_openUrl("http://example.com/app"));

  pf::UrlOpener::bind(nullptr);
  EXPECT_FALSE(gAppMiddleMgr().device_openUrl("weixin://")) << "without an opener nothing opens";
  // One address came through the service and one through the manager; the call without an opener
  // added none.
  EXPECT_EQ(opener_->opened.size(), 2u);
}

TEST_F(AppServicesTest, ThePhonesOpenAnAddressThroughTheirNativeLayer) {
  struct Case {
    const char* platform;
    pf::Table args;
    std::string signature;
  };
  // Android passes positional arguments with a JNI signature, a string in and a boolean out; iOS
  // passes a named table and no signature.
  const Case cases[] = {
      {"android", pf::Table::array({"weixin://"}), "(Ljava/lang/String;)Z"},
      {"ios", {{"url", "weixin://"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
    // Calls of the previous platform are dropped, so the count of one below belongs to this case
    // alone.
    native_.clearCalls();
    bindAppMiddleMgr(c.platform, &native_);
    services_.openUrl("weixin://");
    const auto calls = native_.callsOf("device_openUrl");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, c.args);
    EXPECT_EQ(calls[0].signature, c.signature);
  }
  EXPECT_TRUE(opener_->opened.empty()) << "the phones leave the desktop's opener alone";
}

}  // namespace
}  // namespace mj
