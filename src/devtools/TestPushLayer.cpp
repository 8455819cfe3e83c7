#include "devtools/TestPushLayer.h"

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

std::shared_ptr<TestPushLayer> TestPushLayer::create() { return TestLayerBase::make<TestPushLayer>(); }

std::string TestPushLayer::traceText() {
  const std::int64_t now = VKTime::GetCurrentTime();
  std::string text = "注册时间 " + dateString(gMgr().getLoginManager()->getRegisterTime().value_or(now)) + "\n当前时间 " +
                     dateString(now) + "\n";
  const pf::Table& data = VKData();
  for (const char* key : {"notification24", "notification45", "notification83", "notification189", "notification190"}) {
    const auto it = data.find(key);
    text += "\n" + (it != data.end() && it->is_string() ? it->get<std::string>() : std::string("nil"));
  }
  return text;
}

void TestPushLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  label_ = pf::Label::createWithSystemFont(traceText(), "", 24, pf::Size(screen.width - 80, 0));
  label_->setWidth(screen.width - 80);
  label_->setTextColor(pf::Color4B(255, 255, 255, 255));
  label_->setPosition(screen.width / 2, screen.height / 2);
  addChild(label_, 2);
}

}  // namespace mj
