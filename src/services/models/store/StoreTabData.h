#pragma once
#include <memory>
#include <string>

#include "services/models/base/ModelBase.h"
#include "platform/base/TableReader.h"

namespace mj {

// The store's tab ids; the VIP tab has no row in the tab table and is never shown.
struct StoreTabId {
  static constexpr int kGold = 1;
  static constexpr int kDiamond = 2;
  static constexpr int kItem = 3;
  static constexpr int kVip = 4;
  static constexpr int kHot = 5;
  static constexpr int kBean = 6;
  static constexpr int kPackage = 7;
};

// A tab of the store, or a sub-tab of its item tab: its id, display order, label and icon frame
// (tabs only).
class StoreTabData : public ModelBase {
 public:
  static const Schema& schema();
  const char* getClassName() const override { return "StoreTabData"; }
  const Schema& getSchema() const override { return schema(); }
  pf::Table toTable() const override { return getProperties({"tid", "seq", "name", "image"}); }

  int getTId() const { return static_cast<int>(pf::TableReader::valueOr(getField("tid"), 0LL)); }
  int getSeq() const { return static_cast<int>(pf::TableReader::valueOr(getField("seq"), 0LL)); }
  std::string getName() const { return pf::TableReader::valueOr(getField("name"), ""); }
  std::string getImage() const { return pf::TableReader::valueOr(getField("image"), ""); }
  void setTId(int tid) { setField("tid", tid); }
  void setSeq(int seq) { setField("seq", seq); }
  void setName(const std::string& name) { setField("name", name); }
  void setImage(const std::string& image) { setField("image", image); }
};

using StoreTabDataPtr = std::shared_ptr<StoreTabData>;

}  // namespace mj
