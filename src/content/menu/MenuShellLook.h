#pragma once
// What the menu shell's panel builders share: a panel root over the showroom, the safe area every panel
// keeps its buttons and readouts in, a button that clicks, and a first-run highlight of one element.
//
// The safe area. The panels are centred on the 1280x720 reference canvas, which the canvas scaler shows
// between 1108x831 units (a 4:3 window) and 1413x652 units (a 19.5:9 phone). The ad banners are sized in
// density-independent pixels (the screen's short side is 360 of them): the small banner at the top centre
// takes up to 740x116 units, the large one at the bottom right up to 693x577. Centred content therefore
// stays within x -550..550 and y -320..210, and a dialog shown with the large banner stays left of x -150.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"

namespace hl {

class Animator;
class Button;
class Canvas;
class GameObject;
class Menu;
class Object;
class RectTransform;
class Transform;
class Tutorial_Upgrade;

namespace menu_look {

inline constexpr float kSafeLeft = -550.0f, kSafeRight = 550.0f;
inline constexpr float kSafeBottom = -320.0f, kSafeTop = 210.0f;
inline constexpr float kLargeBannerClearX = -150.0f;

// A full-screen panel canvas with a canvas group and an animator running in real time, and a full-screen
// "Panel" rect that holds the panel's parts (the clips scale it). No backdrop: the showroom stays in view.
struct PanelRoot {
  Canvas* canvas = nullptr;
  Animator* animator = nullptr;
  RectTransform* panel = nullptr;
};
PanelRoot MakePanelRoot(const std::string& name, int order);

// Fills in the panel base's parts from the root and gives its animator the in- and out-clips; the out-clip
// ends with the panel's DeInitialize. The panel starts hidden.
void SetUpPanel(Menu& menu, const PanelRoot& root, const char* inClip, const char* outClip);

// Every press plays the click sound (which obeys the sound switch), then runs `action`.
void OnPress(Button& button, Object* owner, std::function<void()> action);

// A dark shade (which takes no touches) over `panel`'s parts with the holder the highlighted element is
// lifted into, as the last child of the panel so that it is hidden and animated with it. Inactive: the
// panel's first-run hint switch turns it on. `element` is a direct child of `panel` (so it keeps its place
// when lifted); a press of any of `finish` ends the highlight.
Tutorial_Upgrade* MakeHighlight(RectTransform& panel, GameObject& element,
                                const std::vector<Button*>& finish);

}  // namespace menu_look
}  // namespace hl
