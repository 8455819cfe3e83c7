#include "devtools/TestRequestMessageLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/message/MessageManager.h"

namespace mj {

namespace {
// The contents are JSON texts with their keys in this order.
constexpr const char* kContentA =
    R"({"title":"消息标题例子","icon":"icon_new_1.png","message":"消息内容例子,奖励123金币","items":[{"id":101,"count":123}]})";
constexpr const char* kContentB = R"({"title":"test title all","message":"消息内容例子,没有奖励的消息"})";
constexpr const char* kContentC =
    R"({"title":"test title all","message":"消息内容例子,没有奖励的消息消息内容例子,没有奖励的消息消息内容例子,没有奖励的消息"})";
}  // namespace

std::shared_ptr<TestRequestMessageLayer> TestRequestMessageLayer::create() {
  return TestLayerBase::make<TestRequestMessageLayer>();
}

void TestRequestMessageLayer::buildContent() {
  auto messages = [] { return gMgr().getMessageManager(); };
  addButton("获取消息未读数", [messages] { messages()->requestMessageUnread(storedUid()); });
  addButton("获取系统消息", [messages] { messages()->requestSystemMessageList(storedUid()); });
  addButton("发布系统消息(自己)",
            [messages] { messages()->requestSendSystemMessage(pf::Table::array({storedUid()}), kContentA); });
  addButton("发布系统消息(全部)", [messages] { messages()->requestSendSystemMessage(pf::Table::array({-1}), kContentB); });
  addButton("发布长系统消息(全部)", [messages] { messages()->requestSendSystemMessage(pf::Table::array({-1}), kContentC); });
  addButton("领取消息奖励", [messages] { messages()->requestMessageAward(storedUid(), 27917); });
  layoutColumn(75);
  listenWithCodeToast("responseMessageUnread", "获取消息未读书");
  listenWithCodeToast("responseSystemMessageList", "获取系统消息列表");
  listenWithCodeToast("responseSendSystemMessage", "发布系统消息");
  listenWithCodeToast("responseMessageAward", "领取消息奖励");
}

}  // namespace mj
