/*
 * Registers the developer tools with the view registry, so that they can be created by name. Each
 * registration goes through one helper that also notes the name in a set local to the run. Tools
 * with a factory go in first; a last loop then walks the test menu's entries and gives each named
 * view still absent from the set a placeholder layer. The order matters, because that loop can
 * recognise only names added before it. Registering builds no view: it stores factories, and a
 * view is made when one of them is called.
 */
#include "ui/views/test/TestViews.h"

#include <functional>
#include <set>
#include <string>

#include "ui/uikit/ViewRegistry.h"
#include "ui/views/test/TestAiConfigLayer.h"
#include "ui/views/test/TestAiKLayer.h"
#include "ui/views/test/TestCalulateGuoBiaoPointLayer.h"
#include "ui/views/test/TestChangeChatFactor.h"
#include "ui/views/test/TestCalulateSiChuanPointLayer.h"
#include "ui/views/test/TestAlertLayer.h"
#include "ui/views/test/TestArenaAlertNode.h"
#include "ui/views/test/TestArenaAnimsLayer.h"
#include "ui/views/test/TestBezierLayer.h"
#include "ui/views/test/TestButtonLayer.h"
#include "ui/views/test/TestClearDataLayer.h"
#include "ui/views/test/TestRequestAchievementLayer.h"
#include "ui/views/test/TestRequestBagLayer.h"
#include "ui/views/test/TestRequestMarqueeLayer.h"
#include "ui/views/test/TestRequestMessageLayer.h"
#include "ui/views/test/TestRequestNoticeLayer.h"
#include "ui/views/test/TestRequestReliefLayer.h"
#include "ui/views/test/TestRequestSeatLayer.h"
#include "ui/views/test/TestRequestTaskLayer.h"
#include "ui/views/test/TestRequestTreasureLayer.h"
#include "ui/views/test/TestRequestUserLayer.h"
#include "ui/views/test/TestAddItemsLayer.h"
#include "ui/views/test/TestChangeIPLayer.h"
#include "ui/views/test/TestLoginLayer.h"
#include "ui/views/test/TestMiddleDeviceLayer.h"
#include "ui/views/test/TestMiddlePayLayer.h"
#include "ui/views/test/TestMiddleShareLayer.h"
#include "ui/views/test/TestMiddleStLayer.h"
#include "ui/views/test/TestMiddleWebViewLayer.h"
#include "ui/views/test/TestNetImageLayer.h"
#include "ui/views/test/TestPasteboardLayer.h"
#include "ui/views/test/TestProtocalLayer.h"
#include "ui/views/test/TestPushLayer.h"
#include "ui/views/test/TestServerChangeLayer.h"
#include "ui/views/test/TestSocketRequestTimeLayer.h"
#include "ui/views/test/TestConfigLayer.h"
#include "ui/views/test/TestDealCardClientDaZhongLayer.h"
#include "ui/views/test/TestDealCardClientErRenLayer.h"
#include "ui/views/test/TestDealCardClientGuiYangZhuoJiLayer.h"
#include "ui/views/test/TestDealCardClientSiChuanLayer.h"
#include "ui/views/test/TestDealCardServerDaZhongLayer.h"
#include "ui/views/test/TestDealCardServerErRenLayer.h"
#include "ui/views/test/TestDealCardServerSiChuanLayer.h"
#include "ui/views/test/TestDealRandomLayer.h"
#include "ui/views/test/TestDealCardVKDataValue.h"
#include "ui/views/test/TestTableToolViews.h"
#include "ui/views/test/TestEnterNode.h"
#include "ui/views/test/TestGameLayer.h"
#include "ui/views/test/TestGameRankmatchInfoLayer.h"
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
#include "ui/views/test/TestPlayerCardsNode.h"
#include "ui/views/test/TestPointHelper.h"
#include "ui/views/test/TestQuanzhong.h"
#include "ui/views/test/TestSeatStepLayer.h"
#include "ui/views/test/TestReliefEffect.h"
#include "ui/views/test/TestSettleLayer.h"
#include "ui/views/test/TestShenheLayer.h"
#include "ui/views/test/TestTodayValueLayerBase.h"
#include "ui/views/test/TestVersionUpdateAlertLayer.h"
#include "ui/views/test/TestViewConfig.h"
#include "ui/views/test/ToastTest.h"

