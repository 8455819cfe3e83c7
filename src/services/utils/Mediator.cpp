#include "services/utils/Mediator.h"

#include "services/utils/NodeHelpers.h"

namespace mj {

Mediator::Mediator(const pf::NodePtr& component) : component_(component) {
  // The hook holds the mediator weakly through the component's life: a mediator destroyed first is
  // simply not told.
  auto alive = std::make_shared<Mediator*>(this);
  alive_ = alive;
  component->setNodeEventCallback([weak = std::weak_ptr<Mediator*>(alive)](pf::NodeEvent event) {
    if (event != pf::NodeEvent::Cleanup) return;
    if (auto self = weak.lock()) (*self)->onCleanup();
  });
}

pf::NodePtr Mediator::findViewByName(const std::string& name) const {
  pf::NodePtr component = getComponent();
  return component ? NodeHelpers::findViewByName(*component, name) : nullptr;
}

void Mediator::onCleanup() { component_.reset(); }

void Mediator::setVisible(bool visible) const {
  if (pf::NodePtr component = getComponent()) component->setVisible(visible);
}

bool Mediator::isVisible() const {
  pf::NodePtr component = getComponent();
  return component && component->isVisible();
}

}  // namespace mj
