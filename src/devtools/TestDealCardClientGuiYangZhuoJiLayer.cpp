#include "devtools/TestDealCardClientGuiYangZhuoJiLayer.h"

#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiDealCardManager.h"

namespace mj {

std::shared_ptr<TestDealCardClientGuiYangZhuoJiLayer> TestDealCardClientGuiYangZhuoJiLayer::create() { return TestLayerBase::make<TestDealCardClientGuiYangZhuoJiLayer>(); }

// One manager for the process: its models load once.
DealCardManager* TestDealCardClientGuiYangZhuoJiLayer::manager() const {
  static GuiYangZhuoJiDealCardManager manager;
  return &manager;
}

}  // namespace mj
