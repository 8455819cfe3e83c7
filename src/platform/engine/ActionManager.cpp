/*
 * Steps the actions of many targets, keeping one list entry per target and a map from target to
 * entry for direct lookup. While an update walks the lists, a removed action leaves a null slot
 * and a removed target stays listed with a flag; compact() squeezes both out once the walk is
 * over. Outside an update, slots are erased at once, but emptied entries still wait for compact().
 * The removing methods collect actions in a local vector, so their release comes after the
 * bookkeeping.
 */
#include "platform/engine/ActionManager.h"

#include <algorithm>

#include "platform/base/PlatformLog.h"
#include "platform/engine/Action.h"

namespace pf {

// Removed actions are moved into `doomed` and released only after the lists are consistent again:
// releasing an action may release a node, whose destructor calls back into this manager.

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(const ActionPtr& action, Node* target, bool paused) {
  if (!action || !target) {
    platformLog(LogLevel::Error, "ActionManager::addAction: no action or no target");
    return;
  }
  if (action->getTarget()) {
    platformLog(LogLevel::Error, "ActionManager::addAction: the action already runs on a node");
    return;
  }
  Element* element = find(target);
  if (!element) {
    auto fresh = std::make_unique<Element>();
    fresh->target = target;
    // The paused argument counts only for a new entry; a target that is already listed keeps its
    // current state.
    fresh->paused = paused;
    element = fresh.get();
    elements_.push_back(std::move(fresh));
    byTarget_[target] = element;
  }
  element->actions.push_back(action);
  // The entry is not used after this call, so the action may change the lists while it starts.
  action->startWithTarget(target);
}

// Moves the action out of its slot, which leaves the slot null. Outside an update the slot is
// erased as well; during one it must stay, because update() walks by index and a shift would make
// it skip the next action. An entry left without actions is dropped later by compact().
void ActionManager::removeAt(Element& element, std::size_t index, std::vector<ActionPtr>& doomed) {
  ActionPtr action = std::move(element.actions[index]);
  if (!action) return;
  if (!updating_) element.actions.erase(element.actions.begin() + static_cast<std::ptrdiff_t>(index));
  needsCompact_ = true;
  action->stop();
  doomed.push_back(std::move(action));
}

// Unlinks the target from the map as well, so an action added to the same target afterwards gets a
// fresh entry while this one waits for compact().
void ActionManager::dropElement(Element& element, std::vector<ActionPtr>& doomed) {
  for (ActionPtr& slot : element.actions) {
    if (!slot) continue;
    slot->stop();
    doomed.push_back(std::move(slot));
  }
  element.actions.clear();
  element.removed = true;
  byTarget_.erase(element.target);
  ++removedElements_;
  needsCompact_ = true;
}

void ActionManager::removeAction(const ActionPtr& action) {
  if (!action || !action->getOriginalTarget()) return;
  Element* element = find(action->getOriginalTarget());
  if (!element) return;
  std::vector<ActionPtr> doomed;
  auto it = std::find(element->actions.begin(), element->actions.end(), action);
  if (it != element->actions.end()) {
    removeAt(*element, static_cast<std::size_t>(it - element->actions.begin()), doomed);
  }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  Element* element = find(target);
  if (!element) return;
  std::vector<ActionPtr> doomed;
  for (std::size_t i = 0; i < element->actions.size(); ++i) {
    // Null slots turn up here when an action being stepped makes the call.
    if (element->actions[i] && element->actions[i]->getTag() == tag) {
      removeAt(*element, i, doomed);
      break;
    }
  }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  Element* element = find(target);
  if (!element) return;
  std::vector<ActionPtr> doomed;
  dropElement(*element, doomed);
  compactIfWasteful();
}

void ActionManager::removeAllActions() {
  std::vector<ActionPtr> doomed;
  for (auto& element : elements_) {
    if (!element->removed) dropElement(*element, doomed);
  }
  compact();
}

ActionPtr ActionManager::getActionByTag(int tag, const Node* target) const {
  Element* element = find(target);
  if (!element) return nullptr;
  for (const ActionPtr& action : element->actions) {
    if (action && action->getTag() == tag) return action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Element* element = find(target);
  if (!element) return 0;
  return static_cast<std::size_t>(
      std::count_if(element->actions.begin(), element->actions.end(), [](const ActionPtr& a) { return a != nullptr; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
  std::size_t total = 0;
  // Going through the map leaves out removed entries that are still in the list.
  for (const auto& [target, element] : byTarget_) total += getNumberOfRunningActionsInTarget(target);
  return total;
}

bool ActionManager::hasActionsToStep() const {
  return std::any_of(elements_.begin(), elements_.end(), [](const auto& element) {
    return !element->removed && !element->paused &&
           std::any_of(element->actions.begin(), element->actions.end(), [](const ActionPtr& a) { return a != nullptr; });
  });
}

void ActionManager::pauseTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Element* element = find(target);
  return element && element->paused;
}

// Walks by index because a step may append to either vector and move its storage. The Element
// reference stays valid: each entry has its own allocation, and compact() does nothing while
// updating_ is set. A nested call returns at once.
void ActionManager::update(float dt) {
  if (updating_) return;
  std::vector<ActionPtr> doomed;
  // Declared after doomed and so destroyed before it: the flag is cleared and the lists are
  // compacted first, then finished actions are released. This also happens when an exception
  // leaves the loop.
  struct Finish {
    ActionManager& m;
    ~Finish() {
      m.updating_ = false;
      m.compact();
    }
  } finish{*this};
  updating_ = true;

  const std::size_t elementCount = elements_.size();
  for (std::size_t e = 0; e < elementCount; ++e) {
    Element& element = *elements_[e];
    if (element.removed || element.paused) continue;
    // Taken when this target's turn comes; what its own actions add to it lies beyond this count
    // and waits.
    const std::size_t actionCount = element.actions.size();
    for (std::size_t i = 0; i < actionCount && !element.removed; ++i) {
      ActionPtr action = element.actions[i];  // keeps the action alive while it steps
      if (!action) continue;
      runGuarded(errorHandler_, "action", [&] { action->step(dt); });
      // The removed flag has to be tested before the slot is read, since dropElement() has emptied
      // the vector and index i would be out of range.
      if (element.removed || element.paused) break;
      // If the action was removed during its own step, the slot is null and the comparison fails,
      // so it is not stopped a second time.
      if (element.actions[i] == action && action->isDone()) removeAt(element, i, doomed);
    }
  }
}

// Removed targets wait in the list until the end of an update or until they make up half of it, so
// that many nodes going away one by one stays linear. Their actions were already taken out.
void ActionManager::compactIfWasteful() {
  // With 40 removed entries the list is compacted at a size of 79 or less; with 32 or fewer
  // removed it is left alone.
  if (removedElements_ > 32 && removedElements_ * 2 > elements_.size()) compact();
}

void ActionManager::compact() {
  if (!needsCompact_ || updating_) return;
  needsCompact_ = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    Element& element = *elements_[i];
    std::erase(element.actions, nullptr);
    if (!element.removed && element.actions.empty()) {
      element.removed = true;
      // Done only for entries found empty here. For one removed earlier, the map may already hold
      // a fresh entry of the same target, which must stay.
      byTarget_.erase(element.target);
    }
    if (element.removed) continue;
    // Closes gaps in order: with A, a removed B and C, entry C moves from index 2 to 1, kept ends
    // at 2 and resize() cuts the tail.
    if (i != kept++) elements_[kept - 1] = std::move(elements_[i]);
  }
  elements_.resize(kept);
  removedElements_ = 0;
}

}  // namespace pf
