/*
 * Turns a layout file from a downloaded package into a page bound to one activity record. create
 * reads the file, has localizeImages check and rewrite its picture names, and only then builds the
 * nodes, fills the texts and wires the buttons. Later updates go through reloadView, which fills
 * the same text nodes again from data_ without reading the layout a second time. data_ is never
 * null on a page made by create, and the other methods rely on that.
 */
#include "ui/views/activity/ActivityTplPage.h"

#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/VKData.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/net/AssetUpdater.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace mj {

namespace {

// Size limit for a layout file: 1 << 20 is 1,048,576 bytes.
constexpr std::size_t kMaxLayoutBytes = 1 << 20;

// The fields a text node may show, by its name.
std::string fieldText(const pf::Table& record, const std::string& name) {
  // isFieldNode repeats this list and the two must agree: a name found only there would blank its
  // node, and one found only here would never be used. Values that are neither strings nor
  // integers show as empty text.
  static const char* const kFields[] = {"name", "detail", "timeStr", "btnTitle", "tabName", "count", "redPointNum"};
  for (const char* field : kFields) {
    if (name != field) continue;
    const pf::Table& value = pf::TableReader::field(record, field);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return "";
  }
  return {};
}

bool isFieldNode(const std::string& name) {
  for (const char* field : {"name", "detail", "timeStr", "btnTitle", "tabName", "count", "redPointNum"}) {
    if (name == field) return true;
  }
  return false;
}

}  // namespace

// Walks the layout depth first and changes it in place. A false result can leave some names
// already rewritten, so the caller must drop the whole table, as create does. A value that is not
// an object has nothing to rewrite and passes.
bool ActivityTplPage::localizeImages(pf::Table& node, const std::string& folder) {
  if (!node.is_object()) return true;
  // A nested layout would be looked up along the search paths: not from a package.
  if (pf::TableReader::fieldOr(node, "kind", std::string()) == "ProjectNode") return false;
  for (const char* key : {"image", "normal", "pressed", "disabled", "background", "cross", "bar", "progress", "ball"}) {
    auto image = node.find(key);
    if (image == node.end() || !image->is_string()) continue;
    const std::string name = image->get<std::string>();
    // Atlas frames are the client's own; files must stay inside the package.
    if (!name.empty() && name[0] == '#') continue;
    // The check has to see the name as the package wrote it, before the folder is put in front.
    // With the folder ".../pack/", "res/a.png" becomes ".../pack/res/a.png".
    if (!pf::AssetUpdater::isSafeAssetPath(name)) return false;
    *image = folder + name;
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    for (pf::Table& child : *children) {
      if (!localizeImages(child, folder)) return false;
    }
  }
  return true;
}

std::shared_ptr<ActivityTplPage> ActivityTplPage::create(const std::string& layout, const pf::Table& params,
                                                         const ActivityDataPtr& data) {
  const std::string dir = pf::TableReader::fieldOr(params, "dir", std::string());
  // The package name becomes part of a file path on the next line, so it is checked first.
  if (!data || !pf::AssetUpdater::isSafeAssetPath(dir)) return nullptr;
  const std::string folder = pf::FileUtils::getInstance().getWritablePath() + dir + "/";
  const auto text = pf::FileUtils::readRegularFile(folder + layout, kMaxLayoutBytes);
  if (!text) {
    print_manager("ActivityTplPage: %s missing in %s", layout.c_str(), dir.c_str());
    return nullptr;
  }
  // The one bounded reader: nesting is limited before the images are walked.
  std::optional<pf::Table> table = pf::parseJson(text.value(), folder + layout);
  // Has to come before the build, since the reader takes the picture paths from this table.
  if (!table || !table->is_object() || !localizeImages((*table)["root"], folder)) return nullptr;
  auto built = pf::LayoutReader::build(*table, folder + layout);
  if (!built) return nullptr;
  auto page = std::make_shared<ActivityTplPage>();
  page->data_ = data;
  const pf::Table& size = pf::TableReader::field(params, "size");
  page->setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 676.0f), pf::TableReader::fieldOr(size, "height", 460.0f)));
  page->addChild(built.value().root);
  page->fillTexts(*built.value().root);
  page->wireButtons(*built.value().root);
  return page;
}

// Visits the node and all its descendants. Text nodes with other names keep the text of the
// layout.
void ActivityTplPage::fillTexts(pf::Node& node) {
  const pf::Table record = data_->toTable();
  if (auto* label = dynamic_cast<pf::Text*>(&node); label && isFieldNode(node.getName())) {
    label->setString(fieldText(record, node.getName()));  // plain text, never markup
  }
  for (const pf::NodePtr& child : node.getChildren()) fillTexts(*child);
}

void ActivityTplPage::wireButtons(pf::Node& node) {
  if (auto* button = dynamic_cast<pf::Button*>(&node); button && node.getName() == kAwardButton) {
    // The listener holds the record weakly, so a press after the record is gone does nothing.
    std::weak_ptr<ActivityData> data = data_;
    button->addClickEventListener([data](pf::Widget&) {
      const auto activity = data.lock();
      if (!activity) return;
      const auto uid = pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid);
      gMgr().getActivityManager()->requestGetActivityAward(uid, activity->getTId(), pf::Table::array());
    });
  }
  for (const pf::NodePtr& child : node.getChildren()) wireButtons(*child);
}

// The change is limited at zero: 3 with -1 gives 2, and 0 with -1 stays 0. The new count is
// written to the record itself, then the texts are redrawn from it.
void ActivityTplPage::addActivityCount(long long count) {
  data_->setCount(std::max(0LL, data_->getCount() + count));
  reloadView();
}

void ActivityTplPage::reloadView() {
  for (const pf::NodePtr& child : getChildren()) fillTexts(*child);
}

// A null record keeps the present one and only redraws.
void ActivityTplPage::reloadView(const ActivityDataPtr& record) {
  if (record) data_ = record;
  reloadView();
}

}  // namespace mj