namespace mj {

namespace {

// Inserting the name is what keeps the placeholder loop from covering this view, so a tool
// registered directly with ViewRegistry would be missed there. The factory is copied into the
// lambda, as it has to outlive this call, and the registry's arguments are dropped because the
// tools here take none.
void add(std::set<std::string>& names, const std::string& name, std::function<pf::NodePtr()> make) {
  names.insert(name);
  ViewRegistry::registerView(name, [make](const ViewRegistry::Args&) { return make(); });
}

// Taking the row function as a template argument turns each key set into a plain function of its
// own that fits add() without a capturing lambda. Rows() runs when the view is created, not when
// it is registered, so each opening gets a newly built row list.
template <std::vector<TestKeyRow> (*Rows)()>
pf::NodePtr keyEditor() {
  return TestVKDataValueLayerBase::create(Rows());
}
// Same scheme as keyEditor(), but over the base layer for today values; the two bases take the
// same row type.
template <std::vector<TestKeyRow> (*Rows)()>
pf::NodePtr dayEditor() {
  return TestTodayValueLayerBase::create(Rows());
}
// Lets an editor without rows of its own go through the same template as the others.
std::vector<TestKeyRow> noRows() { return {}; }

}  // namespace

void TestViews::registerViews() {
  // The flag lasts as long as the process, so the function can be called for each new root layer
  // and only the first call registers anything.
  static bool done = false;
  if (done) return;
  done = true;
  // Needed only during this run: it gathers the names taken so far for the check in the last loop.
  std::set<std::string> names;
  // TestRootLayer creates this view by the same string straight after registration, so the two
  // have to change together.
  add(names, "test.TestEnterNode", [] { return TestEnterNode::create(); });
  add(names, "test.TestMenuLayer", [] { return TestMenuLayer::create(); });
  // The string is only a lookup key and need not name a class: this one and the other editor
  // entries have just a template instance behind them.
  add(names, "test.TestUserVKDataValueLayer", keyEditor<&TestKeySets::user>);
  add(names, "test.TestAuthorizeVKDataValue", keyEditor<&TestKeySets::authorize>);
  add(names, "test.TestPackageVKDataValue", keyEditor<&TestKeySets::package>);
  // This view and the deal card values below have their own create() rather than an instance of
  // the key editor template.
  add(names, "test.TestLaunchDataValue", [] { return TestLaunchDataValue::create(); });
  add(names, "test.TestSeatVKDataValue", keyEditor<&TestKeySets::seat>);
  add(names, "test.TestDealCardVKDataValue", [] { return TestDealCardVKDataValue::create(); });
  add(names, "test.TestAiTodayValueLayer", dayEditor<&TestKeySets::aiToday>);
  add(names, "test.TestNormalTodayValueLayer", dayEditor<&TestKeySets::normalToday>);
  add(names, "test.TestPackageTodayValueLayer", dayEditor<&TestKeySets::packageToday>);
  // The seat and user editors share the empty row function, so both are the same instance under
  // two names. Giving one of them rows means pointing it at its own function.
  add(names, "test.TestSeatTodayValueLayer", dayEditor<&noRows>);
  add(names, "test.TestUserTodayValueLayer", dayEditor<&noRows>);
  add(names, "test.TestConfigLayer", [] { return TestConfigLayer::create(); });
  add(names, "test.TestClearDataLayer", [] { return TestClearDataLayer::create(); });
  add(names, "test.TestShenheLayer", [] { return TestShenheLayer::create(); });
  // These names and factories come as a ready-made table. Passing them through add() puts them in
  // the set as well, so menu entries for them do not get a placeholder.
  for (auto& [name, make] : TestTableToolViews::factories()) add(names, name, make);
  // Servers, login, clock, protocols and the native bridge.
  add(names, "test.TestChangeIPLayer", [] { return TestChangeIPLayer::create(); });
  // The compiler cannot check these strings. If one differs from the menu entry's view name, the
  // entry finds no match in the set and opens the placeholder, while the real tool stays
  // registered under a name the menu does not use.
  add(names, "test.TestLoginLayer", [] { return TestLoginLayer::create(); });
  add(names, "test.TestServerChangeLayer", [] { return TestServerChangeLayer::create(); });
  add(names, "test.TestSocketRequestTimeLayer", [] { return TestSocketRequestTimeLayer::create(); });
  // The HTTP and socket protocol tools are two views with separate factories, so each needs its
  // own name in the menu.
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
  // The request tools follow the same pattern one by one: the lambda delays create() until the
  // view is wanted and converts its result to the node pointer that add() expects.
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
  // The spelling "Calulate" is part of the key, so correcting it means changing each place that
  // asks for this view at the same time.
  add(names, "test.TestCalulateGuoBiaoPointLayer", [] { return TestCalulateGuoBiaoPointLayer::create(); });
  add(names, "test.TestCalulateSiChuanPointLayer", [] { return TestCalulateSiChuanPointLayer::create(); });
  add(names, "test.TestPointHelper", [] { return TestPointHelper::create(); });
  // Client and server dealing tools are separate views for each rule set. GuiYangZhuoJi is
  // registered here for the client only, so a menu entry for a server counterpart would get the
  // placeholder.
  add(names, "test.TestDealCardClientDaZhongLayer", [] { return TestDealCardClientDaZhongLayer::create(); });
  add(names, "test.TestDealCardClientErRenLayer", [] { return TestDealCardClientErRenLayer::create(); });
  add(names, "test.TestDealCardClientGuiYangZhuoJiLayer", [] { return TestDealCardClientGuiYangZhuoJiLayer::create(); });
  add(names, "test.TestDealCardClientSiChuanLayer", [] { return TestDealCardClientSiChuanLayer::create(); });
  add(names, "test.TestDealCardServerDaZhongLayer", [] { return TestDealCardServerDaZhongLayer::create(); });
  add(names, "test.TestDealCardServerErRenLayer", [] { return TestDealCardServerErRenLayer::create(); });
  add(names, "test.TestDealCardServerSiChuanLayer", [] { return TestDealCardServerSiChuanLayer::create(); });
  add(names, "test.TestDealRandomLayer", [] { return TestDealRandomLayer::create(); });
  add(names, "test.TestQuanzhong", [] { return TestQuanzhong::create(); });
  // Factories return a plain node pointer, so a tool need not be a layer to be registered.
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
  // The "test." prefix belongs to the key even where the class name breaks the usual pattern;
  // add() stores the name as given and puts nothing in front.
  add(names, "test.ToastTest", [] { return ToastTest::create(); });
  add(names, "test.TestButtonLayer", [] { return TestButtonLayer::create(); });
  add(names, "test.TestGYZJAnimsLayer", [] { return TestGYZJAnimsLayer::create(); });
  add(names, "test.TestGoldDropAnimateNode", [] { return TestGoldDropAnimateNode::create(); });
  add(names, "test.TestBezierLayer", [] { return TestBezierLayer::create(); });
  add(names, "test.TestPackageSettingLayer", [] { return TestPackageSettingLayer::create(); });
  add(names, "test.TestPayAlertLayer", [] { return TestPayAlertLayer::create(); });
  add(names, "test.TestNewPackageLayer", [] { return TestNewPackageLayer::create(); });
  add(names, "test.TestArenaAnimsLayer", [] { return TestArenaAnimsLayer::create(); });
  // New tools belong above the loop that follows. Added after it, a tool whose name is in the menu
  // would find the placeholder already registered under that name.
  add(names, "test.TestArenaAlertNode", [] { return TestArenaAlertNode::create(); });
  // Covers menu entries whose view has no factory above: such an entry opens a
  // TestPendingToolLayer given its title and view name. Once a real tool is added under that name,
  // the placeholder drops out by itself.
  for (const TestMenuEntry& entry : TestViewConfig::entries()) {
    // Entries with an empty view name have nothing to register. The set also holds names this loop
    // has added, so when two entries share a view, one placeholder is registered, with the first
    // entry's title.
    if (entry.viewName.empty() || names.count(entry.viewName)) continue;
    // Copied because the factory is stored and runs long after the loop, when a reference to the
    // entry might no longer be valid.
    const std::string title = entry.name, view = entry.viewName;
    add(names, view, [title, view] { return TestPendingToolLayer::create(title, view); });
  }
}

}  // namespace mj
