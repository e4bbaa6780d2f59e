/*
 * Builds the loading screen in code and hands back its Loading component with its references
 * filled in. BuildLoadingScreen makes the canvas, the panel and the animator first, then fills the
 * component through the small helpers, which store the texts and the bar on it as they make them.
 * The clips come last, since they are built from the finished component. After that the fade and
 * the slide run on the animator, and an event at the end of the out-clip hands control back to the
 * component.
 */
#include "content/LoadingScreenBuilder.h"

#include <string>

#include "content/ui/GameSprites.h"
#include "content/ui/UiElements.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Loading.h"

namespace hl {

namespace {

// String literals in a static array, so the span that LoadingTips returns stays valid for the
// whole run.
constexpr const char* kTips[] = {
    "Drift through the drift zones to fill your nitrous gauge.",
    "Save your nitro for the long straights.",
    "Time in the air and stunts off the ramps add to your reward at the finish.",
    "In elimination races the last car goes out each time the clock runs out: stay ahead of it.",
    "Watch for the wrong-way sign: it tells you when you are heading back down the track.",
    "Paint, wheels, decals, wraps and suspension: make your car your own in the garage.",
    "Win the newest level of a mode to unlock the next one.",
};

constexpr Vector2 kCentred{0.5f, 0.5f};

void BuildTexts(Transform& panel) {
  ui::MakeText("Title", panel, {{0.5f, 1.0f}, {0.0f, -90.0f}, {1100.0f, 130.0f}}, "HOVERLINE", 110,
               LoadingLook::kTitle, TextAnchor::MiddleCenter, true);
  ui::MakeImage("Title underline", panel, {{0.5f, 1.0f}, {0.0f, -226.0f}, {420.0f, 6.0f}},
                LoadingLook::kAccent, sprite::kBar);
}

// Stores the two value texts on `loading` and returns their group hidden, so the texts can be
// filled in before the group is shown.
GameObject* BuildRaceInfo(Transform& panel, Loading& loading) {
  RectTransform* group = ui::MakeRect("RaceInfo", panel, {{0.5f, 0.5f}, {0.0f, 10.0f}, {700.0f, 120.0f}});
  Transform& g = group->transform();
  ui::MakeImage("Backing", g, {{0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 120.0f}}, LoadingLook::kBarTrack,
                sprite::kPanel);
  // Anchors at a quarter and three quarters split the 700-wide group into two columns. With the
  // pivot in the middle, a 320-wide text centres on 175 or 525 and covers 15 to 335 or 365 to 685,
  // so the columns stay 30 units apart.
  ui::MakeText("Mode label", g, {{0.25f, 0.5f}, {0.0f, 26.0f}, {320.0f, 30.0f}, kCentred}, "MODE", 22,
               LoadingLook::kAccent, TextAnchor::MiddleCenter, true);
  loading.raceTypeVal = ui::MakeText("Mode", g, {{0.25f, 0.5f}, {0.0f, -16.0f}, {320.0f, 44.0f}, kCentred},
                                     "", 36, LoadingLook::kTitle, TextAnchor::MiddleCenter, true);
  ui::MakeText("Level label", g, {{0.75f, 0.5f}, {0.0f, 26.0f}, {320.0f, 30.0f}, kCentred}, "LEVEL", 22,
               LoadingLook::kAccent, TextAnchor::MiddleCenter, true);
  loading.levelNoVal = ui::MakeText("Level", g, {{0.75f, 0.5f}, {0.0f, -16.0f}, {320.0f, 44.0f}, kCentred},
                                    "", 36, LoadingLook::kTitle, TextAnchor::MiddleCenter, true);
  group->gameObject()->SetActive(false);
  return group->gameObject();
}

void BuildFooter(Transform& panel, Loading& loading) {
  loading.TipsVal = ui::MakeText("Tip", panel, {{0.5f, 0.0f}, {0.0f, 110.0f}, {1000.0f, 70.0f}}, "", 24,
                                 LoadingLook::kText, TextAnchor::MiddleCenter);
  ui::ProgressBar bar = ui::MakeProgressBar("Bar", panel, {{0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 26.0f}},
                                            LoadingLook::kBarTrack, LoadingLook::kAccent);
  // The bar's filler is kept as a transform, so progress is shown by scaling it.
  loading.FillerScaler = bar.filler;
  loading.VersionVal = ui::MakeText("Version", panel, {{1.0f, 0.0f}, {-20.0f, 16.0f}, {240.0f, 26.0f}}, "",
                                    18, LoadingLook::kText, TextAnchor::LowerRight);
}

}  // namespace

std::span<const char* const> LoadingTips() { return kTips; }

Loading* BuildLoadingScreen(GlobalManager* global, Transform* parent) {
  Canvas* canvas = ui::MakeScreenCanvas("Loading", LoadingLook::kSortingOrder, parent);
  GameObject& root = *canvas->gameObject();
  root.AddComponent<CanvasGroup>();
  RectTransform* panel = ui::MakeStretched("Panel", root.transform());
  ui::MakeStretchedImage("Background", panel->transform(), LoadingLook::kBackground);
  auto* animator = root.AddComponentWith<Animator>([](Animator& a) {
    a.updateMode = Animator::UpdateMode::UnscaledTime;  // an ad may hold the time scale at 0 meanwhile
  });
  // The references are set inside the callback so that they are in place before the component
  // wakes up.
  auto* loading = root.AddComponentWith<Loading>([&](Loading& l) {
    l.canvas = canvas;
    l.Panel = panel->gameObject();
    l._animation = animator;
    l.Glbl = global;
    // Copies each tip into the component's own list, so changing that list leaves the shared array
    // as it is.
    for (const char* tip : kTips) l.Tips.emplace_back(tip);
    BuildTexts(panel->transform());
    l.LevelInfoParent = BuildRaceInfo(panel->transform(), l);
    BuildFooter(panel->transform(), l);
  });
  // Has to follow the callback above: the clips take the panel from `loading` and the CanvasGroup
  // from its object.
  AddLoadingClips(*animator, *loading);
  // Hides the screen through its canvas alone; the objects stay active.
  canvas->SetEnabled(false);
  return loading;
}

void AddLoadingClips(Animator& animator, Loading& loading) {
  const float t = LoadingLook::kClipSeconds;
  const float slide = LoadingLook::kSlide;
  // An empty path addresses the animator's own object, where the CanvasGroup sits, and "Panel" its
  // child of that name. The panel rises from -60 to 0 on the way in and from 0 to 60 on the way
  // out, so it keeps moving the same way.
  AnimationClip in(Loading::kInClip);
  in.Float("", AnimProperty::GroupAlpha, {{0.0f, 0.0f}, {t, 1.0f}})
      .Vec2("Panel", AnimProperty::AnchoredPosition, {{0.0f, {0.0f, -slide}}, {t, {0.0f, 0.0f}}},
            KeyInterpolation::Smooth);
  AnimationClip out(Loading::kOutClip);
  // The event stays with the clip and may fire after the screen's objects are gone, so it holds
  // Refs and tests each one instead of keeping plain pointers.
  Ref<Loading> screen(&loading);
  Ref<CanvasGroup> group(loading.gameObject()->GetComponent<CanvasGroup>());
  Ref<RectTransform> panel(loading.Panel ? loading.Panel->GetComponent<RectTransform>() : nullptr);
  out.Float("", AnimProperty::GroupAlpha, {{0.0f, 1.0f}, {t, 0.0f}})
      .Vec2("Panel", AnimProperty::AnchoredPosition, {{0.0f, {0.0f, 0.0f}}, {t, {0.0f, slide}}},
            KeyInterpolation::Smooth)
      .AddEvent(t, [screen, group, panel] {
        Loading* l = screen.Get();
        if (!l) return;
        // Must come before the canvas test: if the canvas is still enabled after this call, the
        // screen is in view and its look is left alone.
        l->DeInitialize();
        // Once hidden, put the screen back as it looks when shown at once, for a later Initialize.
        if (l->canvas && l->canvas->enabled()) return;
        // The clip has just left alpha at 0 and the panel 60 units up. Without these two lines,
        // enabling the canvas without the in-clip would show nothing.
        if (CanvasGroup* g = group.Get()) g->alpha = 1.0f;
        if (RectTransform* r = panel.Get()) r->anchoredPosition = {0.0f, 0.0f};
      });
  animator.AddClip(std::move(in));
  animator.AddClip(std::move(out));
}

}  // namespace hl
