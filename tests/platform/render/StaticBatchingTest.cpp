/*
 * Builds small scenes of box renderers, runs StaticBatching::Combine on a root object and inspects
 * what it leaves behind. Add places pieces under the root. Combine returns how many merged
 * renderers it made, and Batches finds those again through the "Combined Mesh" prefix of their
 * object names. The checks cover which pieces are merged, how they are grouped by material and
 * layer, and whether counts, bounds and winding of the merged geometry still match the pieces.
 */
#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatching.h"

namespace hl {
namespace {

class BatchingTest : public RenderTest {
 protected:
  std::shared_ptr<Material> red = std::make_shared<Material>(Colors::Red);
  std::shared_ptr<Material> green = std::make_shared<Material>(Colors::Green);
  std::shared_ptr<Mesh> box = MeshBuilder::Box();

  MeshRenderer* Add(GameObject* root, const char* name, Vector3 pos, std::shared_ptr<Material> m,
                    bool isStatic) {
    GameObject* go = GameObject::Create(name, &root->transform());
    go->transform().SetPosition(pos);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->SetMaterial(std::move(m));
    r->isStatic = isStatic;
    return r;
  }
  // Nothing here fixes the order of the result, so callers pick a batch by its material or sort
  // what they read. An ordinary piece whose name began with the same prefix would be counted as a
  // batch.
  static std::vector<MeshRenderer*> Batches(GameObject* root) {
    std::vector<MeshRenderer*> all, out;
    root->GetComponentsInChildren(all);
    for (auto* r : all)
      if (r->gameObject()->name.starts_with("Combined Mesh")) out.push_back(r);
    return out;
  }
};

TEST_F(BatchingTest, StaticRenderersMergePerMaterialAndTheRestAreLeftAlone) {
  red->name = "red";
  green->name = "green";
  GameObject* root = GameObject::Create("env");
  // With the root away from the origin, geometry left in world space would be shifted by the root
  // a second time, and the bounds check below would fail.
  root->transform().SetPosition({100, 0, 0});
  MeshRenderer* a = Add(root, "a", {100, 0, 0}, red, true);
  MeshRenderer* b = Add(root, "b", {102, 0, 0}, red, true);
  MeshRenderer* c = Add(root, "c", {104, 5, 0}, red, true);
  MeshRenderer* g = Add(root, "g", {100, 0, 9}, green, true);
  MeshRenderer* moving = Add(root, "moving", {0, 0, 0}, red, false);
  // Static and red, but disabled: merging it as well would give 48 triangles instead of 36.
  MeshRenderer* off = Add(root, "off", {0, 0, 0}, red, true);
  off->SetEnabled(false);
  GameObject* outside = GameObject::Create("outside");
  outside->AddComponent<MeshRenderer>()->mesh = box;
  outside->GetComponent<MeshRenderer>()->isStatic = true;

  EXPECT_EQ(StaticBatching::Combine(root), 2);
  for (auto* r : {a, b, c, g}) EXPECT_FALSE(r->enabled()) << r->gameObject()->name;
  EXPECT_TRUE(moving->enabled());
  EXPECT_TRUE(outside->GetComponent<MeshRenderer>()->enabled());

  auto batches = Batches(root);
  ASSERT_EQ(batches.size(), 2u);
  MeshRenderer* redBatch = batches[0]->material() == red.get() ? batches[0] : batches[1];
  EXPECT_EQ(redBatch->gameObject()->name, "Combined Mesh (red)");
  // Three red boxes of 12 triangles and 24 vertices each: 36 and 72.
  EXPECT_EQ(redBatch->mesh->triangleCount(), 36);
  EXPECT_EQ(redBatch->mesh->vertexCount(), 72);
  // Geometry is in the root's space, so the batch sits where the pieces were.
  Bounds world = redBatch->worldBounds();
  // Each box reaches 0.5 from its centre, so a at x 100 sets the minimum 99.5, and c at (104, 5)
  // sets the maxima 104.5 and 5.5.
  ExpectNear3(world.min(), {99.5f, -0.5f, -0.5f});
  ExpectNear3(world.max(), {104.5f, 5.5f, 0.5f});
}

TEST_F(BatchingTest, MirroredPiecesKeepFacingOutwardAndLayersStayApart) {
  GameObject* root = GameObject::Create("env");
  MeshRenderer* flipped = Add(root, "flipped", {0, 0, 0}, red, true);
  // A negative scale on one axis reverses the winding, so the merged triangles must have their
  // index order swapped to face outward again.
  flipped->transform().SetLocalScale({-1, 1, 1});
  MeshRenderer* other = Add(root, "other", {3, 0, 0}, red, true);
  other->gameObject()->layer = 5;
  // Both pieces share the red material, so only the layer can account for two batches.
  EXPECT_EQ(StaticBatching::Combine(root), 2);
  for (MeshRenderer* r : Batches(root)) {
    const Mesh& m = *r->mesh;
    for (std::size_t i = 0; i < m.triangles().size(); i += 3) {
      const auto& v = m.vertices();
      const auto& t = m.triangles();
      // The cross product gives the side a triangle faces by its winding; a positive dot product
      // means that it agrees with the stored normal.
      Vector3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      ASSERT_GT(glm::dot(face, m.normals()[t[i]]), 0.0f);
    }
  }
  std::vector<int> layers;
  for (MeshRenderer* r : Batches(root)) layers.push_back(r->gameObject()->layer);
  std::sort(layers.begin(), layers.end());
  EXPECT_EQ(layers, (std::vector<int>{0, 5}));
}

TEST_F(BatchingTest, SubMeshesGoToTheBatchOfTheirMaterial) {
  MeshBuilder mb;
  mb.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  mb.NextSubMesh();
  mb.AddQuad({0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1});
  mb.AddQuad({0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2});
  GameObject* root = GameObject::Create("env");
  MeshRenderer* r = Add(root, "two", {0, 0, 0}, red, true);
  r->mesh = mb.Build();
  r->materials = {red, green};
  Add(root, "box", {5, 0, 0}, green, true);
  EXPECT_EQ(StaticBatching::Combine(root), 2);
  for (MeshRenderer* b : Batches(root)) {
    // Red gets the first sub-mesh, one quad or 2 triangles. Green gets the second, two quads or 4
    // triangles, plus the 12 of the separate box.
    int expected = b->material() == red.get() ? 2 : 4 + 12;
    EXPECT_EQ(b->mesh->triangleCount(), expected);
  }
}

}  // namespace
}  // namespace hl
