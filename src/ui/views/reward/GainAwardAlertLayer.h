#pragma once
#include <memory>
#include <vector>

#include "services/models/item/AwardData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewArgs.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/reward/GainAwardLayout.h"

namespace mj {

// The one celebration of granted items: a ribbon with the title words drops in with sparks and
// screen shakes, the normal and the VIP items fly one by one from the title into their grid, a note
// tells where prizes to exchange went, and the confirm button appears after a second (until then
// the back key does nothing). Its buttons report to the target (the screen's controller) when it
// answers them; otherwise the dialog hides itself.
class GainAwardAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kFlightInterval = 0.25f;
  static constexpr float kBlockTime = 0.5f;
  static constexpr float kButtonTime = 1.0f;
  static constexpr float kLabelWidth = GainAwardLayout::kCell + 35;
  static constexpr const char* kVipHeading = "VIP奖励";
  static constexpr const char* kRealNote = "奖品已放入背包，请前往【背包】兑换奖品";
  static constexpr const char* kHuafeiNote = "话费卡已放入背包，请前往【背包】兑换话费";
  static constexpr const char* kConfirmTitle = "确 定";

  // Params {awards = the award's table}; none builds an empty layer.
  static std::shared_ptr<GainAwardAlertLayer> create(const AlertViewArgs& args);
  static void registerView();
  explicit GainAwardAlertLayer(const AlertViewArgs& args);

  // Empty: the dialog runs its own sequence instead of the pop-in.
  void show(bool holdInput = false, float delay = 0) override;
  void close(pf::Node* sender = nullptr) override;
  void confirmOnClicked();

  const AwardDataPtr& getData() const { return data_; }
  void setData(AwardDataPtr data) { data_ = std::move(data); }
  const VKButtonPtr& getConfirmBtn() const { return confirmBtn_; }
  void setConfirmBtn(VKButtonPtr button) { confirmBtn_ = std::move(button); }
  const GainAwardLayout& getLayout() const { return layout_; }
  // The flying cells, normal ones first, in their order.
  const std::vector<pf::NodePtr>& getCells() const { return cells_; }
  // The bag note shown over the block; none without prizes to exchange.
  const pf::NodePtr& getNote() const { return note_; }
  const pf::NodePtr& getVipHeading() const { return vipHeading_; }
  const std::vector<pf::NodePtr>& getSeparators() const { return separators_; }

 private:
  void build();
  void at(float time, std::function<void()> step);
  void addTitle();
  void addBlock();
  void addCells(const ItemDataArr& items, const std::vector<pf::Vec2>& places, bool vip);
  pf::NodePtr makeCell(const ItemDataPtr& item);
  void addNote();
  void addSeparators();
  void addConfirmButton();
  void addSparks(pf::Vec2 at, int z);
  void showBlock();

  AwardDataPtr data_;
  bool awardGiven_ = false;
  VKButtonPtr confirmBtn_;
  GainAwardLayout layout_;
  pf::NodePtr root_;
  pf::Vec2 titleLine_;
  std::vector<pf::NodePtr> cells_;
  std::vector<pf::NodePtr> separators_;
  pf::NodePtr note_;
  pf::NodePtr vipHeading_;
};

}  // namespace mj
