/*
 * Lays out the login screen's title, track and loading bar once, in the constructor; after that
 * only setProgressValueTo changes the picture, by moving the bar over the fixed track.
 */
#include "app/views/login/LoginSceneRootLayer.h"

#include "app/controllers/StandInController.h"
#include "platform/engine/Director.h"

namespace mj {

LoginSceneRootLayer::LoginSceneRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  titleLabel_ = StandInController::addTitle(*this, "登录").second;
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  const float left = (visible.width - kBarWidth) / 2;
  // The track shows the whole length, so the part still to come reads as empty.
  track_ = pf::LayerColor::create(pf::Color4B(10, 40, 30, 255), kBarWidth, kBarHeight);
  track_->setPosition(left, kBarY);
  addChild(track_);
  loadingBar_ = pf::LoadingBar::create(kBarImage, 0);
  loadingBar_->setContentSize(pf::Size(kBarWidth, kBarHeight));
  // The bar is placed by its centre and the track by its lower left corner, so half the size is
  // added: y is 120 + 13 = 133.
  loadingBar_->setPosition(left + kBarWidth / 2, kBarY + kBarHeight / 2);
  addChild(loadingBar_);
}

void LoginSceneRootLayer::setProgressValueTo(float fraction, float seconds) {
  // The bar counts in per cent: 0.25 becomes 25.
  loadingBar_->setPercentAnimated(fraction * 100, seconds);
}

}  // namespace mj
