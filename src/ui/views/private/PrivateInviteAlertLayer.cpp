#include "ui/views/private/PrivateInviteAlertLayer.h"

#include <string>

#include "services/configs/AlertIdConfig.h"
#include "platform/base/TableReader.h"
#include "ui/views/guide/GuideCover.h"

namespace mj {
namespace {

std::string filled(const char* format, const std::string& value) {
  std::string text = format;
  text.replace(text.find("%s"), 2, value);
  return text;
}

}  // namespace

PrivateInviteAlertLayerPtr PrivateInviteAlertLayer::create(const pf::Table& invitation) {
  auto layer = LayerBase::create<PrivateInviteAlertLayer>(invitation);
  const std::string name = pf::TableReader::fieldOr(invitation, "fromname", "");
  layer->initLayout({kTitle, name, filled(kMessage, name), filled(kRefuseTitle, std::to_string(kWaitSeconds)),
                     kAcceptTitle},
                    invitation);
  layer->startCountDown();
  layer->show(true);
  return layer;
}

PrivateInviteAlertLayer::PrivateInviteAlertLayer(const pf::Table& invitation)
    : PrivateAnswerAlertLayer(invitation),
      hostId_(pf::TableReader::fieldOr(invitation, "fromuid", std::int64_t{0})),
      enterPosition_(static_cast<int>(pf::TableReader::fieldOr(invitation, "position", std::int64_t{0}))) {
  setId(AlertId::kPrivateInvite);
}

// The timer starts anew too: a running one would take its next second off at once, and a stopped
// one would leave the invitation waiting for good.
void PrivateInviteAlertLayer::resetTime() {
  secondsLeft_ = kWaitSeconds;
  showSecondsLeft();
  startCountDown();
}

void PrivateInviteAlertLayer::startCountDown() {
  timer_ = scheduleTimer([this](float) { tick(); }, 1);
}

void PrivateInviteAlertLayer::unHanle() { timer_.cancel(); }

void PrivateInviteAlertLayer::tick() {
  // The player cannot see the invitation under a guide, so its seconds wait.
  if (GuideCover::covers(target_.get().get())) return;
  secondsLeft_ = std::max(0, secondsLeft_ - 1);
  showSecondsLeft();
  if (secondsLeft_ > 0) return;
  // Nobody answered: the invitation is refused as if by its button.
  VKButton pressed;
  alertDidClickedLeft(getLeftButton() ? *getLeftButton() : pressed);
}

void PrivateInviteAlertLayer::showSecondsLeft() {
  if (getLeftButton()) getLeftButton()->setTitleForState(filled(kRefuseTitle, std::to_string(secondsLeft_)));
}

void PrivateInviteAlertLayer::alertDidClickedLeft(VKButton& button) {
  unHanle();
  PrivateAnswerAlertLayer::alertDidClickedLeft(button);
}

void PrivateInviteAlertLayer::alertDidClickedRight(VKButton& button) {
  unHanle();
  PrivateAnswerAlertLayer::alertDidClickedRight(button);
}

void PrivateInviteAlertLayer::onExit() {
  unHanle();
  PrivateAnswerAlertLayer::onExit();
}

}  // namespace mj
