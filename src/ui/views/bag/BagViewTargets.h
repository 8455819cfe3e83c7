/*
 * Declares one interface of pure virtual calls per bag view or dialog, through which a view
 * reports a tap without knowing who handles it. A view keeps its target as a general ViewTarget
 * and asks for the matching interface when the tap comes, as EquipPickerLayer does with
 * target_.as<EquipPickerTarget>(). Each interface derives virtually from ViewTarget, so one
 * controller can implement several and still have a single ViewTarget base. The sender passes
 * itself by reference, so the handler can read its state or close it.
 */
#pragma once
#include <string>

#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/ViewTarget.h"

namespace mj {

// Forward declarations are enough, since the calls below take these types by reference.
class BagItemListView;
class BagItemCell;
class BagEquipNode;
class EquipCell;
class EquipPickerLayer;
class BagTabMenuNode;
class BagTabData;

// What the bag's views and dialogs tell their targets. The bag screen's controller answers them all
// through its components; a table's controller answers the equipment panel and picker only. A
// dialog whose target lacks its interface closes itself instead.

class BagItemListTarget : public virtual ViewTarget {
 public:
  virtual void bagItemListDidClickedCell(BagItemListView& list, BagItemCell& cell) = 0;
};

class BagEquipNodeTarget : public virtual ViewTarget {
 public:
  virtual void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) = 0;
};

class EquipPickerTarget : public virtual ViewTarget {
 public:
  // The cell may hold no item: cells after the last candidate are empty, and one of them may be
  // the take-off cell.
  virtual void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) = 0;
};

class BagTabMenuTarget : public virtual ViewTarget {
 public:
  virtual void tabMenuDidSelectedTab(BagTabMenuNode& menu, const BagTabData& tab) = 0;
};

class ItemDetailTarget : public virtual ViewTarget {
 public:
  virtual void itemDetailDidClickedSale(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedMerge(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedInstall(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedUninstall(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedUse(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedExchangeHuafei(AlertLayerBase& detail) = 0;
  virtual void itemDetailDidClickedExchangeReal(AlertLayerBase& detail) = 0;
};

class MergeFragmentTarget : public virtual ViewTarget {
 public:
  virtual void mergeFragmentLayerDidClickedMerge(AlertLayerBase& dialog) = 0;
  virtual void mergeFragmentLayerDidClickedCancel(AlertLayerBase& dialog) = 0;
  virtual void mergeFragmentLayerDidClickedClose(AlertLayerBase& dialog) = 0;
};

class SaleItemTarget : public virtual ViewTarget {
 public:
  virtual void saleItemLayerDidClickedSale(AlertLayerBase& dialog) = 0;
  virtual void saleItemLayerDidClickedSaleAll(AlertLayerBase& dialog) = 0;
  virtual void saleItemLayerDidClickedCancel(AlertLayerBase& dialog) = 0;
  virtual void saleItemLayerDidClickedClose(AlertLayerBase& dialog) = 0;
};

class ExchangeHuafeiTarget : public virtual ViewTarget {
 public:
  virtual void exchangeHuafeiLayerClickedConfirm(AlertLayerBase& form, const std::string& phone) = 0;
};

class ExchangeRealTarget : public virtual ViewTarget {
 public:
  // All three values are strings, so a swapped order still compiles: the phone comes first,
  // although the form shows the name above it.
  virtual void exchangeRealLayerClickedConfirm(AlertLayerBase& form, const std::string& phone, const std::string& name,
                                               const std::string& address) = 0;
};

}  // namespace mj
