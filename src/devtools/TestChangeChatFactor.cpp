/*
 * Shows two number fields and a confirm button that hands their values to the chat manager. A
 * press reads both fields, then checks that a round is being played and that table chat is on. The
 * first check that fails shows its toast and nothing is changed.
 */
#include "devtools/TestChangeChatFactor.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "table/ai/AiChatManager.h"
#include "table/seat/SeatManager.h"

namespace mj {

std::optional<int> TestChangeChatFactor::numberOf(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The text must be a finite number up to its last character, so "5s" and "inf" give none. A
  // fraction is cut toward zero: "5.9" gives 5.
  if (text.empty() || !end || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return static_cast<int>(value);
}

void TestChangeChatFactor::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // The right edge of each row sits on the middle of the screen, the given distance below the top.
  const auto place = [&](TestInputRow& row, float below) {
    row.node->setAnchorPoint(pf::Vec2(1, 0.5f));
    row.node->setPosition(screen.width / 2, screen.height - below);
    addChild(row.node, 2);
  };
  interval_ = newInput("定时时间(5)", 70, "0");
  place(interval_, 300);
  chance_ = newInput("随机概率(20)", 70, "0");
  place(chance_, 380);
  confirm_ = getButton("确定", 32);
  confirm_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  confirm_->setPosition(screen.width / 2, screen.height - 480);
  // The layer owns the button and the button owns the listener, so a strong pointer here would
  // keep the layer alive for good.
  std::weak_ptr<TestChangeChatFactor> weak = std::static_pointer_cast<TestChangeChatFactor>(shared_from_this());
  confirm_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->confirmOnClicked(); });
  addChild(confirm_, 2);
}

void TestChangeChatFactor::confirmOnClicked() {
  const std::optional<int> seconds = numberOf(interval_.input->getText());
  const std::optional<int> percent = numberOf(chance_.input->getText());
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (!round || round->getStatus() != kSeatPlaying) {
    toast(kNotPlaying);
    return;
  }
  // Table chat is on until the player turns it off.
  const pf::Table chat = VKData().is_object() ? VKData().value(kChatState, pf::Table(true)) : pf::Table(true);
  // Only a stored false turns chat off; a missing value or one of another type counts as on.
  const bool chatOn = !chat.is_boolean() || chat.get<bool>();
  if (!chatOn) {
    toast(kChatOff);
    return;
  }
  // A field that holds no number is passed on as an empty optional, not as 0.
  AiChatManager::getInstance().changeChatFactor(seconds, percent);
}

}  // namespace mj
