#include "services/AppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/utils/AppMiddleManager_android.h"
#include "services/utils/AppMiddleManager_ios.h"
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
    pf::UrlOpener::bind(opener_);
  }
  void TearDown() override {
    pf::UrlOpener::bind(nullptr);
    ServicesFixture::TearDown();
  }

  std::shared_ptr<RecordingUrlOpener> opener_ = std::make_shared<RecordingUrlOpener>();
  pf::RecordingNativeCall native_;
  AppServices services_;
};

TEST_F(AppServicesTest, TheDesktopOpensAnAddressThroughThePlatformsOpener) {
  services_.openUrl("weixin://");
  EXPECT_EQ(opener_->opened, std::vector<std::string>{"weixin://"});
  EXPECT_TRUE(gAppMiddleMgr().device_openUrl("http://example.com/app"));

  pf::UrlOpener::bind(nullptr);
  EXPECT_FALSE(gAppMiddleMgr().device_openUrl("weixin://")) << "without an opener nothing opens";
  EXPECT_EQ(opener_->opened.size(), 2u);
}

TEST_F(AppServicesTest, ThePhonesOpenAnAddressThroughTheirNativeLayer) {
  struct Case {
    const char* platform;
    pf::Table args;
    std::string signature;
  };
  const Case cases[] = {
      {"android", pf::Table::array({"weixin://"}), "(Ljava/lang/String;)Z"},
      {"ios", {{"url", "weixin://"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.platform);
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
