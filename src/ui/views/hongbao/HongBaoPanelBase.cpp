/*
 * Keeps the tab row and names the node from it: tid 3 gives "10003".
 */
#include "ui/views/hongbao/HongBaoPanelBase.h"

#include <string>

#include "platform/base/TableReader.h"

namespace mj {

void HongBaoPanelBase::setTabData(const pf::Table& row) {
  tabData_ = row;
  setName(std::to_string(pf::TableReader::fieldOr(row, "tid", 0LL) + kNameOffset));
}

}  // namespace mj
