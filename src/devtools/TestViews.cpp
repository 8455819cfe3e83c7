#include "devtools/TestViews.h"

#include <functional>
#include <set>
#include <string>

#include "ui/uikit/ViewRegistry.h"
#include "devtools/TestAiConfigLayer.h"
#include "devtools/TestAiKLayer.h"
#include "devtools/TestCalulateGuoBiaoPointLayer.h"
#include "devtools/TestChangeChatFactor.h"
#include "devtools/TestCalulateSiChuanPointLayer.h"
#include "devtools/TestAlertLayer.h"
#include "devtools/TestArenaAlertNode.h"
#include "devtools/TestArenaAnimsLayer.h"
#include "devtools/TestBezierLayer.h"
#include "devtools/TestButtonLayer.h"
#include "devtools/TestClearDataLayer.h"
#include "devtools/TestRequestAchievementLayer.h"
#include "devtools/TestRequestBagLayer.h"
#include "devtools/TestRequestMarqueeLayer.h"
#include "devtools/TestRequestMessageLayer.h"
#include "devtools/TestRequestNoticeLayer.h"
#include "devtools/TestRequestReliefLayer.h"
#include "devtools/TestRequestSeatLayer.h"
#include "devtools/TestRequestTaskLayer.h"
#include "devtools/TestRequestTreasureLayer.h"
#include "devtools/TestRequestUserLayer.h"
#include "devtools/TestAddItemsLayer.h"
#include "devtools/TestChangeIPLayer.h"
#include "devtools/TestLoginLayer.h"
#include "devtools/TestMiddleDeviceLayer.h"
#include "devtools/TestMiddlePayLayer.h"
#include "devtools/TestMiddleShareLayer.h"
#include "devtools/TestMiddleStLayer.h"
#include "devtools/TestMiddleWebViewLayer.h"
#include "devtools/TestNetImageLayer.h"
#include "devtools/TestPasteboardLayer.h"
#include "devtools/TestProtocalLayer.h"
#include "devtools/TestPushLayer.h"
#include "devtools/TestServerChangeLayer.h"
#include "devtools/TestSocketRequestTimeLayer.h"
#include "devtools/TestConfigLayer.h"
#include "devtools/TestDealCardClientDaZhongLayer.h"
#include "devtools/TestDealCardClientErRenLayer.h"
#include "devtools/TestDealCardClientGuiYangZhuoJiLayer.h"
#include "devtools/TestDealCardClientSiChuanLayer.h"
#include "devtools/TestDealCardServerDaZhongLayer.h"
#include "devtools/TestDealCardServerErRenLayer.h"
#include "devtools/TestDealCardServerSiChuanLayer.h"
#include "devtools/TestDealRandomLayer.h"
#include "devtools/TestDealCardVKDataValue.h"
#include "devtools/TestTableToolViews.h"
#include "devtools/TestEnterNode.h"
#include "devtools/TestGameLayer.h"
#include "devtools/TestGameRankmatchInfoLayer.h"
#include "devtools/TestGYZJAnimsLayer.h"
#include "devtools/TestGoldDropAnimateNode.h"
#include "devtools/TestItemTimeOver.h"
#include "devtools/TestKeySets.h"
#include "devtools/TestLaunchDataValue.h"
#include "devtools/TestMenuLayer.h"
#include "devtools/TestPackageSettingLayer.h"
#include "devtools/TestPayAlertLayer.h"
#include "devtools/TestNewPackageLayer.h"
#include "devtools/TestNewSettleLayer.h"
#include "devtools/TestPendingToolLayer.h"
#include "devtools/TestPlayerCardsNode.h"
#include "devtools/TestPointHelper.h"
#include "devtools/TestQuanzhong.h"
#include "devtools/TestSeatStepLayer.h"
#include "devtools/TestReliefEffect.h"
#include "devtools/TestSettleLayer.h"
#include "devtools/TestShenheLayer.h"
#include "devtools/TestTodayValueLayerBase.h"
#include "devtools/TestVersionUpdateAlertLayer.h"
#include "devtools/TestViewConfig.h"
#include "devtools/ToastTest.h"

