#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/configs/PayTypeIdConfig.h"
#include "services/models/pay/PayManager.h"

namespace testsupport {

// Recommends a pay type that needs no confirmation and records the payments started with it:
// the goods id (0 without goods) and the reason.
struct RecordingPays : mj::PayManager {
  std::vector<std::pair<int, std::string>> started;
  std::optional<int> getGoodsRecommendPayType(const mj::GoodsData&) override { return mj::PayType::kAlipay; }
  bool smsIsNeedConfirm() override { return false; }
  PayStart payGoods(const std::shared_ptr<const mj::GoodsData>& goods, int, const std::string& reason) override {
    started.emplace_back(goods ? goods->getId() : 0, reason);
    return {true, nullptr, ""};
  }
};

}  // namespace testsupport
