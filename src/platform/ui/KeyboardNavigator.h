#pragma once
// Works the interface from the keyboard, for a player without a mouse or touch screen. The arrow keys move a
// focus ring to the nearest widget in that direction (the first press picks the screen's first choice, see
// Selectable::keyboardFirst, or else the widget nearest the screen's centre), and Return or Space presses the
// focused widget as a tap would. Only widgets a tap could reach are in play: interactable, on a root canvas
// that allows keyboard navigation, and on top at their own centre, so that a dialog over a panel keeps the
// focus inside the dialog. A touch or a click drops the focus until the next arrow key; a widget that is
// hidden or covered loses it.
//
// Runs in BeginFrame after the UIEventSystem (add it after that system), so a key press reaches the widget
// before any Update of the frame, as a tap does.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/MathUtil.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"

namespace hl {

class GameObject;
class Image;
class Selectable;

class KeyboardNavigator : public EngineSystem {
 public:
  static constexpr int kRingSortingOrder = 32000;  // above every screen and overlay
  static constexpr float kRingThickness = 4.0f;    // screen pixels
  static constexpr float kRingGap = 3.0f;          // between the widget and the ring
  static constexpr float kSettleSeconds = 0.6f;    // a new screen's focus follows its opening this long

  void BeginFrame() override;

  // The focused widget, or nullptr.
  Selectable* focused() const { return focus.Get(); }
  // The widgets the arrow keys can reach now.
  void GetCandidates(std::vector<Selectable*>& out);
  // Moves the focus towards `direction` (screen pixels, y up); false when nothing lies that way.
  bool Move(Vector2 direction);
  // Presses the focused widget; false when nothing is focused.
  bool Activate();

 private:
  bool IsCandidate(Selectable& s);
  Selectable* Nearest(Vector2 from, Vector2 direction);
  void ShowRing();
  void MakeRing();

  Ref<Selectable> focus;
  bool usingKeys = false;  // an arrow key came after the last touch
  float settling = 0.0f;   // real seconds left in which the focus follows a screen coming in
  Ref<GameObject> ring;
  Image* sides[4] = {};
  std::vector<Selectable*> candidates;  // scratch, kept to avoid allocating each frame
};

}  // namespace hl
