#include "devtools/TestMiddleStLayer.h"

#include "services/utils/AppMiddleManager.h"

namespace mj {

std::shared_ptr<TestMiddleStLayer> TestMiddleStLayer::create() { return TestLayerBase::make<TestMiddleStLayer>(); }

void TestMiddleStLayer::buildContent() {
  // The bridge counts items by id and money in fen: the named test items go as item 0.
  struct Row {
    const char* label;
    const char* toastText;
    void (*call)(AppMiddleManager&);
  };
  static const Row rows[] = {
      {"显示某页面开始(test_st_scene)", "st_beginLogPageView", [](AppMiddleManager& b) { b.st_beginLogPageView("test_st_scene"); }},
      {"显示某页面结束(test_st_scene)", "st_endLogPageView", [](AppMiddleManager& b) { b.st_endLogPageView("test_st_scene"); }},
      {"统计事件(test_eventId)", "st_event", [](AppMiddleManager& b) { b.st_event("test_eventId"); }},
      {"统计事件(test_eventId, 测试_label)", "st_event label", [](AppMiddleManager& b) { b.st_event("test_eventId", "测试_label"); }},
      {"统计事件开始(test_eventId_time, 测试_label)", "st_beginEvent",
       [](AppMiddleManager& b) { b.st_beginEvent("test_eventId_time", "测试_label"); }},
      {"统计事件结束(test_eventId_time, 测试_label)", "st_endEvent",
       [](AppMiddleManager& b) { b.st_endEvent("test_eventId_time", "测试_label"); }},
      {"统计付费(0.02, 10086, 测试道具, 2, 0.01)", "st_pay", [](AppMiddleManager& b) { b.st_pay(2, 10086, 0, 2, 1); }},
      {"统计虚拟币购买(测试道具（虚拟币）, 2, 2)", "st_buy", [](AppMiddleManager& b) { b.st_buy(0, 2, 2); }},
      {"统计道具消耗(测试道具（消耗）, 2, 2)", "st_use", [](AppMiddleManager& b) { b.st_use(0, 2, 2); }},
      {"统计道具奖励(测试奖励道具, 2, 2, 10010)", "st_bonus", [](AppMiddleManager& b) { b.st_bonus(0, 2, 2, 10010); }},
      {"统计等级(1)", "st_setUserLevel", [](AppMiddleManager& b) { b.st_setUserLevel(1); }},
      {"统计玩家账号(123, 111)", "st_onProfileSignIn", [](AppMiddleManager& b) { b.st_onProfileSignIn("123", "111"); }},
  };
  for (const Row& row : rows) {
    addButton(row.label, [row] {
      row.call(gAppMiddleMgr());
      toast(row.toastText);
    });
  }
  layoutColumn(50);
}

}  // namespace mj
