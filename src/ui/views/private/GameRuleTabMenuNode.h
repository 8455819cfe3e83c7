#pragma once
#include <memory>

#include "ui/views/private/PrivateSettingTabMenuNode.h"

namespace mj {

class GameRuleTabMenuNode;
using GameRuleTabMenuNodePtr = std::shared_ptr<GameRuleTabMenuNode>;

// The private rooms' second tab menu: the settings tab menu with its cells placed from the bottom
// of the list when they do not fill it. No screen shows it yet.
class GameRuleTabMenuNode : public PrivateSettingTabMenuNode {
 public:
  static GameRuleTabMenuNodePtr create(const pf::Table& params = pf::Table::object());
  using PrivateSettingTabMenuNode::PrivateSettingTabMenuNode;

 protected:
  bool fillsFromTop() const override { return false; }
};

}  // namespace mj
