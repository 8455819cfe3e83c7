/*
 * Builds a tab button from three stacked backgrounds, a title and an icon, and leaves the
 * switching between backgrounds to VKButton. The constructor places the parts by the given size
 * but leaves the texts empty; resetData then fills them from a row. The row is kept, because the
 * tab list reads the tab's id back from it.
 */
#include "ui/views/package/PackageReturnCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

pf::NodePtr background(const char* frame, const pf::Size& size) {
  // The inner rectangle is the part that stretches, so the borders keep their shape at other cell
  // sizes.
  auto picture = pf::Scale9Sprite::create(frame, pf::Rect(20, 20, 160, 50));
  picture->setContentSize(size);
  picture->setPosition(size.width / 2, size.height / 2);
  return picture;
}

}  // namespace

PackageReturnCell::PackageReturnCell(const pf::Table& params) : VKButton(pf::Table{{"isSwallowTouches", false}}) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  const pf::Size cell(pf::TableReader::fieldOr(size, "width", 200.0f), pf::TableReader::fieldOr(size, "height", 90.0f));
  setContentSize(cell);
  auto normal = background("#return_tab.png", cell);
  auto on = background("#return_tab_on.png", cell);
  auto selected = background("#return_tab_on.png", cell);
  addChild(normal, 1);
  addChild(on, 1);
  addChild(selected, 1);
  on->setVisible(false);
  selected->setVisible(false);
  setNormalBackground(normal);
  setOnBackground(on);
  setSelectedBackground(selected);
  auto title = pf::Label::createWithSystemFont("", "", 25);
  title->setTextColor(pf::Color4B(112, 57, 21, 255));
  // Moved 30 right of the centre to leave room for the icon.
  title->setPosition(cell.width / 2 + 30, cell.height / 2);
  addChild(title, 3);
  setLabel(title);
  icon_ = pf::Sprite::create();
  icon_->setPosition(34, cell.height / 2);
  addChild(icon_, 2);
}

void PackageReturnCell::resetData(const pf::Table& row) {
  data_ = row;
  setTitleForState(pf::TableReader::fieldOr(row, "name", std::string()));
  const std::string icon = pf::TableReader::fieldOr(row, "icon", std::string());
  // A row without an icon hides the sprite, so a refilled cell does not keep its old picture.
  icon_->setVisible(!icon.empty());
  if (!icon.empty()) icon_->setSpriteFrame(icon);
}

}  // namespace mj
