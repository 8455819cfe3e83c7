/*
 * Registers one creator per root layer, each building a new layer from the first argument.
 * ToastRootLayer does without the template because it is a plain node with its own create.
 */
#include "ui/views/RootLayerViews.h"

#include "ui/uikit/ViewRegistry.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/ToastRootLayer.h"

namespace mj {
namespace {

// The empty table is static because a reference to it is returned.
const pf::Table& firstOf(const ViewRegistry::Args& args) {
  static const pf::Table empty = pf::Table::object();
  return args.empty() || !args.front().is_object() ? empty : args.front();
}

template <class Layer>
void registerLayer(const char* name) {
  ViewRegistry::registerView(name, [](const ViewRegistry::Args& args) -> pf::NodePtr {
    return LayerBase::create<Layer>(firstOf(args));
  });
}

}  // namespace

void RootLayerViews::load() {
  registerLayer<SceneRootLayer>("SceneRootLayer");
  registerLayer<LoadingRootLayer>("LoadingRootLayer");
  ViewRegistry::registerView("ToastRootLayer", [](const ViewRegistry::Args& args) -> pf::NodePtr {
    return ToastRootLayer::create(firstOf(args));
  });
}

}  // namespace mj
