#pragma once
#include <any>

#include "services/models/equip/EquipData.h"
#include "services/models/item/AwardData.h"
#include "services/models/item/ItemData.h"
#include "services/network/NamedRequest.h"
#include "services/network/ProtoConfig.h"
#include "services/network/RequestConversions.h"
#include "platform/base/Table.h"

// The bag and equipment messages. Each class sends under its message constant unless the creator
// names another message; answers are handed on as they are unless a class says otherwise.
namespace mj {

#if !MJ_IS_RELEASE
// Adds items to the own bag: uid, items. Sent only by the developer tools.
class RequestAddItems : public NamedRequest<REQUEST_BAG_ADD_ITEMS> {
 public:
  using NamedRequest::NamedRequest;
};
#endif

// Asks for the bag: uid. The answer is the items as a std::vector<ItemDataPtr>, nothing for none.
class RequestBagInfo : public NamedRequest<REQUEST_BAG_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerList<ItemData>(answer, "items");
  }
};

// Asks for a player's equipment: uid. The answer is a std::vector<EquipDataPtr>, nothing for none.
class RequestEquipInfo : public NamedRequest<REQUEST_BAG_EQUIP_INFO> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override {
    return answerList<EquipData>(answer, "equips");
  }
};

// Puts an item on: uid, equip {partId, itemId}.
class RequestInstallEquip : public NamedRequest<REQUEST_BAG_INSTALL_EQUIP> {
 public:
  using NamedRequest::NamedRequest;
};

// Merges fragments into an item: uid, fragment {id, count}, merge {id, count}.
class RequestMergeFragment : public NamedRequest<REQUEST_BAG_MERGE_FRAGMENT> {
 public:
  using NamedRequest::NamedRequest;
};

// Sells an item: uid, item {id, price, num}.
class RequestSaleItem : public NamedRequest<REQUEST_BAG_SALE_ITEM> {
 public:
  using NamedRequest::NamedRequest;
};

// Sells a timed item: uid, item {id, total}.
class RequestSaleTimeItem : public NamedRequest<REQUEST_BAG_SALE_TIME_ITEM> {
 public:
  using NamedRequest::NamedRequest;
};

// Takes an item off: uid, equip {partId, itemId}.
class RequestUninstallEquip : public NamedRequest<REQUEST_BAG_UNISTALL_EQUIP> {
 public:
  using NamedRequest::NamedRequest;
};

// Uses an item: uid, id. The answer is an AwardDataPtr, nothing without items.
class RequestUseItem : public NamedRequest<REQUEST_BAG_USE_ITEM> {
 public:
  using NamedRequest::NamedRequest;
  std::any responseData2Model(const pf::Table& answer) override { return answerAward(answer); }
};

}  // namespace mj
