/*
 * Declares the interfaces through which the store's cells, lists and menus report taps to their
 * owners. Each derives virtually from ViewTarget, so a class that takes several roles, as
 * StoreRootLayer does, still has a single ViewTarget base.
 */
#pragma once
#include "ui/uikit/ViewTarget.h"

namespace mj {

class GoodsCell;
class GoodsListView;
class SmallGoodsListView;
class StoreTabMenuNode;
class StoreSubTabMenuNode;
class StoreTabData;

// What the store's views tell their targets.

class GoodsCellTarget : public virtual ViewTarget {
 public:
  virtual void goodsCellOnClicked(GoodsCell& cell) = 0;
};

class GoodsListViewTarget : public virtual ViewTarget {
 public:
  virtual void goodsListCellDidClicked(GoodsListView& list, GoodsCell& cell) = 0;
};

class SmallGoodsListViewTarget : public virtual ViewTarget {
 public:
  // Shares its name with the call above; the list's type tells them apart.
  virtual void goodsListCellDidClicked(SmallGoodsListView& list, GoodsCell& cell) = 0;
};

class StoreTabMenuTarget : public virtual ViewTarget {
 public:
  // By the time of this call the menu has lit the cell and stored its id.
  virtual void tabMenuDidSelectedTab(StoreTabMenuNode& menu, const StoreTabData& tab) = 0;
};

class StoreSubTabMenuTarget : public virtual ViewTarget {
 public:
  virtual void tabMenuDidSelectedSubTab(StoreSubTabMenuNode& menu, const StoreTabData& tab) = 0;
};

}  // namespace mj
