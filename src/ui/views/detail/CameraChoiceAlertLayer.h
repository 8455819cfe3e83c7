#pragma once
#include <memory>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/FrameCloseTarget.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/detail/DetailedInfoHeadNode.h"

namespace mj {

class CameraChoiceTarget : public virtual ViewTarget {
 public:
  // The button's tag is the picker's image type: 1 the album, 2 the camera.
  virtual void cameraChoiceAlertLayerOnClicked(VKButton& button) = 0;
};

// The avatar choice: the current avatar and "本地上传" or "拍照上传". A tap outside does nothing.
class CameraChoiceAlertLayer : public AlertLayerBase, public FrameCloseTarget {
 public:
  static constexpr const char* kViewName = "CameraChoiceAlertLayer";
  static constexpr int kAlbum = 1;
  static constexpr int kCamera = 2;

  explicit CameraChoiceAlertLayer(const pf::Table& params) : AlertLayerBase(params) {}
  static std::shared_ptr<CameraChoiceAlertLayer> create(const AlertViewArgs& args);
  static void registerView();

  void reloadData() { head_->reloadData(); }
  void setIconUrl(const std::optional<std::string>& url, const std::optional<std::string>& picture) { head_->setIconUrl(url, picture); }
  const std::shared_ptr<DetailedInfoHeadNode>& getHeadNode() const { return head_; }
  const VKButtonPtr& getAlbumButton() const { return album_; }
  const VKButtonPtr& getCameraButton() const { return camera_; }
  void frameNodeDidClickedClose(NodeBase&) override { hide(true); }

 private:
  void build();

  AlertFrameNodePtr frame_;
  std::shared_ptr<DetailedInfoHeadNode> head_;
  VKButtonPtr album_, camera_;
};

}  // namespace mj
