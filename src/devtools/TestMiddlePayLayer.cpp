#include "devtools/TestMiddlePayLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/pay/PayManager.h"
#include "services/utils/AppMiddleManager.h"

namespace mj {

std::shared_ptr<TestMiddlePayLayer> TestMiddlePayLayer::create() { return TestLayerBase::make<TestMiddlePayLayer>(); }

void TestMiddlePayLayer::buildContent() {
  struct Row {
    const char* label;
    int payType;
    const char* failure;
  };
  static const Row rows[] = {
      {"短信支付(1000000, 1, 1, 1, 测试商品)", 1, "不支持短信支付"},
      {"支付宝支付(1000000, 1, 1, 2, 测试商品)", 2, "不支持支付宝支付"},
      {"微信宝支付(1000000, 1, 1, 4, 测试商品)", 4, "不支持微信支付"},
      {"手机银行支付(1000000, 1, 1, 8, 测试商品)", 8, "不支持手机银行支付"},
      {"其他方式支付(1000000, 1, 1, 16, 测试商品)", 16, "不支持其他方式支付"},
  };
  for (const Row& row : rows) {
    addButton(row.label, [row] {
      const int orderRandNum = gMgr().getPayManager()->getOrderRandNum();
      const std::string order =
          gAppMiddleMgr().pay_pay(1000000, 1, 1, row.payType, "测试商品", "测试商品描述", orderRandNum, 0);
      // A payment that started shows nothing: its outcome reaches the pay manager as any order's.
      if (order.empty()) toast(row.failure);
    });
  }
  layoutColumn(90);
  listenForCallbackText("kPayCallBack", "支付回调:");
}

}  // namespace mj
