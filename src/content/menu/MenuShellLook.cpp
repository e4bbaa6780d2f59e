/*
 * Builds the shared shell of a menu panel: canvas, canvas group and animator on one object, with a
 * stretched rect below it for the contents. A builder calls MakePanelRoot, adds its Menu component
 * to that canvas object, then gives both to SetUpPanel, which ties the clips to the component.
 * MakeHighlight comes after the other parts, so that its shade is the panel's last child.
 */
#include "content/menu/MenuShellLook.h"

#include "content/RaceScreensLook.h"
#include "content/ui/UiElements.h"
#include "menu/Menu.h"
#include "menu/Tutorial_Upgrade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/GlobalAudioManager.h"

namespace hl::menu_look {

PanelRoot MakePanelRoot(const std::string& name, int order) {
  PanelRoot root;
  root.canvas = ui::MakeScreenCanvas(name, order);
  GameObject& object = *root.canvas->gameObject();
  object.AddComponent<CanvasGroup>();
  // Panels move on while an ad holds the time scale at 0.
  root.animator = object.AddComponentWith<Animator>(
      [](Animator& a) { a.updateMode = Animator::UpdateMode::UnscaledTime; });
  root.panel = ui::MakeStretched("Panel", object.transform());
  root.canvas->SetEnabled(false);
  return root;
}

// The out-clip's closing callback goes through a Ref, so a panel destroyed before the clip ends is
// skipped instead of being called through a dangling pointer.
void SetUpPanel(Menu& menu, const PanelRoot& root, const char* inClip, const char* outClip) {
  menu.canvas = root.canvas;
  menu._animation = root.animator;
  menu.Panel = root.panel->gameObject();
  Ref<Menu> panel(&menu);
  screens::AddOpenCloseClips(*root.animator, *root.canvas, *root.panel, inClip, outClip, [panel] {
    if (Menu* m = panel.Get()) m->DeInitialize();
  });
}

void OnPress(Button& button, Object* owner, std::function<void()> action) {
  // The sound is skipped when there is no audio manager, but the action still runs; an empty
  // action leaves a button that only clicks.
  button.onClick.Add(owner, [action = std::move(action)] {
    if (GlobalAudioManager* audio = GlobalAudioManager::Instance) audio->PlaySound_BtnClick();
    if (action) action();
  });
}

Tutorial_Upgrade* MakeHighlight(RectTransform& panel, GameObject& element,
                                const std::vector<Button*>& finish) {
  RectTransform* root = ui::MakeStretched("FirstRunHighlight", panel.transform());
  Image* dark = ui::MakeStretchedImage("BlackImage", root->transform(), Color{0.0f, 0.0f, 0.0f, 0.0f});
  // Only a shade: the highlighted element can be pressed while the shade fades in, before it is lifted
  // above it, and nothing else on the panel turns dead.
  dark->raycastTarget = false;
  // Made after the shade, so that as the later sibling it is drawn above it, along with the
  // element lifted into it.
  RectTransform* holder = ui::MakeStretched("TutorialParent", root->transform());
  root->gameObject()->SetActive(false);
  auto* tutorial = root->gameObject()->AddComponentWith<Tutorial_Upgrade>([&](Tutorial_Upgrade& t) {
    t.StepsObjects = {&element};
    t.TutorialParent = &holder->transform();
    t.BlackImage = dark;
  });
  Ref<Tutorial_Upgrade> highlight(tutorial);
  for (Button* button : finish)
    button->onClick.Add(tutorial, [highlight] {
      if (Tutorial_Upgrade* t = highlight.Get()) t->CompleteTutrial();
    });
  return tutorial;
}

}  // namespace hl::menu_look
