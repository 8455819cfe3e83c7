#include "devtools/TestTableToolViews.h"

#include "services/configs/IdConfig.h"
#include "devtools/TestCardNode.h"
#include "devtools/TestGridLayer.h"
#include "devtools/TestHandCardsNode.h"
#include "devtools/TestHandAdornLayer.h"
#include "devtools/TestHandCardLayer.h"
#include "devtools/TestHandLayer.h"
#include "devtools/TestMingCard.h"
#include "devtools/TestOutCardsNode.h"
#include "devtools/TestPairGroupNode.h"

namespace mj {

std::vector<std::pair<std::string, TestTableToolViews::Factory>> TestTableToolViews::factories() {
  std::vector<std::pair<std::string, Factory>> out = {
      {"test.TestCardNode", [] { return TestCardNode::create(); }},
      {"test.TestPairGroupNode", [] { return TestPairGroupNode::create(); }},
      {"test.TestGridLayer", [] { return TestGridLayer::create(); }},
      {"test.TestMingCard", [] { return TestMingCard::create(); }},
      {"test.TestHandLayer", [] { return TestHandLayer::create(); }},
      {"test.TestHandCardLayer", [] { return TestHandCardLayer::create(); }},
      {"test.TestHandAdornLayer", [] { return TestHandAdornLayer::create(); }},
  };
  const std::pair<const char*, int> sides[] = {
      {"Bottom", kBottomIndex}, {"Left", kLeftIndex}, {"Right", kRightIndex}, {"Top", kTopIndex}};
  for (const auto& [side, direction] : sides) {
    const int d = direction;
    out.emplace_back(std::string("test.Test") + side + "HandCardsNode", [d] { return TestHandCardsNode::create(d); });
    out.emplace_back(std::string("test.Test") + side + "OutCardsNode", [d] { return TestOutCardsNode::create(d); });
  }
  return out;
}

}  // namespace mj
