// The authoring helpers: the scale fixer and the spawner.
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "environment/NegToPosEditor.h"
#include "environment/Temp.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

using SceneToolsTest = EngineTest;

TEST_F(SceneToolsTest, NegToPosMakesDirectChildrensXAndZScalePositiveAndLeavesTheRest) {
  GameObject* prop = GameObject::Create("Barrier");
  // The object holding the fixer is negative on every axis too, so a fixer that also changed its
  // own scale would be caught below.
  prop->transform().SetLocalScale({-1, -1, -1});
  auto* fixer = prop->AddComponent<NegToPosEditor>();
  struct Case {
    Vector3 scale, fixed;
  };
  // The sign goes from x and z alone: {-2, 3, -4} becomes {2, 3, 4}, while a negative y stays, as
  // in {1, -1, 1}, and a zero stays zero.
  const Case cases[] = {{{-2, 3, -4}, {2, 3, 4}},
                        {{1, -1, 1}, {1, -1, 1}},
                        {{-0.5f, -2, 0}, {0.5f, -2, 0}},
                        {{3, 1, -3}, {3, 1, 3}}};
  std::vector<Transform*> children;
  for (const Case& c : cases) {
    Transform* t = &GameObject::Create("Part", &prop->transform())->transform();
    t->SetLocalScale(c.scale);
    children.push_back(t);
  }
  GameObject* grandchild = GameObject::Create("Bolt", children[0]);
  grandchild->transform().SetLocalScale({-1, 1, -1});
  fixer->Change();
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i]->localScale(), cases[i].fixed) << "child " << i;
  }
  EXPECT_EQ(prop->transform().localScale(), Vector3(-1, -1, -1));
  EXPECT_EQ(grandchild->transform().localScale(), Vector3(-1, 1, -1)) << "only direct children";
}

TEST_F(SceneToolsTest, TempSpawnsOneInstanceAtTheTemplatesPositionAtTheRoot) {
  GameObject* holder = GameObject::Create("Holder");
  // The holder's and the spawner's offsets are decoys. Placed in the world under the holder, the
  // ramp would stand at (101, 2, 3); the expected (1, 2, 3) is its local position, read as a root
  // position.
  holder->transform().SetPosition({100, 0, 0});
  int built = 0;
  Temp* temp = GameObject::Create("Spawner", &holder->transform())->AddComponentWith<Temp>([&](Temp& t) {
    t.Parent = holder;
    t.Pregav = [&] {
      ++built;
      // Built under some parent, as a builder may: the template's own pose is what counts.
      GameObject* go = GameObject::Create("Ramp", &holder->transform());
      go->transform().SetLocalPosition({1, 2, 3});
      go->transform().SetLocalEulerAngles({0, 90, 0});
      return go;
    };
  });
  temp->transform().SetPosition({-50, 5, 5});
  // Making the component builds nothing. Pregav runs once the frames do, and a single time over
  // all three.
  EXPECT_EQ(built, 0);
  Frames(3);
  EXPECT_EQ(built, 1);
  GameObject* ramp = temp->spawned();
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(ramp->transform().parent(), nullptr);
  EXPECT_EQ(ramp->transform().position(), Vector3(1, 2, 3));
  EXPECT_NEAR(ramp->transform().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(GameObject::Find("Ramp"), ramp);
}

TEST_F(SceneToolsTest, TempWithoutATemplateWarnsAndSpawnsNothing) {
  Debug::ClearDiagnostics();
  // Two ways to have no template: Pregav never set, and a Pregav that returns null.
  Temp* empty = GameObject::Create("Spawner")->AddComponent<Temp>();
  Temp* nothing = GameObject::Create("Spawner2")->AddComponentWith<Temp>([](Temp& t) {
    t.Pregav = [] { return static_cast<GameObject*>(nullptr); };
  });
  Frames(1);
  EXPECT_EQ(empty->spawned(), nullptr);
  EXPECT_EQ(nothing->spawned(), nullptr);
  // One warning from each spawner; the list was emptied at the start, so older messages are not
  // counted.
  EXPECT_EQ(Debug::Diagnostics().size(), 2u);
}

}  // namespace
}  // namespace hl
