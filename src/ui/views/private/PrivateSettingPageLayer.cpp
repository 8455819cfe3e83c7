/*
 * Takes a settings page's size from its parameters and lets derived pages read the nested tables,
 * `data` in the parameters and `settingData` in `data`.
 */
#include "ui/views/private/PrivateSettingPageLayer.h"

#include "platform/base/TableReader.h"

namespace mj {

PrivateSettingPageLayer::PrivateSettingPageLayer(const pf::Table& params)
    : LayerBase(params), params_(params.is_object() ? params : pf::Table::object()) {
  const pf::Table& size = pf::TableReader::field(params_, "size");
  // Each side falls back by itself: a size of {width: 600} gives a page of 600 by 425.
  setContentSize(size.is_object() ? pf::Size(size.value("width", kDefaultWidth), size.value("height", kDefaultHeight))
                                  : pf::Size(kDefaultWidth, kDefaultHeight));
}

const pf::Table& PrivateSettingPageLayer::data() const { return pf::TableReader::field(params_, "data"); }

const pf::Table& PrivateSettingPageLayer::settingData() const { return pf::TableReader::field(data(), "settingData"); }

}  // namespace mj
