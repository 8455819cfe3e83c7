#pragma once

namespace mj {

// Makes the screen root layers known to the view factory by the names controllers create them
// with: "SceneRootLayer", "LoadingRootLayer" and "ToastRootLayer", each built from the first
// argument (the controller's parameter record; none counts as empty). The developer tools register
// their own layer, "TestRootLayer".
class RootLayerViews {
 public:
  static void load();
};

}  // namespace mj
