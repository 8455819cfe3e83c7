/*
 * Gives a settings page its size and background and keeps it hidden until showPanel is called.
 */
#include "ui/views/setting/SettingPanelLayer.h"

#include "ui/uikit/extensions/CompatDisplay.h"

namespace mj {

SettingPanelLayer::SettingPanelLayer(const pf::Table& params) : LayerBase(params) {
  // Width and height fall back separately: a size holding only a height of 400 gives a page of 660
  // by 400.
  const pf::Table size = params.is_object() ? params.value("size", pf::Table()) : pf::Table();
  setContentSize(size.is_object() ? pf::Size(size.value("width", kWidth), size.value("height", kHeight))
                                  : pf::Size(kWidth, kHeight));
  setVisible(false);
}

void SettingPanelLayer::addBackground() {
  const pf::Size size = getContentSize();
  if (auto back = CompatDisplay::newScale9Sprite(kBackground, pf::Vec2(size.width / 2, size.height / 2), size)) addChild(back, 0);
}

}  // namespace mj
