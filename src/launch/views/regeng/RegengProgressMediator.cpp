#include "launch/views/regeng/RegengProgressMediator.h"

#include <cstdio>

#include "launch/LaunchMgr.h"
#include "launch/configs/LaunchStrings.h"
#include "launch/models/regeng/RegengLaunchManager.h"
#include "launch/utils/LaunchMsgManager.h"
#include "launch/views/regeng/RegengStatusEvents.h"
#include "platform/ui/Text.h"

namespace mj::launch {
namespace {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

RegengProgressMediator::RegengProgressMediator(const pf::NodePtr& component) : Mediator(component) {
  RegengLaunchManager& regeng = gLaunchMgr().getRegengManager();
  totalMb_ = regeng.getTotalDownloadSize() / 1024 / 1024;
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    if (bar->getParent()) fullWidth_ = bar->getParent()->getContentSize().width;
  }
  for (const char* name : kRegengStatusEvents) {
    regLaunchMsg(this, [this](const std::string&, const BusPayload& p) {
      setStatus(p.data.is_object() ? p.data.value("status", 0) : 0);
    }, name);
  }
  setStatus(regeng.getStatus());
}

RegengProgressMediator::~RegengProgressMediator() { unregAllLaunchMsg(this); }

void RegengProgressMediator::onCleanup() {
  unregAllLaunchMsg(this);
  Mediator::onCleanup();
}

void RegengProgressMediator::setStatus(int status) {
  percent_ = static_cast<float>(gLaunchMgr().getRegengManager().getProgress() * 100);
  if (pf::NodePtr bar = findViewByName("LoadingBar_progress")) {
    bar->setContentSize(pf::Size(fullWidth_ * percent_ / 100, bar->getContentSize().height));
  }
  if (auto text = std::dynamic_pointer_cast<pf::Text>(findViewByName("Text_progress"))) {
    text->setString(LaunchStrings::format("StrRegengProgressFormat",
                                          {oneDecimal(percent_), oneDecimal(totalMb_ * percent_ / 100), oneDecimal(totalMb_)}));
  }
  shown_ = status;
}

}  // namespace mj::launch
