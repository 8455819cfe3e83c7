/*
 * Keeps one program-wide list that maps component names to factories for their nodes. load must
 * run first, since lookups in an empty list find nothing.
 */
#include "ui/uikit/UiKit.h"

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/TableViewCellBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/uikit/VKSwitchButton.h"

namespace mj {
namespace {

std::vector<UiKit::Entry>& entries() {
  static std::vector<UiKit::Entry> list;
  return list;
}

}  // namespace

void UiKit::load() {
  // A second load changes nothing, so factories replaced through setFactory survive it. To get the
  // defaults back, call reset and then load.
  if (!entries().empty()) return;
  entries() = {
      {"LayerBase", [](const pf::Table& p) -> pf::NodePtr { return LayerBase::create(p); }},
      {"NodeBase", [](const pf::Table& p) -> pf::NodePtr { return NodeBase::create(p); }},
      {"TableViewCellBase", [](const pf::Table& p) -> pf::NodePtr { return TableViewCellBase::create(p); }},
      {"NetImage", [](const pf::Table& p) -> pf::NodePtr { return NetImage::fromTable(p); }},
      {"VKButton", [](const pf::Table& p) -> pf::NodePtr { return std::make_shared<VKButton>(p); }},
      {"VKSwitchButton", [](const pf::Table&) -> pf::NodePtr { return std::make_shared<VKSwitchButton>(); }},
      {"UiRichLabel", [](const pf::Table& p) -> pf::NodePtr { return RichLabel::create(p); }},
      {"AlertLayerBase", [](const pf::Table& p) -> pf::NodePtr { return LayerBase::create<AlertLayerBase>(p); }},
      {"Mediator", {}},
      {"ButtonHelper", {}},
  };
}

// This is the live list, not a copy: a later reset empties it under the caller.
const std::vector<UiKit::Entry>& UiKit::getEntries() { return entries(); }

// Null means either an unknown name or an entry listed without a factory, such as "Mediator".
pf::NodePtr UiKit::create(const std::string& name, const pf::Table& params) {
  for (const Entry& entry : entries())
    if (entry.name == name) return entry.factory ? entry.factory(params) : nullptr;
  return nullptr;
}

// Replaces the factory of a listed name and ignores an unknown one. Names must stay unique,
// because the first match takes the factory by move.
void UiKit::setFactory(const std::string& name, Factory factory) {
  for (Entry& entry : entries())
    if (entry.name == name) entry.factory = std::move(factory);
}

void UiKit::reset() { entries().clear(); }

}  // namespace mj
