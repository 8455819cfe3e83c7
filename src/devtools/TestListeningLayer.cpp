#include "devtools/TestListeningLayer.h"

#include "services/utils/MsgManager.h"

namespace mj {

TestListeningLayer::~TestListeningLayer() {
  if (auto* bus = getMsgManager()) bus->unregAllMsg(this);
}

void TestListeningLayer::onEnterTransitionDidFinish() {
  TestLayerBase::onEnterTransitionDidFinish();
  for (const auto& [name, handler] : handlers_) {
    Handler call = handler;
    regMsg(this, [call](const std::string&, const BusPayload& payload) { call(payload); }, name);
  }
}

void TestListeningLayer::onExitTransitionDidStart() {
  if (auto* bus = getMsgManager()) bus->unregAllMsg(this);
  TestLayerBase::onExitTransitionDidStart();
}

std::string TestListeningLayer::codeText(const pf::Table& data) {
  const auto code = data.is_object() ? data.find("code") : data.end();
  if (!data.is_object() || code == data.end() || code->is_null()) return "nil";
  if (code->is_number_integer()) return std::to_string(code->get<long long>());
  return code->is_string() ? code->get<std::string>() : code->dump();
}

void TestListeningLayer::listen(const std::string& name, Handler handler) {
  handlers_.emplace_back(name, std::move(handler));
}

void TestListeningLayer::listenWithCodeToast(const std::string& name, const std::string& label) {
  listen(name, [label](const BusPayload& payload) { toast(label + " Code=" + codeText(payload.data)); });
}

}  // namespace mj
