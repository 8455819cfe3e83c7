/*
 * Ties view names to factories, so that a tab's button or page can be built from the name kept in
 * its tab model class. The two alert layers register themselves; the four tab views are registered
 * here with lambdas that take the first argument table.
 */
#include "ui/views/rank/RankViews.h"

#include "services/models/rankarena/RankarenaTabData.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/rank/RankAlertLayer.h"
#include "ui/views/rank/RankTabCell.h"
#include "ui/views/rankarena/RankarenaContentNode.h"
#include "ui/views/rankmatch/RankmatchAlertLayer.h"
#include "ui/views/rankmatch/RankmatchContentNode.h"
#include "ui/views/rankmatch/RankmatchModelCell.h"

namespace mj {
namespace {

// Falls back to a static empty table, so the returned reference stays valid when a view is built
// without arguments. Otherwise it points into args and lives as long as they do.
const pf::Table& first(const ViewRegistry::Args& args) {
  static const pf::Table kNone = pf::Table::object();
  return args.empty() ? kNone : args.front();
}

}  // namespace

void RankViews::registerViews() {
  RankAlertLayer::registerView();
  RankmatchAlertLayer::registerView();
  ViewRegistry::registerView(RankmatchModelData::kTabCellName,
                             [](const ViewRegistry::Args& args) -> pf::NodePtr { return RankmatchModelCell::create(first(args)); });
  ViewRegistry::registerView(RankmatchModelData::kContentNodeName, [](const ViewRegistry::Args& args) -> pf::NodePtr {
    auto content = NodeBase::create<RankmatchContentNode>(first(args));
    content->initLayout();
    return content;
  });
  // The arena board's tab button is the plain leaderboard tab.
  ViewRegistry::registerView(RankarenaTabData::kTabCellName,
                             [](const ViewRegistry::Args& args) -> pf::NodePtr { return RankTabCell::create(first(args)); });
  ViewRegistry::registerView(RankarenaTabData::kContentNodeName, [](const ViewRegistry::Args& args) -> pf::NodePtr {
    // Layout is a second step because initLayout calls shared_from_this, which needs the shared
    // pointer made by create.
    auto content = NodeBase::create<RankarenaContentNode>(first(args));
    content->initLayout();
    return content;
  });
}

}  // namespace mj
