#include "devtools/TestRequestBagLayer.h"

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemData.h"

namespace mj {

std::shared_ptr<TestRequestBagLayer> TestRequestBagLayer::create() { return TestLayerBase::make<TestRequestBagLayer>(); }

void TestRequestBagLayer::buildContent() {
  auto bag = [] { return gMgr().getBagManager(); };
  addButton("获取背包信息", [bag] { bag()->requestBagInfo(storedUid()); });
  addButton("出售物品(纤细的手碎片)", [bag] { bag()->requestSaleItem(storedUid(), 2002, 2, 1498); });
  addButton("出售时间物品(纤细的手)", [bag] { bag()->requestSaleTimeItem(storedUid(), 1003, 2, 29950); });
  addButton("获取装备列表", [bag] { bag()->requestEquipInfo(storedUid()); });
  addButton("装备(强壮的手)",
            [bag] { bag()->requestInstallEquip(storedUid(), 1, ItemData::create({{"id", 1002}, {"count", 20}})); });
  addButton("卸下(手)",
            [bag] { bag()->requestUninstallEquip(storedUid(), 1, ItemData::create({{"id", 1001}, {"count", 2}})); });
  addButton("合成(强壮的手)", [bag] { bag()->requestMergeFragment(storedUid(), 2001, 20, 1002, 30); });
  layoutColumn(70);
  listenWithCodeToast("responseBagInfo", "获取背包信息");
  listenWithCodeToast("responseSaleItem", "出售物品");
  listenWithCodeToast("responseSaleTimeItem", "出售整个时效装备物品");
  listenWithCodeToast("responseEquipInfo", "获取装备信息");
  listenWithCodeToast("responseInstallEquip", "装备装备");
  listenWithCodeToast("responseUninstallEquip", "卸下装备");
  listenWithCodeToast("responseMergeFragment", "合成碎片");
}

}  // namespace mj
