#include "devtools/TestLoginLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/login/LoginManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

std::shared_ptr<TestLoginLayer> TestLoginLayer::create() { return TestLayerBase::make<TestLoginLayer>(); }

void TestLoginLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const char* titles[] = {"注册", "登录", "长连接", "断开连接", "重新连接"};
  for (int i = 0; i < 5; ++i) {
    auto button = getButton(titles[i], 32, 240, 60, pf::Color4B(0, 200, 0, 255));
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(screen.width / 2, screen.height / 2 + 200 - 100 * i);
    button->setClickedListener([i](VKButton&, bool) { runStep(i); });
    addChild(button, 2);
    buttons_.push_back(button);
  }
}

void TestLoginLayer::runStep(int index) {
  LoginManager& login = *gMgr().getLoginManager();
  const pf::Table& data = VKData();
  switch (index) {
    case 0:
      login.requestRegister();
      break;
    case 1:
      login.requestLogin(pf::TableReader::fieldOr<std::int64_t>(data, kUid, 0),
                         pf::TableReader::fieldOr(data, kPassword, ""), true);
      break;
    case 2:
      login.connectGateServer_(pf::TableReader::fieldOr(data, kIp, ""), pf::TableReader::fieldOr(data, kPort, 0));
      break;
    case 3:
      login.closeConnect();
      break;
    case 4:
      login.loginAgain(false);
      break;
    default:
      break;
  }
}

}  // namespace mj
