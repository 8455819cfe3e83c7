#pragma once
#include <memory>
#include <optional>

#include "platform/base/Table.h"
#include "platform/render/ClippingRectangleNode.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class SpecialActivityRootLayer;

// What the template host tells its target: the player asked to load the failed template again.
struct SpecialActivityHostTarget : public virtual ViewTarget {
  virtual void activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& host, const pf::Table& record) = 0;
};

// The frame of the activity centre that holds the server activities' template pages: it clips them
// to its frame, shows a turning indicator while a template downloads and a retry panel when one
// cannot be had. The retry panel stays until the next page is added, also while loading again.
class SpecialActivityRootLayer : public NodeBase {
 public:
  static constexpr const char* kFailText = "活动加载失败，请重新尝试";
  static constexpr const char* kReloadTitle = "重新加载";
  static constexpr const char* kLoadingText = "正在获取活动信息中...";

  // {size}, 676 × 460 when absent.
  explicit SpecialActivityRootLayer(const pf::Table& params = pf::Table::object());

  // Shows the child of the page's tag when there is one, else adds the page; either way the retry
  // panel goes and its record is forgotten.
  void addNode(const pf::NodePtr& page);
  void showFailLayer(const pf::Table& record);
  bool isShowedFialLayer() const { return failLayer_->isVisible(); }
  void showLoadingLayer();
  void hideLoadingLayer();

  const pf::NodePtr& getFailLayer() const { return failLayer_; }
  const VKButtonPtr& getReloadButton() const { return reloadButton_; }
  const pf::NodePtr& getLoadingNode() const { return loadingNode_; }
  const pf::ClippingRectangleNodePtr& getClippingNode() const { return clippingNode_; }
  const std::optional<pf::Table>& getFailRecord() const { return failRecord_; }

 private:
  void buildFailLayer();
  void reloadOnClicked();

  pf::ClippingRectangleNodePtr clippingNode_;
  pf::NodePtr failLayer_;
  VKButtonPtr reloadButton_;
  pf::NodePtr loadingNode_;
  std::optional<pf::Table> failRecord_;
};

}  // namespace mj
