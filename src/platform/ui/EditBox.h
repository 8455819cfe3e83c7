#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "platform/ui/Widget.h"

namespace pf {

class EditBox;
using EditBoxPtr = std::shared_ptr<EditBox>;

enum class EditBoxInputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };
enum class EditBoxInputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };
enum class EditBoxReturnType { Default, Done, Send, Search, Go };

// A single-line text input. A tap focuses it ("began"); typed text arrives through insertText (on
// the desktop from SDL text input, see SdlTextInput) and is filtered by the input mode and cut to
// the maximum length in characters ("changed" when the text changes); losing focus reports "ended",
// the return key "ended" then "return". A password box shows one dot per character. The
// placeholder shows while the text is empty.
class EditBox : public Widget {
 public:
  using EventHandler = std::function<void(const std::string& eventName, EditBox& box)>;

  static EditBoxPtr create(const Size& size);
  EditBox();
  ~EditBox() override;

  void setText(const std::string& text);
  const std::string& getText() const { return text_; }
  void setPlaceHolder(const std::string& text);
  const std::string& getPlaceHolder() const { return placeHolder_; }
  void setPlaceholderFontColor(const Color4B& color);
  void setPlaceholderFontSize(float size);
  void setPlaceholderFontName(const std::string& name);
  void setFontColor(const Color4B& color);
  const Color4B& getFontColor() const { return textColor_; }
  void setFontSize(float size);
  void setFontName(const std::string& name);
  // Characters, not bytes; 0 or less for no limit.
  void setMaxLength(int maxLength);
  int getMaxLength() const { return maxLength_; }
  // A limit on what the keyboard adds only: texts the program sets stay whole. 0 or less for none.
  void setTypingLimit(int limit) { typingLimit_ = limit; }
  void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
  EditBoxInputMode getInputMode() const { return inputMode_; }
  void setInputFlag(EditBoxInputFlag flag);
  bool isPassword() const { return password_; }
  void setReturnType(EditBoxReturnType type) { returnType_ = type; }
  EditBoxReturnType getReturnType() const { return returnType_; }
  void registerEventHandler(EventHandler handler) { handler_ = std::move(handler); }

  // Focus: only one box at a time has it.
  void openKeyboard();
  void closeKeyboard();
  bool hasFocus() const;
  static EditBox* focused();

  // Typed text; characters the input mode refuses are dropped, the rest cut to the maximum length.
  void insertText(const std::string& utf8);
  void deleteBackward();
  void pressReturn();

  // What the box shows now (text, dots or placeholder).
  const std::string& getShownText() const { return shown_->getString(); }
  void setContentSize(const Size& size) override;
  void onExit() override;

 private:
  bool accepts(const std::string& character) const;
  void emit(const char* eventName);
  void refresh();

  std::string text_;
  std::string placeHolder_;
  int maxLength_ = 0;
  int typingLimit_ = 0;
  EditBoxInputMode inputMode_ = EditBoxInputMode::SingleLine;
  EditBoxReturnType returnType_ = EditBoxReturnType::Default;
  bool password_ = false;
  float fontSize_ = 24;
  float placeholderSize_ = 24;
  std::string fontName_;
  std::string placeholderFont_;
  Color4B textColor_{255, 255, 255, 255};
  Color4B placeholderColor_{160, 160, 160, 255};
  LabelPtr shown_;
  EventHandler handler_;
};

}  // namespace pf
