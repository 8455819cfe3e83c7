#pragma once

namespace mj {

// Makes the screen root layers known to the view factory by the names controllers create them
// with: "SceneRootLayer", "LoadingRootLayer", "ToastRootLayer" and "TestRootLayer", each built
// from the first argument (the controller's parameter record; none counts as empty).
class RootLayerViews {
 public:
  static void load();
};

}  // namespace mj
