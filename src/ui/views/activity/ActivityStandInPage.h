#pragma once
#include <memory>
#include <string>

#include "ui/uikit/LayerBase.h"

namespace mj {

// The page of a built-in tab whose class is not built yet: a plain panel that names the class.
class ActivityStandInPage : public LayerBase {
 public:
  static std::shared_ptr<ActivityStandInPage> create(const std::string& className, const pf::Size& size);
  explicit ActivityStandInPage(const std::string& className) : className_(className) {}
  const std::string& getClassName() const { return className_; }

 private:
  std::string className_;
};

}  // namespace mj
