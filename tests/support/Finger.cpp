/*
 * Finds buttons by the captions they show and sends touches to them through the input state.
 * Lookups walk the loaded scenes of the current engine, so one must be running. A tap by caption
 * finds the button, checks that nothing covers it, then touches its centre; taps on a button or a
 * point skip those checks. The step callback runs frames between touch events.
 */
#include "support/Finger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"

namespace hl::testing {

namespace {

std::string Upper(std::string s) {
  // Taking unsigned char matters: toupper is undefined for the negative values a plain char can
  // hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// Adds to the caller's list in scene and root order, which is also the order Find chooses by.
void PressableButtons(std::vector<Button*>& out) {
  std::vector<GameObject*> roots;
  for (const auto& scene : Engine::Current()->Scenes()) {
    roots.clear();
    scene->GetRootGameObjects(roots);
    for (GameObject* root : roots) {
      std::vector<Button*> found;
      root->GetComponentsInChildren<Button>(found);
      for (Button* b : found)
        if (b->IsInteractable()) out.push_back(b);
    }
  }
}

// Expects `wanted` already in upper case. The whole text must match, so "PLAY" does not find "Play
// again", and hidden texts do not count.
bool Shows(const Button& button, const std::string& wanted) {
  std::vector<Text*> texts;
  button.gameObject()->GetComponentsInChildren<Text>(texts);
  for (const Text* t : texts)
    if (t->isActiveAndEnabled() && Upper(t->text) == wanted) return true;
  return false;
}

}  // namespace

std::vector<Button*> Finger::Pressable(const std::string& caption) {
  std::vector<Button*> all, out;
  PressableButtons(all);
  const std::string wanted = Upper(caption);
  for (Button* b : all)
    if (Shows(*b, wanted)) out.push_back(b);
  return out;
}

std::string Finger::CaptionsOnScreen() {
  std::vector<Button*> all;
  PressableButtons(all);
  std::string out;
  for (Button* b : all) {
    std::vector<Text*> texts;
    b->gameObject()->GetComponentsInChildren<Text>(texts);
    out += "[" + b->gameObject()->name;
    for (const Text* t : texts)
      if (t->isActiveAndEnabled() && !t->text.empty()) out += " '" + t->text + "'";
    out += "] ";
  }
  return out;
}

Button* Finger::Find(const std::string& caption) {
  std::vector<Button*> found = Pressable(caption);
  if (found.empty()) {
    ADD_FAILURE() << "no button shows '" << caption << "'; on screen: " << CaptionsOnScreen();
    return nullptr;
  }
  // When several buttons show the caption, the first in scene order is taken.
  return found.front();
}

Vector2 ScreenCentre(const Button& button) {
  const Rect r = button.gameObject()->GetComponent<RectTransform>()->ScreenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

GameObject* Finger::Covering(const Button& button) {
  UIEventSystem* events = UIEventSystem::Current();
  if (!events) return nullptr;
  GameObject* hit = events->RaycastAt(ScreenCentre(button));
  // The ray may hit the button's own caption or picture, so the walk goes up the parents; reaching
  // the button means that the touch is its own.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (t == &button.transform()) return nullptr;
  return hit;
}

bool Finger::Tap(const std::string& caption) {
  Button* button = Find(caption);
  if (!button) return false;
  if (GameObject* cover = Covering(*button)) {
    ADD_FAILURE() << "'" << caption << "' is covered by '" << cover->name << "'";
    return false;
  }
  Tap(*button);
  return true;
}

void Finger::Tap(const Button& button) { TapAt(ScreenCentre(button)); }

void Finger::TapAt(Vector2 point) {
  InputState::TouchEvent(1, TouchPhase::Began, point);
  // Frames run between press and lift, so the interface sees them as separate steps.
  step(2);
  InputState::TouchEvent(1, TouchPhase::Ended, point);
  step(2);
}

void Finger::Drag(Vector2 from, Vector2 to, int frames) {
  InputState::TouchEvent(2, TouchPhase::Began, from);
  step(1);
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last move land exactly on the target: with 4 frames, t is 0.25,
    // 0.5, 0.75 and 1.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    InputState::TouchEvent(2, TouchPhase::Moved, from + (to - from) * t);
    step(1);
  }
  InputState::TouchEvent(2, TouchPhase::Ended, to);
  step(2);
}

}  // namespace hl::testing
