#pragma once
#include <memory>
#include <string>

namespace pf {

class ShaderProgram;
using ShaderProgramPtr = std::shared_ptr<ShaderProgram>;

// A shader program as nodes hold it. Our renderers have no programmable stage, so a program stands
// for its effect: the standard program draws colours as they are, a grey program draws their
// luminance. The sources are kept for back ends that compile them.
class ShaderProgram {
 public:
  enum class Effect { None, Grey };
  // The engine's standard state for position, texture and colour without the model-view matrix.
  static constexpr const char* kPositionTextureColorNoMvp = "ShaderPositionTextureColor_noMVP";

  // The standard program; the same object on every call.
  static const ShaderProgramPtr& standard();
  static ShaderProgramPtr create(std::string name, Effect effect, std::string vertexSource = "",
                                 std::string fragmentSource = "");

  const std::string& getName() const { return name_; }
  Effect getEffect() const { return effect_; }
  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }

 private:
  ShaderProgram(std::string name, Effect effect, std::string vertexSource, std::string fragmentSource)
      : name_(std::move(name)), effect_(effect), vertexSource_(std::move(vertexSource)),
        fragmentSource_(std::move(fragmentSource)) {}

  std::string name_;
  Effect effect_;
  std::string vertexSource_;
  std::string fragmentSource_;
};

}  // namespace pf