namespace mj {

namespace {

void add(std::set<std::string>& names, const std::string& name, std::function<pf::NodePtr()> make) {
  names.insert(name);
  ViewRegistry::registerView(name, [make](const ViewRegistry::Args&) { return make(); });
}

template <std::vector<TestKeyRow> (*Rows)()>
pf::NodePtr keyEditor() {
  return TestVKDataValueLayerBase::create(Rows());
}
template <std::vector<TestKeyRow> (*Rows)()>
pf::NodePtr dayEditor() {
  return TestTodayValueLayerBase::create(Rows());
}
std::vector<TestKeyRow> noRows() { return {}; }

}  // namespace

void TestViews::registerViews() {
  static bool done = false;
  if (done) return;
  done = true;
  std::set<std::string> names;
  add(names, "test.TestEnterNode", [] { return TestEnterNode::create(); });
  add(names, "test.TestMenuLayer", [] { return TestMenuLayer::create(); });
  add(names, "test.TestUserVKDataValueLayer", keyEditor<&TestKeySets::user>);
  add(names, "test.TestAuthorizeVKDataValue", keyEditor<&TestKeySets::authorize>);
  add(names, "test.TestPackageVKDataValue", keyEditor<&TestKeySets::package>);
  add(names, "test.TestLaunchDataValue", [] { return TestLaunchDataValue::create(); });
  add(names, "test.TestSeatVKDataValue", keyEditor<&TestKeySets::seat>);
  add(names, "test.TestDealCardVKDataValue", [] { return TestDealCardVKDataValue::create(); });
  add(names, "test.TestAiTodayValueLayer", dayEditor<&TestKeySets::aiToday>);
  add(names, "test.TestNormalTodayValueLayer", dayEditor<&TestKeySets::normalToday>);
  add(names, "test.TestPackageTodayValueLayer", dayEditor<&TestKeySets::packageToday>);
  add(names, "test.TestSeatTodayValueLayer", dayEditor<&noRows>);
  add(names, "test.TestUserTodayValueLayer", dayEditor<&noRows>);
  add(names, "test.TestConfigLayer", [] { return TestConfigLayer::create(); });
  add(names, "test.TestClearDataLayer", [] { return TestClearDataLayer::create(); });
  add(names, "test.TestShenheLayer", [] { return TestShenheLayer::create(); });
  for (auto& [name, make] : TestTableToolViews::factories()) add(names, name, make);
  // Servers, login, clock, protocols and the native bridge.
  add(names, "test.TestChangeIPLayer", [] { return TestChangeIPLayer::create(); });
  add(names, "test.TestLoginLayer", [] { return TestLoginLayer::create(); });
  add(names, "test.TestServerChangeLayer", [] { return TestServerChangeLayer::create(); });
  add(names, "test.TestSocketRequestTimeLayer", [] { return TestSocketRequestTimeLayer::create(); });
  add(names, "test.TestProtocalHttpLayer", [] { return TestProtocalHttpLayer::create(); });
  add(names, "test.TestProtocalSocketLayer", [] { return TestProtocalSocketLayer::create(); });
  add(names, "test.TestMiddleDeviceLayer", [] { return TestMiddleDeviceLayer::create(); });
  add(names, "test.TestMiddlePayLayer", [] { return TestMiddlePayLayer::create(); });
  add(names, "test.TestMiddleShareLayer", [] { return TestMiddleShareLayer::create(); });
  add(names, "test.TestMiddleStLayer", [] { return TestMiddleStLayer::create(); });
  add(names, "test.TestMiddleWebViewLayer", [] { return TestMiddleWebViewLayer::create(); });
  add(names, "test.TestPasteboardLayer", [] { return TestPasteboardLayer::create(); });
  add(names, "test.TestNetImageLayer", [] { return TestNetImageLayer::create(); });
  add(names, "test.TestPushLayer", [] { return TestPushLayer::create(); });
  add(names, "test.TestRequestAchievementLayer", [] { return TestRequestAchievementLayer::create(); });
  add(names, "test.TestRequestBagLayer", [] { return TestRequestBagLayer::create(); });
  add(names, "test.TestRequestMarqueeLayer", [] { return TestRequestMarqueeLayer::create(); });
  add(names, "test.TestRequestMessageLayer", [] { return TestRequestMessageLayer::create(); });
  add(names, "test.TestRequestNoticeLayer", [] { return TestRequestNoticeLayer::create(); });
  add(names, "test.TestRequestReliefLayer", [] { return TestRequestReliefLayer::create(); });
  add(names, "test.TestRequestSeatLayer", [] { return TestRequestSeatLayer::create(); });
  add(names, "test.TestRequestTaskLayer", [] { return TestRequestTaskLayer::create(); });
  add(names, "test.TestRequestTreasureLayer", [] { return TestRequestTreasureLayer::create(); });
  add(names, "test.TestRequestUserLayer", [] { return TestRequestUserLayer::create(); });
  add(names, "test.TestAddItemsLayer", [] { return TestAddItemsLayer::create(); });
  add(names, "test.TestCalulateGuoBiaoPointLayer", [] { return TestCalulateGuoBiaoPointLayer::create(); });
  add(names, "test.TestCalulateSiChuanPointLayer", [] { return TestCalulateSiChuanPointLayer::create(); });
  add(names, "test.TestPointHelper", [] { return TestPointHelper::create(); });
  add(names, "test.TestDealCardClientDaZhongLayer", [] { return TestDealCardClientDaZhongLayer::create(); });
  add(names, "test.TestDealCardClientErRenLayer", [] { return TestDealCardClientErRenLayer::create(); });
  add(names, "test.TestDealCardClientGuiYangZhuoJiLayer", [] { return TestDealCardClientGuiYangZhuoJiLayer::create(); });
  add(names, "test.TestDealCardClientSiChuanLayer", [] { return TestDealCardClientSiChuanLayer::create(); });
  add(names, "test.TestDealCardServerDaZhongLayer", [] { return TestDealCardServerDaZhongLayer::create(); });
  add(names, "test.TestDealCardServerErRenLayer", [] { return TestDealCardServerErRenLayer::create(); });
  add(names, "test.TestDealCardServerSiChuanLayer", [] { return TestDealCardServerSiChuanLayer::create(); });
  add(names, "test.TestDealRandomLayer", [] { return TestDealRandomLayer::create(); });
  add(names, "test.TestQuanzhong", [] { return TestQuanzhong::create(); });
  add(names, "test.TestPlayerCardsNode", [] { return TestPlayerCardsNode::create(); });
  add(names, "test.TestGameLayer", [] { return TestGameLayer::create(); });
  add(names, "test.TestSeatStepLayer", [] { return TestSeatStepLayer::create(); });
  add(names, "test.TestGameRankmatchInfoLayer", [] { return TestGameRankmatchInfoLayer::create(); });
  add(names, "test.TestAiConfigLayer", [] { return TestAiConfigLayer::create(); });
  add(names, "test.TestAiKLayer", [] { return TestAiKLayer::create(); });
  add(names, "test.TestChangeChatFactor", [] { return TestChangeChatFactor::create(); });
  add(names, "test.TestNewSettleLayer", [] { return TestNewSettleLayer::create(); });
  add(names, "test.TestSettleLayer", [] { return TestSettleLayer::create(); });
  add(names, "test.TestAlertLayer", [] { return TestAlertLayer::create(); });
  add(names, "test.TestItemTimeOver", [] { return TestItemTimeOver::create(); });
  add(names, "test.TestReliefEffect", [] { return TestReliefEffect::create(); });
  add(names, "test.TestVersionUpdateAlertLayer", [] { return TestVersionUpdateAlertLayer::create(); });
  add(names, "test.ToastTest", [] { return ToastTest::create(); });
  add(names, "test.TestButtonLayer", [] { return TestButtonLayer::create(); });
  add(names, "test.TestGYZJAnimsLayer", [] { return TestGYZJAnimsLayer::create(); });
  add(names, "test.TestGoldDropAnimateNode", [] { return TestGoldDropAnimateNode::create(); });
  add(names, "test.TestBezierLayer", [] { return TestBezierLayer::create(); });
  add(names, "test.TestPackageSettingLayer", [] { return TestPackageSettingLayer::create(); });
  add(names, "test.TestPayAlertLayer", [] { return TestPayAlertLayer::create(); });
  add(names, "test.TestNewPackageLayer", [] { return TestNewPackageLayer::create(); });
  add(names, "test.TestArenaAnimsLayer", [] { return TestArenaAnimsLayer::create(); });
  add(names, "test.TestArenaAlertNode", [] { return TestArenaAlertNode::create(); });
  for (const TestMenuEntry& entry : TestViewConfig::entries()) {
    if (entry.viewName.empty() || names.count(entry.viewName)) continue;
    const std::string title = entry.name, view = entry.viewName;
    add(names, view, [title, view] { return TestPendingToolLayer::create(title, view); });
  }
}

}  // namespace mj
