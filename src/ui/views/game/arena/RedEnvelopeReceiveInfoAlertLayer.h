#pragma once
#include <memory>
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// Tells how much gold a team member took from his red envelope: the opened envelope with its gold,
// the amount beside the gold icon and the line "<name>已领取该红包". It shows itself when made; the
// back key and a tap outside the envelope close it.
class RedEnvelopeReceiveInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewName = "RedEnvelopeReceiveInfoAlertLayer";
  static constexpr const char* kAtlas = "res/texture/hongbao.plist";
  static constexpr const char* kReceived = "已领取该红包";
  static constexpr const char* kAmountColour = "#ffd940";
  static constexpr const char* kReceivedColour = "#8b1010";

  // {rewardGold, playerName}; a missing amount is 0, a missing name is empty.
  explicit RedEnvelopeReceiveInfoAlertLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<RedEnvelopeReceiveInfoAlertLayer> create(const pf::Table& params);
  // Makes "RedEnvelopeReceiveInfoAlertLayer" of the dialog registry this class.
  static void registerView();

  static std::string amountText(long long rewardGold);
  static std::string receivedText(const std::string& playerName);

  long long getRewardGold() const { return rewardGold_; }
  const std::string& getPlayerName() const { return playerName_; }
  const RichLabelPtr& getAmountLabel() const { return amountLabel_; }
  const RichLabelPtr& getReceivedLabel() const { return receivedLabel_; }

 private:
  void initLayout();

  long long rewardGold_ = 0;
  std::string playerName_;
  RichLabelPtr amountLabel_;
  RichLabelPtr receivedLabel_;
};

}  // namespace mj
