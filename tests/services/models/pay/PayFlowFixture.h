#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/TableEngineHost.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayFixture.h"
#include "services/network/BuildConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "platform/net/HttpService.h"
#include "support/hall/LoopbackGameServer.h"
#include "support/hall/LoopbackPayServer.h"
#include "support/hall/LoopbackShopOrders.h"

namespace mj::fixture {

// A phone whose native pay layer starts every payment: it keeps each pay_pay call and answers
// the next order id ("NATIVE" and a running number), or nothing while it cannot pay.
struct PayingDevice : PayDevice {
  struct Call {
    std::int64_t uid;
    int goodsId, price, payType;
    std::string name, desc;
    int randNum, give;
  };
  std::vector<Call> calls;
  std::vector<std::string> wechat;
  bool canPay = true;
  int made = 0;

  std::string pay_pay(std::int64_t uid, int goodsId, int price, int payType, const std::string& name,
                      const std::string& desc, int randNum, int give) override {
    calls.push_back({uid, goodsId, price, payType, name, desc, randNum, give});
    if (!canPay) return "";
    char id[32];
    std::snprintf(id, sizeof id, "NATIVE%08d", ++made);
    return id;
  }
  void pay_setWechat(const std::string& text) override { wechat.push_back(text); }
};

// What a paid order hands to the luck line and the beans, in order.
struct PaidEffects : TableEngineHost {
  std::vector<std::string> steps;
  std::function<void()> onCharge;
  void didCharge(std::optional<int> goodsId, std::optional<double> amount) override {
    if (onCharge) onCharge();
    steps.push_back("charge " + std::to_string(goodsId.value_or(0)) + " " + std::to_string(amount.value_or(-1)));
  }
  void addBean(long long amount, int) override { steps.push_back("beans " + std::to_string(amount)); }
};

// A registered player with a gold goods (6 yuan) and a bean goods (2 yuan), the native pay layer
// above, the pay server and the game server on loopback, the socket logged in as the player.
class PayFlowFixture : public PayFixture {
 protected:
  static constexpr std::int64_t kPlayer = 4242;
  static constexpr int kGoldGoods = 3001;
  static constexpr int kBeanGoods = 3002;
  static constexpr int kAlipay = 2;

  void SetUp() override {
    PayFixture::SetUp();
    auto bridge = std::make_unique<PayingDevice>();
    phone = bridge.get();
    device = phone;
    setAppMiddleMgr(std::move(bridge));
    // The local data is read by these first; the player is set afterwards.
    gMgr().getUserDefaultManager();
    gMgr().getTodayManager();
    VKData()[kUid] = kPlayer;
    useGoodsRows(pf::Table::array({yuanRow(kGoldGoods, 6, ItemId::kGold, 60000), yuanRow(kBeanGoods, 2, ItemId::kBean, 20)}));
    effects = std::make_shared<PaidEffects>();
    TableEngineHost::bind(effects);
    payServer = std::make_unique<testsupport::LoopbackPayServer>();
    gameServer = std::make_unique<testsupport::LoopbackGameServer>();
    shop = std::make_unique<testsupport::LoopbackShopOrders>(*gameServer);
    buildConfig().PayBaseUrl = payServer->baseUrl();
    gMgr().initPublishListener();  // the push listeners start as at start-up
    regMsg(this, [this](const std::string&, const BusPayload& p) { announced.push_back(p.data.value("data", pf::Table())); },
           "kDidUpdateOrderResult");
    regMsg(this, [this](const std::string&, const BusPayload&) { ++pushesArrived; }, ON_SHOP_ORDER);
  }

  void TearDown() override {
    SocketClient::reset();
    pf::HttpService::reset();
    shop.reset();
    gameServer.reset();
    payServer.reset();
    TableEngineHost::bind(nullptr);
    PayFixture::TearDown();
  }

  // Gives the loopback traffic a moment, then moves the virtual clock by dt.
  void step(float dt) {
    for (int i = 0; i < 2; ++i) {
      payServer->poll(1);
      gameServer->poll(0);
      scheduler().update(0);
    }
    scheduler().update(dt);
  }
  bool stepUntil(const std::function<bool()>& done, float dt = 0, int maxSteps = 3000) {
    for (int i = 0; i < maxSteps; ++i) {
      if (done()) return true;
      step(dt);
    }
    return done();
  }
  // Every HTTP exchange in flight has completed, but those the pay server holds; the clock stands
  // still meanwhile.
  void settleHttp() {
    ASSERT_TRUE(stepUntil([this] { return pf::HttpService::getInstance().activeCount() <= payServer->heldCount(); }));
  }
  // Runs the virtual clock to `time`, completing each query as it leaves.
  void runTo(double time) {
    while (scheduler().getTime() + 1e-9 < time) {
      step(static_cast<float>(std::min(0.25, time - scheduler().getTime())));
      settleHttp();
    }
  }

  void login() {
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", gameServer->tcpPort(), [&] { connected = true; }));
    ASSERT_TRUE(stepUntil([&] { return connected && gameServer->clientConnected(); }, 0.01f));
    bool answered = false;
    auto auth = std::make_shared<RequestBase>(pf::Table{{"uid", kPlayer}, {"token", "t"}},
                                              [&](RequestBase&) { answered = true; }, REQUEST_CONNECT_ENTRY);
    ASSERT_TRUE(gSocketClient().sendGameServer(auth).ok);
    ASSERT_TRUE(stepUntil([&] { return answered; }, 0.01f));
  }
  // Lets the next order push arrive (the socket reads on its own tick) and be handled, 0.2 s after
  // its arrival.
  void takePush() {
    const int before = pushesArrived;
    ASSERT_TRUE(stepUntil([&] { return pushesArrived > before; }, 0.01f, 500));
    for (int i = 0; i < 25; ++i) step(0.01f);
  }

  OrderDataPtr start(int goodsId, int payType = kAlipay) {
    const PayManager::PayStart started = pay().payGoods(goods().getGoodsWithId(goodsId), payType, "store");
    EXPECT_TRUE(started.started) << started.message << (started.order ? started.order->getErrorMsg() : "");
    return started.order;
  }
  // The native layer's result text for a started order.
  static std::string resultText(int code, const OrderData& order, std::int64_t uid = kPlayer, const std::string& error = "") {
    return std::to_string(code) + "|msg|" + std::to_string(uid) + "|" + std::to_string(order.getGoodsData()->getId()) +
           "|600|2|" + order.getOrderId() + "|||" + error;
  }
  // Hands the native result over as the bridge does and lets its 0.1 s pass.
  void nativeResult(const std::string& text) {
    Pay_callBack(text);
    step(0.11f);
  }
  std::vector<int> announcedStatuses() const {
    std::vector<int> statuses;
    for (const auto& data : announced) statuses.push_back(data.value("status", -1));
    return statuses;
  }
  int countOf(int status) const {
    int n = 0;
    for (int s : announcedStatuses()) n += s == status;
    return n;
  }

  PayingDevice* phone = nullptr;
  std::shared_ptr<PaidEffects> effects;
  std::unique_ptr<testsupport::LoopbackPayServer> payServer;
  std::unique_ptr<testsupport::LoopbackGameServer> gameServer;
  std::unique_ptr<testsupport::LoopbackShopOrders> shop;
  std::vector<pf::Table> announced;
  int pushesArrived = 0;
};

}  // namespace mj::fixture
