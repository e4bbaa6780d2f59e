// Apart from the other track objects: the renderer's and the physics' Bounds do not meet in one file.
#include <memory>

#include "TestEngine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "race/RuntimeBatcher.h"

namespace hl {
namespace {

TEST_F(EngineTest, TheBatcherCombinesOnlyStaticMeshes) {
  GameObject* env = GameObject::Create("Environment");
  std::shared_ptr<Mesh> mesh = MeshBuilder::Box({1, 1, 1});
  // Children 0 and 1 of the environment are static and child 2 is not, so the checks below can
  // pick pieces by index. All three share one mesh but have a material each.
  for (bool isStatic : {true, true, false}) {
    auto* r = GameObject::Create("Piece", &env->transform())->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->SetMaterial(std::make_shared<Material>());
    r->isStatic = isStatic;
  }
  auto* batcher = GameObject::Create("Batcher")->AddComponent<RuntimeBatcher>();
  batcher->currentEnv = env;
  batcher->GetObjectsForBatching();
  // The two static pieces are collected and their own renderers switched off, while the third goes
  // on drawing itself.
  EXPECT_EQ(batcher->objectsForStaticBatch.size(), 2u);
  EXPECT_FALSE(env->transform().GetChild(0)->gameObject()->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(env->transform().GetChild(2)->gameObject()->GetComponent<MeshRenderer>()->enabled());
}

}  // namespace
}  // namespace hl
