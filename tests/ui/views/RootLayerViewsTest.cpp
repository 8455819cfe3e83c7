/*
 * Checks how the root layers are made and how they find one another. Layers are created by name
 * through the app's createView, with and without a record, and their types are confirmed by
 * dynamic cast. The scene root layer's getters for the other layers ask its controller, a stub
 * host here, so their answers follow the host's fields and end when the host is gone.
 */
#include "ui/views/RootLayerViews.h"

#include <gtest/gtest.h>

#include "app/AppBase.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/MarqueeFixture.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"

namespace {

// A controller as far as its root layers see it.
class Host : public mj::RootLayerHost {
 public:
  std::shared_ptr<mj::AlertRootLayer> getAlertRootLayer() const override { return nullptr; }
  std::shared_ptr<mj::GuideRootLayer> getGuideRootLayer() const override { return nullptr; }
  std::shared_ptr<mj::LoadingRootLayer> getLoadingRootLayer() const override { return loading; }
  std::shared_ptr<mj::ToastRootLayer> getToastRootLayer() const override { return toasts; }
  std::shared_ptr<mj::LoadingRootLayer> loading;
  std::shared_ptr<mj::ToastRootLayer> toasts;
};

class TestApp : public mj::AppBase {
 public:
  // Reports success without entering anything; the cases here use the app for createView alone.
  bool enterScene(const std::string&, const std::optional<Args>&, const std::optional<std::string>&,
                  std::optional<double>, const pf::Table&) override {
    return true;
  }
};

class RootLayerViewsTest : public testsupport::MarqueeFixture {};

TEST_F(RootLayerViewsTest, TheRootLayersAreMadeByNameFromTheControllersRecord) {
  mj::RootLayerViews::load();
  const TestApp app;
  struct Case {
    const char* name;
    std::function<bool(pf::Node*)> isA;
  };
  const Case cases[] = {
      {"SceneRootLayer", [](pf::Node* n) { return dynamic_cast<mj::SceneRootLayer*>(n) != nullptr; }},
      {"LoadingRootLayer", [](pf::Node* n) { return dynamic_cast<mj::LoadingRootLayer*>(n) != nullptr; }},
      {"ToastRootLayer", [](pf::Node* n) { return dynamic_cast<mj::ToastRootLayer*>(n) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto withRecord = app.createView(c.name, {pf::Table{{"sceneName", "HomeScene"}}});
    EXPECT_TRUE(c.isA(withRecord.get()));
    EXPECT_EQ(withRecord->getContentSize(), pf::Size(1138, 640));
    // Without a record the type must still be right; the size is checked on the view made with
    // one.
    EXPECT_TRUE(c.isA(app.createView(c.name).get()));
  }
}

TEST_F(RootLayerViewsTest, ASceneRootLayerReachesItsControllersOtherRootLayersWhileTheControllerLives) {
  auto host = std::make_shared<Host>();
  host->loading = mj::LayerBase::create<mj::LoadingRootLayer>();
  host->toasts = mj::ToastRootLayer::create();
  auto layer = mj::LayerBase::create<mj::SceneRootLayer>();
  layer->setController(host);
  EXPECT_EQ(layer->getController(), host);
  EXPECT_EQ(layer->getLoadingRootLayer(), host->loading);
  EXPECT_EQ(layer->getToastRootLayer(), host->toasts);
  EXPECT_EQ(layer->getAlertRootLayer(), nullptr);

  // A controller that is no root-layer host gives nothing either.
  layer->setController(std::make_shared<mj::ViewTarget>());
  EXPECT_EQ(layer->getLoadingRootLayer(), nullptr);

  layer->setController(host);
  // Drops the last strong reference, as the layer does not keep its controller alive. The getter
  // then gives null instead of a dangling pointer, and the lookups through it give null too.
  host.reset();
  EXPECT_EQ(layer->getController(), nullptr);
  EXPECT_EQ(layer->getLoadingRootLayer(), nullptr);
}

}  // namespace
