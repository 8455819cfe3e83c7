#pragma once
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace pf {

class Button;
using ButtonPtr = std::shared_ptr<Button>;

// A touchable picture with an optional title. It shows the pressed image while pressed (or the
// normal one grown by the zoom scale when it has none) and the disabled image when disabled (or the
// normal one dimmed). Its content size is the normal image's unless nine-slice sizing is on.
class Button : public Widget {
 public:
  static ButtonPtr create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "");
  Button();

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
  void loadTextureNormal(const std::string& name);
  void loadTexturePressed(const std::string& name);
  void loadTextureDisabled(const std::string& name);
  void setScale9Enabled(bool enabled);
  void setContentSize(const Size& size) override;

  void setTitleText(const std::string& text);
  const std::string& getTitleText() const { return title_->getString(); }
  void setTitleFontSize(float size);
  void setTitleFontName(const std::string& name);
  void setTitleColor(const Color3B& color);
  Text& getTitleRenderer() const { return *title_; }

  void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  // Which picture shows now: 0 normal, 1 pressed, 2 disabled.
  int getShownState() const;

 protected:
  void onPressStateChanged() override;
  void onBrightStateChanged() override;

 private:
  void show();
  void layoutParts();

  ImageViewPtr normal_, pressed_, disabled_;
  TextPtr title_;
  bool scale9_ = false;
  bool zoomOnPress_ = true;
  float zoomScale_ = 0.1f;
};

}  // namespace pf
