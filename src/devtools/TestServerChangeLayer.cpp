/*
 * Shows two date rows whose buttons send one reset request each to the game server. The request's
 * answer comes back to answered, which changes local state only on code 200: the client clock, the
 * stored registration time or the shown text, depending on the kind of reset. The package
 * conditions are asked again last, once those values are in place.
 */
#include "devtools/TestServerChangeLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/models/package/PackageManager.h"
#include "services/network/RequestBase.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"

namespace mj {

namespace {
constexpr float kInputWidth = 250;
const pf::Color4B kYellow(255, 200, 0, 255);
}  // namespace

std::shared_ptr<TestServerChangeLayer> TestServerChangeLayer::create() {
  return TestLayerBase::make<TestServerChangeLayer>();
}

void TestServerChangeLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // With no stored registration time the row starts from timestamp 0.
  const std::int64_t registered = pf::TableReader::fieldOr<std::int64_t>(VKData(), kAkRegisterTime, 0);
  serverRow_ = newInput("服务器系统时间", kInputWidth, dateString(VKTime::GetCurrentTime()));
  registerRow_ = newInput("服务器注册时间", kInputWidth, dateString(registered));
  const pf::Vec2 centre(screen.width / 2 - 100, screen.height / 2 + 35);
  serverRow_.node->setPosition(centre);
  registerRow_.node->setPosition(centre.x, centre.y - 70);
  addChild(serverRow_.node, 2);
  addChild(registerRow_.node, 2);
  std::weak_ptr<TestServerChangeLayer> weak = std::static_pointer_cast<TestServerChangeLayer>(shared_from_this());
  // The helper borrows locals by reference, which is fine because it runs only inside this method.
  // The click listener outlives the method, so it copies just the weak pointer and the reset kind.
  auto button = [&](const char* title, const pf::NodePtr& row, float offset, Reset reset) {
    auto made = getButton(title, 30, 120, 50, kYellow);
    made->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // The button's centre lies 80 beyond the row's right half-width, plus the offset. The upper
    // row's second button uses 130 to stand to the right of the first.
    made->setPosition(row->getPositionX() + row->getContentSize().width / 2 + 80 + offset, row->getPositionY());
    made->setClickedListener([weak, reset](VKButton&, bool) {
      if (auto self = weak.lock()) self->sendReset(reset);
    });
    addChild(made, 2);
  };
  button("确 定", serverRow_.node, 0, kServerTime);
  button("重 置", serverRow_.node, 130, kRealTime);
  button("确 定", registerRow_.node, 0, kRegisterTime);
}

SendResult TestServerChangeLayer::sendReset(Reset reset) {
  pf::Table fields = {{"uid", getValue(kUid)}, {"reset", static_cast<int>(reset)}};
  std::optional<std::int64_t> time;
  if (reset != kRealTime) {
    // A text that is not a date gives no time, and the request goes without it.
    time = dateStringToTimestamp((reset == kServerTime ? serverRow_ : registerRow_).input->getText());
    if (time) fields["time"] = *time;
  }
  std::weak_ptr<TestServerChangeLayer> weak = std::static_pointer_cast<TestServerChangeLayer>(shared_from_this());
  // The parsed time travels with the callback, so the answer is applied with the date that was
  // sent even if the text has been edited since. If the window has closed by then, the answer is
  // dropped.
  auto request = std::make_shared<RequestBase>(
      fields,
      [weak, reset, time](RequestBase& answered) {
        if (auto self = weak.lock()) self->answered(reset, time, answered.getCode(), answered.getResponseTable());
      },
      kMessage);
  return gSocketClient().sendGameServer(request);
}

void TestServerChangeLayer::answered(Reset reset, std::optional<std::int64_t> time, int code, const pf::Table& answer) {
  if (code != 200) {
    toast(kFailed);
    return;
  }
  toast(kDone);
  const auto sysTime = pf::TableReader::fieldAs<std::int64_t>(answer, "sysTime");
  // The clock is set from the server's own sysTime, not from the typed date; an answer without it
  // leaves the clock alone.
  if (reset == kServerTime && sysTime) VKTime::SynTime(*sysTime);
  if (reset == kRegisterTime) {
    // The stored value mirrors the request: a sent date is saved, and a request without one
    // removes the key, so the row shows timestamp 0 when next opened.
    if (time) {
      VKData()[kAkRegisterTime] = *time;
    } else {
      VKData().erase(kAkRegisterTime);
    }
    saveVKDataLater();
  }
  if (reset == kRealTime && sysTime) {
    VKTime::SynTime(*sysTime);
    // Only the return to the real clock rewrites the text, since the typed date no longer applies.
    serverRow_.input->setText(dateString(*sysTime));
  }
  gMgr().getPackageManager()->requestGetPackageConditions();
}

}  // namespace mj
