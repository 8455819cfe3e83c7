/*
 * Constructs the menu before running build(), so the fillsFromTop() override already applies.
 */
#include "ui/views/private/GameRuleTabMenuNode.h"

namespace mj {

GameRuleTabMenuNodePtr GameRuleTabMenuNode::create(const pf::Table& params) {
  auto menu = std::make_shared<GameRuleTabMenuNode>(params);
  menu->build();
  return menu;
}

}  // namespace mj
