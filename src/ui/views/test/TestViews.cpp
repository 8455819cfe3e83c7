#include "ui/views/test/TestViews.h"

#include <functional>
#include <set>
#include <string>

#include "ui/uikit/ViewRegistry.h"
#include "ui/views/test/TestAlertLayer.h"
#include "ui/views/test/TestArenaAlertNode.h"
#include "ui/views/test/TestArenaAnimsLayer.h"
#include "ui/views/test/TestBezierLayer.h"
#include "ui/views/test/TestButtonLayer.h"
#include "ui/views/test/TestClearDataLayer.h"
#include "ui/views/test/TestConfigLayer.h"
#include "ui/views/test/TestDealCardVKDataValue.h"
#include "ui/views/test/TestEnterNode.h"
#include "ui/views/test/TestGYZJAnimsLayer.h"
#include "ui/views/test/TestGoldDropAnimateNode.h"
#include "ui/views/test/TestItemTimeOver.h"
#include "ui/views/test/TestKeySets.h"
#include "ui/views/test/TestLaunchDataValue.h"
#include "ui/views/test/TestMenuLayer.h"
#include "ui/views/test/TestPackageSettingLayer.h"
#include "ui/views/test/TestPayAlertLayer.h"
#include "ui/views/test/TestNewPackageLayer.h"
#include "ui/views/test/TestNewSettleLayer.h"
#include "ui/views/test/TestPendingToolLayer.h"
#include "ui/views/test/TestReliefEffect.h"
#include "ui/views/test/TestSettleLayer.h"
#include "ui/views/test/TestShenheLayer.h"
#include "ui/views/test/TestTodayValueLayerBase.h"
#include "ui/views/test/TestVersionUpdateAlertLayer.h"
#include "ui/views/test/TestViewConfig.h"
#include "ui/views/test/ToastTest.h"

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
