#pragma once
#include <map>
#include <optional>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Sprite.h"

namespace mj {

class UploadHeadLayer;

// What the avatar editor tells its target once it has hidden. The screen, which the dialog stack
// makes the target, answers it too.
class UploadHeadLayerTarget : public virtual ViewTarget {
 public:
  virtual void uploadHeadLayerDidHide(UploadHeadLayer& layer) = 0;
};

// The avatar editor: the picture fills the screen behind a square window of 484 points; one finger
// moves it, two zoom it, the turn buttons turn it by quarter turns, and the upload button saves the
// window as two square JPEGs ("head_small.jpg" 170 px, "head_big.jpg" 334 px, in the writable
// folder) and sends them. The picture always covers the window: its scale never drops below the
// window's side over the picture's shorter side, and its anchor (the picture's point under the
// window's centre) keeps the window inside the picture. Params: filePath (the default picture
// when empty or missing).
class UploadHeadLayer : public AlertLayerBase {
 public:
  static constexpr float kWindow = 484;
  static constexpr const char* kDefaultPicture = "image/scene_bg/scene_bg_guodu.jpg";
  static constexpr const char* kSmallFile = "head_small.jpg";
  static constexpr const char* kBigFile = "head_big.jpg";
  static constexpr int kSmallSide = 170;
  static constexpr int kBigSide = 334;
  static constexpr const char* kUploadTitle = "上    传";
  static constexpr const char* kUploadingTitle = "正在上传";
  using AlertLayerBase::setRotation;
  static constexpr const char* kRetryTitle = "重新上传";

  explicit UploadHeadLayer(const pf::Table& params = {});

  const std::string& getFilePath() const { return filePath_; }
  const pf::SpritePtr& getPicture() const { return picture_; }
  const VKButtonPtr& getUploadButton() const { return uploadButton_; }
  const VKButtonPtr& getReturnButton() const { return returnButton_; }
  int getRotation() const { return rotation_; }

  void leftRotateOnClicked();
  void rightRotateOnClicked();
  // Saves both images and, half a second later, sends them.
  void confirmOnClicked();
  void updateScale();
  void updateAnchor();
  void close(pf::Node* sender = nullptr) override;
  void hide(bool animated) override;
  // The upload's answer: 200 closes the editor, anything else lets the player try again.
  void handleUploadAnswer(int code);

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void initLayout();
  void setRotation(int degrees);
  bool saveImage(const std::string& name, int side) const;
  void uploadFailed();
  void toast(const std::string& text);
  // The gesture of the fingers down now, started afresh from their current points.
  void restartGesture();
  void onFingersMoved();

  std::string filePath_;
  pf::SpritePtr picture_;
  int rotation_ = 0;
  pf::Vec2 xVector_{1, 0};
  pf::Vec2 yVector_{0, 1};
  std::map<int, pf::Vec2> fingers_;
  // Moving: the start point and anchor; pinching: the first two points and the start scale.
  std::optional<pf::Vec2> moveStart_;
  pf::Vec2 startAnchor_;
  std::optional<std::pair<pf::Vec2, pf::Vec2>> pinchStart_;
  float startScale_ = 1;
  VKButtonPtr returnButton_;
  VKButtonPtr uploadButton_;
  pf::TouchListenerPtr touchListener_;
};

}  // namespace mj
