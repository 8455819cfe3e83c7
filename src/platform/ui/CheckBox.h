#pragma once
#include <string>

#include "platform/ui/ImageView.h"

namespace pf {

class CheckBox;
using CheckBoxPtr = std::shared_ptr<CheckBox>;

enum class CheckBoxEventType { Selected, Unselected };

// A box that a tap ticks and unticks; the cross picture shows while it is selected.
class CheckBox : public Widget {
 public:
  using EventCallback = std::function<void(CheckBox&, CheckBoxEventType)>;
  static CheckBoxPtr create(const std::string& background = "", const std::string& cross = "");
  CheckBox();

  void loadTextures(const std::string& background, const std::string& cross);
  // Sends no event; only a tap does.
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void addEventListener(EventCallback callback) { event_ = std::move(callback); }
  bool isCrossShown() const { return cross_->isVisible(); }

 private:
  ImageViewPtr background_, cross_;
  bool selected_ = false;
  EventCallback event_;
};

}  // namespace pf
