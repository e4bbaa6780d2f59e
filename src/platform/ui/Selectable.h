#pragma once
// The base of widgets a finger can press: an interactable switch, state colours for the target graphic and
// the pointer callbacks the interface event system delivers.
//
// A widget is interactable when its own switch is on, it is active and enabled, every canvas group above it
// is interactable and its canvas is shown. A press on a widget that is not interactable is swallowed (it
// does not reach what lies beneath).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace hl {

class Selectable : public Component {
 public:
  struct ColorBlock {
    Color normalColor = Colors::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  };
  ColorBlock colors;
  // Where the keyboard's focus lands first on its screen (the screen's main way on, such as PLAY).
  bool keyboardFirst = false;
  Ref<Graphic> targetGraphic;  // tinted by state; defaults to a Graphic on the same object

  bool interactable() const { return interactableFlag; }
  void SetInteractable(bool value);
  bool IsInteractable() const;
  // Held down by at least one finger.
  bool IsPressed() const { return pressCount > 0; }
  int pressedBy() const { return pressCount; }
  Color StateColor() const;

  // From the interface event system.
  virtual void OnPointerDown(const PointerEventData& data);
  virtual void OnPointerUp(const PointerEventData& data);
  virtual void OnPointerClick(const PointerEventData& data) { (void)data; }

  // Every enabled Selectable on an active object, in no particular order.
  static const std::vector<Selectable*>& All();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { RefreshTint(); }

 protected:
  void RefreshTint();

 private:
  bool interactableFlag = true;
  int pressCount = 0;
};

}  // namespace hl
