#pragma once
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "platform/engine/Action.h"
#include "platform/engine/Node.h"

namespace mj {

// Builders of short animated effects. None keeps state between calls. The action builders return
// an action and leave running it to the caller; the button effects start their own actions and
// return a node for the caller to place. A bad argument logs "GameEffect.<operation>() - invalid
// <item> " and the operation returns nothing.
class GameEffect {
 public:
  enum class ButtonFlashEffectOfMode { Two = 1, Four = 2, Single = 3 };

  // Parameters of the action builders. The plain fields read from a table with fromTable: a point
  // missing x or y counts 0 there, and only the value true makes `isForever`.
  struct ActionParams {
    pf::NodePtr effectNode;
    std::string fileName;  // the file builders' image; empty: none
    float actionTime = 0;
    pf::Vec2 startPos, endPos;
    float startScale = 1, endScale = 1;
    float startOpacity = 0, endOpacity = 255;
    bool isForever = false;
    pf::FiniteTimeActionPtr beforeAction, endAction;

    static ActionParams fromTable(const pf::Table& table);
  };
  // Parameters of the node form of the clip builder.
  struct ClipParams {
    pf::NodePtr floorNode;
    pf::NodePtr clipNode;  // the stencil; none: nothing is clipped
    bool isInverted = false;
  };
  // Parameters of the flash effect.
  struct FlashParams {
    pf::NodePtr flashOneNode, flashTwoNode;
    float actionTime = 0.5f;
    float opacity = 255;
    std::string dirFile;       // empty: no arrows
    std::string particleFile;  // empty: no particles
  };

  // `floorFile` (a string) and the optional `clipFile` and `isInverted` of a table.
  static pf::NodePtr getClipEffectWithFile(const pf::Table& params);
  static pf::NodePtr getClipEffectWithNode(const ClipParams* params);
  // The file builders make a sprite of `fileName`, store it in `effectNode` (added to no parent)
  // and go on as the node builders.
  static pf::ActionPtr getMoveToScaleToFadeInOutActionWithFile(ActionParams* params);
  static pf::ActionPtr getMoveToScaleToFadeInOutActionWithNode(const ActionParams* params);
  static pf::ActionPtr getMoveToScaleToFadeToActionWithFile(ActionParams* params);
  static pf::ActionPtr getMoveToScaleToFadeToActionWithNode(const ActionParams* params);

  // `effectWidth`, `effectHeight`, `actionTime`, `actionOpacity` of a table (null: all defaults).
  static pf::NodePtr getButtonScaleEffect(const pf::Table& params = nullptr);
  static pf::NodePtr getButtonMoveEffect(const pf::Table& params = nullptr);
  // The sized effect clipped to the sprite, which becomes the stencil (it must have no parent).
  static pf::NodePtr getButtonClipScaleEffect(const pf::NodePtr& buttonSprite, float opacity = 255);
  static pf::NodePtr getButtonClipMoveEffect(const pf::NodePtr& buttonSprite, float opacity = 20);
  static pf::NodePtr getButtonFlashEffect(const FlashParams* params);
  // A flash that removes itself 0.5 s after it is on a running screen; nothing for an unknown mode.
  static pf::NodePtr getButtonFlashEffectOfMode(int modeValue);

  static void setNodePositionOpacityScale__(const pf::NodePtr& effectNode, const pf::Vec2& pos,
                                            float opacity = 1, float scale = 1);

 private:
  enum class MainStep { FadeInOut, FadeTo };
  static pf::ActionPtr buildAction(const char* operation, const ActionParams* params, MainStep main);
  static pf::ActionPtr buildActionWithFile(const char* operation, ActionParams* params, MainStep main);
  static pf::NodePtr getButtonClipEffect(const pf::NodePtr& buttonSprite, const pf::NodePtr& effect);
  static void logInvalid(const char* operation, const std::string& item);
};

}  // namespace mj
