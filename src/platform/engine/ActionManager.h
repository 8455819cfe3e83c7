#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/CallbackGuard.h"

namespace pf {

class Action;
class Node;
using ActionPtr = std::shared_ptr<Action>;

// Steps every running action once per frame. Targets are plain pointers: a node removes its actions
// on cleanup and in its destructor, so an action never outlives its target's entry here.
//
// Safe against actions that, while they step, add or stop actions, remove nodes or destroy their
// own target. Actions added during an update start stepping in the next one.
class ActionManager {
 public:
  ActionManager() = default;
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(const ActionPtr& action, Node* target, bool paused);
  void removeAction(const ActionPtr& action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  ActionPtr getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  std::size_t getNumberOfRunningActions() const;
  // Whether the next update steps any action (actions of paused targets wait and do not count).
  bool hasActionsToStep() const;

  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(float dt);
  void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

 private:
  struct Element {
    Node* target = nullptr;
    std::vector<ActionPtr> actions;  // null slots are removed actions awaiting compaction
    bool paused = false;
    bool removed = false;
  };

  Element* find(const Node* target) const;
  void removeAt(Element& element, std::size_t index, std::vector<ActionPtr>& doomed);
  void dropElement(Element& element, std::vector<ActionPtr>& doomed);
  void compactIfWasteful();
  void compact();

  std::vector<std::unique_ptr<Element>> elements_;  // removed ones await compact()
  std::unordered_map<const Node*, Element*> byTarget_;
  std::size_t removedElements_ = 0;
  bool updating_ = false;
  bool needsCompact_ = false;
  ErrorHandler errorHandler_;
};

}  // namespace pf
