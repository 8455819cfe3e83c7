/*
 * Builds a tab button with two plates and a title, then fills it from a tab row. The row is stored
 * whole, so the tab id is read back from it on demand. Creation leaves the title blank until
 * resetData is called.
 */
#include "ui/views/hongbao/XinShouHongBaoTabCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "ui/views/hongbao/HongBaoArt.h"

namespace mj {
namespace {

constexpr float kTitleSize = 25;

pf::NodePtr plate(const char* frame, bool visible) {
  auto face = pf::Sprite::create(frame);
  face->setPosition(XinShouHongBaoTabCell::kWidth / 2, XinShouHongBaoTabCell::kHeight / 2);
  face->setVisible(visible);
  return face;
}

}  // namespace

XinShouHongBaoTabCellPtr XinShouHongBaoTabCell::create() {
  // Turns touch swallowing off, so a touch on a tab still reaches the list that holds it.
  auto cell = std::make_shared<XinShouHongBaoTabCell>(pf::Table{{"isSwallowTouches", false}});
  cell->build();
  return cell;
}

XinShouHongBaoTabCell::XinShouHongBaoTabCell(const pf::Table& params) : VKButton(params) {}

void XinShouHongBaoTabCell::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto normal = plate(HongBaoArt::kTabNormal, true);
  auto lit = plate(HongBaoArt::kTabOn, false);
  addChild(normal, 1);
  addChild(lit, 1);
  setNormalBackground(normal);
  // One lit plate serves both the on and the selected state, so the two look the same.
  setOnBackground(lit);
  setSelectedBackground(lit);
  title_ = pf::Label::createWithSystemFont("", "", kTitleSize);
  title_->setTextColor(pf::Color4B(89, 40, 0, 255));
  title_->setPosition(kWidth / 2, kHeight / 2);
  addChild(title_, 3);
  setLabel(title_);
}

void XinShouHongBaoTabCell::resetData(const pf::Table& row) {
  data_ = row;
  title_->setString(pf::TableReader::fieldOr(row, "name", std::string()));
}

// A row without a tid counts as tab 0.
long long XinShouHongBaoTabCell::getTid() const { return pf::TableReader::fieldOr(data_, "tid", 0LL); }

}  // namespace mj
