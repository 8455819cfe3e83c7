#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/models/activity/NewbieGiftData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class NewbiePackageCell;

// What a newbie gift day tells its page: the claim, and the end of its countdown.
struct NewbiePackageCellTarget : public virtual ViewTarget {
  virtual void onCellClickReceive(VKButton& button, const std::shared_ptr<NewbieGiftData>& record) = 0;
  virtual void onCellTimeOverReceive(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) = 0;
  virtual void onCellTimeOverOverdue(NewbiePackageCell& cell, const std::shared_ptr<NewbieGiftData>& record) = 0;
};

// One day of the newbie gift series: its texts and representative item, the claim button or the
// claimed or expired mark, and a countdown to the day's expiry or to the day it can be claimed.
class NewbiePackageCell : public NodeBase {
 public:
  static constexpr float kWidth = 202;
  static constexpr float kHeight = 400;
  static constexpr std::int64_t kDay = 86400;
  static constexpr std::int64_t kZoneShift = 28800;  // days begin at 00:00 UTC+8

  explicit NewbiePackageCell(const pf::Table& params = pf::Table::object());

  void resetData(const std::shared_ptr<NewbieGiftData>& record);
  const std::shared_ptr<NewbieGiftData>& getData() const { return data_; }
  const VKButtonPtr& getReceiveButton() const { return button_; }
  const pf::SpritePtr& getClaimedMark() const { return claimed_; }
  const pf::SpritePtr& getExpiredMark() const { return expired_; }
  const pf::LabelPtr& getCountdownLabel() const { return countdown_; }
  bool isCounting() const { return deadline_ != 0; }

  // The start of the day that holds the time.
  static std::int64_t dayStart(std::int64_t time);
  static std::string expiryText(std::int64_t left);
  static std::string claimableText(std::int64_t left);

  void onExitTransitionStart() override;

 private:
  void build();
  void startCountdown(bool expiry);
  void stopCountdown();
  void tick();

  std::shared_ptr<NewbieGiftData> data_;
  pf::LabelPtr title_, itemsDesc_, valueDesc_, countdown_;
  std::shared_ptr<class RichLabel> representDesc_;
  std::shared_ptr<class ItemNode> item_;
  VKButtonPtr button_;
  pf::SpritePtr claimed_, expired_;
  std::int64_t deadline_ = 0;
  bool expiry_ = false;
};

}  // namespace mj
