#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "ui/views/reward/ReliefAlertLayer.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Shows the bean-relief dialog at once with a sample offer: today's 3rd of 5 reliefs, four bean
// amounts and a drawn box. The dialog is the window's own child with no target, so it closes itself;
// it carries no dialog number, so opening a box claims nothing and credits no beans.
class TestReliefEffect : public TestLayerBase {
 public:
  static std::shared_ptr<TestReliefEffect> create();

  // The sample relief record's table; the box index is drawn anew on each call.
  static pf::Table sampleOffer();

  const std::shared_ptr<ReliefAlertLayer>& getReliefAlert() const { return relief_; }

 protected:
  void buildContent() override;

 private:
  std::shared_ptr<ReliefAlertLayer> relief_;
};

}  // namespace mj
