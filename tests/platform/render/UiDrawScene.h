/*
 * Gives the interface drawing tests a fixture and a set of static builders. MakeCanvas creates a
 * root object, MakeRect hangs a rectangle below any component, and MakeImage and MakeText add
 * their graphic on top of MakeRect. The sprite registry and the screen size are shared by the
 * whole program, so the fixture resets them around each test. A derived SetUp must call this one
 * before it registers sprites, because they are cleared here.
 */
#pragma once
// Canvases, images and texts built by hand for the interface drawing tests.
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace hl {

class UiDrawTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // Sprites registered by an earlier test would otherwise still be found under their names.
    Sprites::Clear();
  }
  void TearDown() override {
    Sprites::Clear();
    Screen::Reset();
    RenderTest::TearDown();
  }

  static Canvas* MakeCanvas(const std::string& name, int order = 0, float match = 0.0f) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    go->AddComponentWith<CanvasScaler>([&](CanvasScaler& s) { s.matchWidthOrHeight = match; });
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = order;
    return c;
  }
  // An element with its lower-left corner at `pos` (canvas units from the parent's lower-left corner).
  static RectTransform* MakeRect(const std::string& name, Component& parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, &parent.transform());
    RectTransform* r = go->AddComponent<RectTransform>();
    // With both anchors in one point the parent's size has no influence, so sizeDelta is the
    // element's full size. The pivot at zero makes anchoredPosition its lower-left corner.
    r->anchorMin = r->anchorMax = Vector2(0.0f);
    r->pivot = Vector2(0.0f);
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
  }
  static Image* MakeImage(const std::string& name, Component& parent, Vector2 pos, Vector2 size,
                          Color color = Colors::White, const std::string& sprite = "") {
    Image* img = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
  }
  static Text* MakeText(const std::string& name, Component& parent, Vector2 pos, Vector2 size,
                        const std::string& s, int fontSize, Color color = Colors::Black) {
    Text* t = MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->color = color;
    return t;
  }
  // A texture of one colour with a 4-texel frame of another, to tell borders from the middle.
  static std::shared_ptr<Texture> FramedTexture(int size, Color frame, Color middle) {
    auto t = std::make_shared<Texture>(size, size, false);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // For a size of 32, texels 4 to 27 on each axis form the middle. At 8 or less nothing is
        // left of it and the whole texture has the frame colour.
        bool edge = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
        t->SetPixel(x, y, edge ? frame : middle);
      }
    // Point filtering keeps frame and middle from blending where they meet.
    t->filterMode = FilterMode::Point;
    // Comes after the pixel writes so that it covers all of them.
    t->Apply();
    return t;
  }
};

}  // namespace hl
