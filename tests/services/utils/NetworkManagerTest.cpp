#include "services/utils/NetworkManager.h"

#include <gtest/gtest.h>

#include "services/configs/EventConfig.h"
#include "services/utils/AppMiddleManager_android.h"
#include "platform/native/RecordingNativeCall.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

class NetworkManagerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    native_.answer("app_getNetworkType", kNetworkStatusReachableViaWiFi);
    setAppMiddleMgr(std::make_unique<AppMiddleManager_android>(&native_));
  }
  void TearDown() override {
    NetworkManager::reset();
    setAppMiddleMgr(nullptr);
    ServicesFixture::TearDown();
  }
  pf::RecordingNativeCall native_;
};

TEST_F(NetworkManagerTest, EachChangeIsAnnouncedOnceAtTheNextPoll) {
  auto& heard = listen(EVENT_NETWORK_STATUS_CHANGE);
  NetworkManager& network = NetworkManager::getInstance();
  EXPECT_EQ(network.getNetStatus(), kNetworkStatusReachableViaWiFi);
  network.startLinstener();
  advance(2.0);
  EXPECT_TRUE(heard.empty()) << "an unchanged type is not announced";

  native_.answer("app_getNetworkType", kNetworkStatusNotReachable);
  advance(1.9);
  EXPECT_TRUE(heard.empty());
  advance(0.2);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].data, (pf::Table{{"status", kNetworkStatusNotReachable}}));
  advance(10.0, 0.1);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(network.getNetStatus(), kNetworkStatusNotReachable);

  native_.answer("app_getNetworkType", kNetworkStatusReachableViaWWAN);
  advance(2.0);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].data["status"], kNetworkStatusReachableViaWWAN);
}

TEST_F(NetworkManagerTest, StartingTwiceRunsOneTimerAndStopEndsIt) {
  NetworkManager& network = NetworkManager::getInstance();
  network.getNetStatus();
  const std::size_t before = scheduler().getTimerCount();
  network.startLinstener();
  network.startLinstener();
  EXPECT_EQ(scheduler().getTimerCount(), before + 1);
  native_.clearCalls();
  advance(4.0);
  EXPECT_EQ(native_.callsOf("app_getNetworkType").size(), 2u);

  network.stopLinstener();
  EXPECT_FALSE(network.isListening());
  native_.clearCalls();
  advance(4.0);
  EXPECT_TRUE(native_.callsOf("app_getNetworkType").empty());
}

TEST_F(NetworkManagerTest, TheFirstAskStoresTheTypeSoTheFirstTickReportsNothing) {
  auto& heard = listen(EVENT_NETWORK_STATUS_CHANGE);
  native_.answer("app_getNetworkType", kNetworkStatusReachableViaWWAN);
  NetworkManager& network = NetworkManager::getInstance();
  EXPECT_EQ(network.getNetStatus(), kNetworkStatusReachableViaWWAN);
  network.tick();
  EXPECT_TRUE(heard.empty());
}

TEST_F(NetworkManagerTest, TheDesktopBridgeAlwaysReportsWifi) {
  NetworkManager::reset();
  setAppMiddleMgr(nullptr);
  auto& heard = listen(EVENT_NETWORK_STATUS_CHANGE);
  NetworkManager& network = NetworkManager::getInstance();
  network.startLinstener();
  advance(10.0, 0.1);
  EXPECT_EQ(network.getNetStatus(), kNetworkStatusReachableViaWiFi);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace mj
