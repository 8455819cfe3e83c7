#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class HongBaoInfoNode;
using HongBaoInfoNodePtr = std::shared_ptr<HongBaoInfoNode>;

// The balance strip under the red-envelope panels: the money gathered, the withdraw hint, and the
// buttons that fit the balance. Between 1.00 and 9.99 yuan (while the envelope sign-in is closed)
// it offers the recycle pack beside the withdrawal, and opens that offer by itself once a day.
class HongBaoInfoNode : public NodeBase {
 public:
  static constexpr float kWidth = 678;
  static constexpr float kHeight = 120;
  static constexpr long long kWithdrawFen = 1000;
  static constexpr long long kLeastBuyFen = 100;
  static constexpr const char* kAutoOfferKey = "kDidAutoShowBinFenPackage";
  static constexpr float kAutoOfferDelay = 0.5f;

  // {money} in fen.
  explicit HongBaoInfoNode(const pf::Table& params = pf::Table::object());

  void updateMoney(long long fen);
  long long getMoney() const { return money_; }
  const RichLabelPtr& getMoneyLabel() const { return moneyLabel_; }
  const VKButtonPtr& getWithdrawButton() const { return withdraw_; }
  const VKButtonPtr& getBuyButton() const { return buy_; }
  const VKButtonPtr& getWithdrawNowButton() const { return withdrawNow_; }

  void withdraw();
  void buyPack();

 private:
  void build();
  void offerOnceADay();

  long long money_ = 0;
  RichLabelPtr moneyLabel_;
  VKButtonPtr withdraw_;
  VKButtonPtr buy_;
  VKButtonPtr withdrawNow_;
};

}  // namespace mj
