/*
 * Carries out the buttons of the item detail dialog. Each handler hands its work to withItem(),
 * which reads the item from the dialog, runs the work and closes the detail unless the work
 * returns false. The work looks up the item's catalogue row where it needs one, then pushes a
 * follow-up dialog or sends a request through the BagManager. The class has no state: the item
 * comes from the dialog, and the screen is the application's current controller.
 */
#include "ui/controllers/components/ItemDetailProtocal.h"

#include "services/ManagerRegistry.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/ItemDialogSupport.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/user/AccountAlertOpeners.h"
#include "ui/views/bag/ItemAlertOpeners.h"

namespace mj {
namespace {

// The row may be null for an item the catalogue does not list, so callers test it and fall back on
// a default or on the bag record.
ItemDataPtr rowOf(const ItemData& item) { return gMgr().getItemManager()->getItemConfigDataWithId(item.getId()); }

// A missing or non-boolean value counts as not being a guest.
bool isGuest() {
  const pf::Table guest = getValue(kIsGuest);
  return guest.is_boolean() && guest.get<bool>();
}

AlertRootLayerPtr dialogs() {
  ControllerBase* controller = ItemDialogSupport::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

void showLevelNotEnough(int level) {
  if (auto stack = dialogs()) ItemAlertOpeners(*stack).showUseItemLevelNotEnough(level);
}

// Runs the button's work with the detail's item, then closes the detail at once unless the work
// keeps it open (returns false).
template <class Work>
void withItem(AlertLayerBase& detail, const char* operation, Work work) {
  print_app("ItemDetailProtocal:%s", operation);
  // Holds the dialog until this function returns, since the work or the hide may drop the last
  // other reference to it.
  const auto keepAlive = detail.shared_from_this();
  const ItemDataPtr item = ItemDialogSupport::itemOf(detail);
  // Without an item the first test already decides: the work is skipped and the detail closes.
  // Otherwise the work's result decides.
  if (!item || work(*item)) detail.hide(false);
}

}  // namespace

void ItemDetailProtocal::itemDetailDidClickedSale(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedSale", [](const ItemData& item) {
    const ItemDataPtr row = rowOf(item);
    // An item without a catalogue row is sold through the plain dialog, as is one without a last
    // date.
    ItemDialogSupport::push(row && row->getHasLastDate() ? "SaleTimeItemLayer" : "SaleItemLayer", item);
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedMerge(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedMerge", [](const ItemData& item) {
    ItemDialogSupport::push("MergeFragmentLayer", item);
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedInstall(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedInstall", [](const ItemData& item) {
    auto bag = gMgr().getBagManager();
    const BagManager::InstallCheck check = bag->isEnableInstall(item);
    if (!check.enable) {
      showLevelNotEnough(check.level);
      // Keeps the detail open beneath the level dialog.
      return false;
    }
    const ItemDataPtr row = rowOf(item);
    // The slot follows from the catalogue's type, or from the bag record's type without a row. The
    // request gets its own copy of the item, because `item` refers to an object that withItem()
    // owns.
    bag->requestInstallEquip(ItemDialogSupport::playerId(),
                             bag->getEnableInstallPartIdWithType(row ? row->getType() : item.getType()),
                             std::make_shared<ItemData>(item));
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedUninstall(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedUninstall", [&detail](const ItemData& item) {
    // The slot comes from the dialog, not from the item. A field that is not a number is passed on
    // as no slot.
    const pf::Table part = AlertLayerProtocal::fieldOf(detail, "didInstallPartId");
    gMgr().getBagManager()->requestUninstallEquip(ItemDialogSupport::playerId(),
                                                  part.is_number() ? std::optional<int>(part.get<int>()) : std::nullopt,
                                                  std::make_shared<ItemData>(item));
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedUse(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedUse", [](const ItemData& item) {
    const ItemDataPtr row = rowOf(item);
    const int needed = row ? row->getLevel() : 0;
    // A missing row needs level 0 and an unknown player level counts as 0, so an unlisted item
    // passes. A need of 10 at level 8 opens the level dialog, at level 10 the item is used.
    if (needed > gMgr().getUserManager()->getNewLevel().value_or(0)) {
      showLevelNotEnough(needed);
      return false;
    }
    gMgr().getBagManager()->requestUseItem(ItemDialogSupport::playerId(), item.getId());
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedExchangeHuafei(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedExchangeHuafei", [](const ItemData& item) {
    // A guest gets the account dialog in place of the exchange; the detail closes in both cases.
    if (!isGuest()) {
      ItemDialogSupport::push("ExchangeHuafeiLayer", item);
    } else if (auto stack = dialogs()) {
      AccountAlertOpeners(*stack).showGuestDuiHuanHuaFeiAlert();
    }
    return true;
  });
}

void ItemDetailProtocal::itemDetailDidClickedExchangeReal(AlertLayerBase& detail) {
  withItem(detail, "itemDetailDidClickedExchangeReal", [](const ItemData& item) {
    // The same split as for the other exchange, but the guest's dialog also names the item.
    if (!isGuest()) {
      ItemDialogSupport::push("ExchangeRealLayer", item);
    } else if (auto stack = dialogs()) {
      // An item the catalogue does not list is named by its bag record.
      const ItemDataPtr row = rowOf(item);
      AccountAlertOpeners(*stack).showGuestLingQuJiangPinAlert(row ? row->getName() : item.getName());
    }
    return true;
  });
}

}  // namespace mj
