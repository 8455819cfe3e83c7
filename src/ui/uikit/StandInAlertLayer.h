#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/models/goods/GoodsData.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class StandInAlertLayer;
using StandInAlertLayerPtr = std::shared_ptr<StandInAlertLayer>;

// What a feature dialog gets from its opener: its number (none for dialogs without one), the
// parameters and the goods it offers.
struct AlertViewArgs {
  std::optional<int> id;
  pf::Table params = pf::Table::object();
  std::shared_ptr<const GoodsData> goods;
};

// The dialog of a feature that is not built yet: a neutral frame ("敬请期待", the feature is coming)
// with a close button; the player never sees internal names or data. It carries the class name and
// what the opener gave so that callers and tests read them back as they will from the real dialog. The close button asks the
// target's close answer (else closes); the back key closes it; outside taps do not.
class StandInAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 300;
  static constexpr float kFontSize = 24;
  static constexpr const char* kTitle = "敬请期待";
  static constexpr const char* kMessage = "该功能即将开放，敬请期待！";

  static StandInAlertLayerPtr create(const std::string& className, const AlertViewArgs& args);

  StandInAlertLayer(std::string className, const AlertViewArgs& args);

  const std::string& getClassName() const { return className_; }
  const pf::Table& getParams() const { return params_; }
  const std::shared_ptr<const GoodsData>& getGoodsData() const { return goods_; }
  // The parameters' reason, empty without one.
  std::string getReason() const;
  const AlertFrameNodePtr& getFrameNode() const { return frameNode_; }
  const pf::LabelPtr& getInfoLabel() const { return infoLabel_; }
  // The left button its dialog row names; none without one.
  const VKButtonPtr& getLeftButton() const { return leftButton_; }

  // The refuse button of an offer: the target's left answer, else the dialog closes.
  virtual void leftOnClicked();
  // A reward dialog (award, level-up, title, arena level) leaves its closing to its target's close
  // hook when the target has one; any other dialog hides.
  void close(pf::Node* sender = nullptr) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;

 protected:
  void initLayout();

 private:
  void addLeftButton(pf::Node& root);

  std::string className_;
  pf::Table params_;
  std::shared_ptr<const GoodsData> goods_;
  AlertFrameNodePtr frameNode_;
  pf::LabelPtr infoLabel_;
  VKButtonPtr leftButton_;
};

}  // namespace mj
