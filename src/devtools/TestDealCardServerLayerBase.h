#pragma once
#include <memory>

#include "devtools/TestDealCardClientLayerBase.h"

namespace mj {

// A deal tester that asks the game server for the deal of a numbered model ("test_deal_card")
// instead of drawing it: the raw position goes out unwrapped, and every answer replaces the display.
class TestDealCardServerLayerBase : public TestDealCardClientLayerBase {
 public:
  static constexpr const char* kRequestName = "test_deal_card";
  static constexpr const char* kFailedPrefix = "请求失败 ";

  void randomOnClicked() override;
  virtual int getHallId() const = 0;

 protected:
  DealCardManager* manager() const override { return nullptr; }
};

}  // namespace mj
