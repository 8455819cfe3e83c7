/*
 * Builds shader programs and holds the one standard program that standard() hands out.
 */
#include "platform/render/ShaderProgram.h"

namespace pf {

const ShaderProgramPtr& ShaderProgram::standard() {
  static const ShaderProgramPtr program = create(kPositionTextureColorNoMvp, Effect::None);
  return program;
}

ShaderProgramPtr ShaderProgram::create(std::string name, Effect effect, std::string vertexSource,
                                       std::string fragmentSource) {
  // The constructor is private, so std::make_shared could not reach it; hence the plain new.
  return ShaderProgramPtr(
      new ShaderProgram(std::move(name), effect, std::move(vertexSource), std::move(fragmentSource)));
}

}  // namespace pf
