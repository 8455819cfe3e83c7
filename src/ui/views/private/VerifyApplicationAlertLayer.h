#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ui/views/ApplicationVerifier.h"
#include "ui/views/private/ConfirmButtonSprite.h"
#include "ui/views/private/PrivateAnswerAlertLayer.h"

namespace mj {

class VerifyApplicationAlertLayer;
using VerifyApplicationAlertLayerPtr = std::shared_ptr<VerifyApplicationAlertLayer>;

// A player's application to become a card friend (`type` 0), or also to enter the receiver's room
// (any other type), with his verification message. A tick box lets the receiver turn the applicant
// away for the rest of the day when he refuses.
class VerifyApplicationAlertLayer : public PrivateAnswerAlertLayer, public ApplicationVerifier {
 public:
  static constexpr const char* kTitle = "牌友申请";
  static constexpr const char* kCaption = "验证消息";
  static constexpr const char* kTickText = "今天内不再接受他的申请";
  static constexpr const char* kRefuseTitle = "拒  绝";
  static constexpr const char* kAgreeTitle = "同  意";

  static VerifyApplicationAlertLayerPtr create(const pf::Table& application);
  explicit VerifyApplicationAlertLayer(const pf::Table& application);

  std::optional<std::int64_t> getApplyUid() const override { return applyUid_; }
  void setApplyUid(std::optional<std::int64_t> uid) { applyUid_ = uid; }
  // 0 (or absent) for a card-friend application alone.
  std::optional<int> getApplyType() const { return applyType_; }
  void setApplyType(std::optional<int> type) { applyType_ = type; }
  const ConfirmButtonSpritePtr& getConfirmButton() const { return confirmButton_; }
  void setConfirmButton(const ConfirmButtonSpritePtr& box) { confirmButton_ = box; }
  const VKButtonPtr& getConfirmToggle() const { return confirmToggle_; }
  void updataeMessage(const std::string& message) override;

 private:
  void addMessageBox();
  void addTickBox();

  std::optional<std::int64_t> applyUid_;
  std::optional<int> applyType_;
  ConfirmButtonSpritePtr confirmButton_;
  VKButtonPtr confirmToggle_;
};

}  // namespace mj
