// Fog, quality levels, sky colours and the procedural meshes.
#include <cmath>

#include "RenderFixture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"

namespace hl {
namespace {

TEST(FogTest, EachModeKeepsTheExpectedShareOfTheSurfaceColour) {
  struct Case {
    FogMode mode;
    float distance, start, end, density, kept;
  };
  // Linear keeps (end - distance) / (end - start), held to 0..1: (110 - 85) / 100 = 0.25. The
  // exponential modes keep exp(-x) and exp(-x * x) with x = density * distance; at distance 100 x
  // is 2, giving exp(-2) and exp(-4). Parameters a mode does not use are 0.
  const Case cases[] = {
      {FogMode::Linear, 0, 10, 110, 0, 1.0f},
      {FogMode::Linear, 10, 10, 110, 0, 1.0f},
      {FogMode::Linear, 60, 10, 110, 0, 0.5f},
      {FogMode::Linear, 85, 10, 110, 0, 0.25f},
      {FogMode::Linear, 500, 10, 110, 0, 0.0f},
      {FogMode::Linear, 5, 20, 20, 0, 1.0f},  // an empty range is a hard wall at its end
      {FogMode::Linear, 25, 20, 20, 0, 0.0f},
      {FogMode::Exponential, 0, 0, 0, 0.02f, 1.0f},
      {FogMode::Exponential, 50, 0, 0, 0.02f, std::exp(-1.0f)},
      {FogMode::Exponential, 100, 0, 0, 0.02f, std::exp(-2.0f)},
      {FogMode::ExponentialSquared, 50, 0, 0, 0.02f, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 100, 0, 0, 0.02f, std::exp(-4.0f)},
      {FogMode::ExponentialSquared, 25, 0, 0, 0.02f, std::exp(-0.25f)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RenderSettings::FogFactor(c.mode, c.distance, c.start, c.end, c.density), c.kept, 1e-5f)
        << "mode " << static_cast<int>(c.mode) << " at " << c.distance;
  }
}

TEST_F(RenderTest, SceneFogUsesTheSettingsAndIsOffByDefault) {
  // The one-argument form reads the static settings, and with fog off it keeps the full colour
  // even at 1000. In the linear range 0..200 below, distance 50 keeps 150 / 200 = 0.75.
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(1000.0f), 1.0f);
  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::Linear;
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 200;
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(50.0f), 0.75f);
  RenderSettings::fogMode = FogMode::Exponential;
  RenderSettings::fogDensity = 0.01f;
  EXPECT_NEAR(RenderSettings::FogFactor(100.0f), std::exp(-1.0f), 1e-6f);
}

TEST_F(RenderTest, QualityLevelsClampAndDifferWhereTheyShould) {
  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // Capturing ends before the first ASSERT, which could return from the test and leave a pointer
  // to the dead local log.
  Debug::CaptureInto(nullptr);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("level 7"), std::string::npos);

  const QualityLevel& low = QualitySettings::Level(0);
  const QualityLevel& high = QualitySettings::Level(2);
  EXPECT_FALSE(low.shadows);
  EXPECT_TRUE(high.shadows);
  EXPECT_LT(low.particleScale, QualitySettings::Level(1).particleScale);
  EXPECT_LT(low.drawDistanceScale, high.drawDistanceScale);
  EXPECT_EQ(low.antiAliasing, 0);
  EXPECT_GT(high.antiAliasing, 0);
}

TEST(SkyTest, GradientRunsFromHorizonToTopAndBottom) {
  auto sky = Material::Skybox({0, 0, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 1});
  auto near = [](const Color& a, const Color& b) { return glm::length(a - b) < 1e-4f; };
  EXPECT_TRUE(near(sky->SkyColor({0, 1, 0}), {0, 0, 1, 1}));
  EXPECT_TRUE(near(sky->SkyColor({1, 0, 0}), {1, 1, 1, 1}));
  EXPECT_TRUE(near(sky->SkyColor({0, -1, 0}), {0, 1, 0, 1}));
  // The direction's height, sin 45° = 0.707, is the weight from the white horizon to the blue top,
  // so red is about 0.293. A blend by angle would give 0.5 and fail.
  Color mid = sky->SkyColor(glm::normalize(Vector3(1, 1, 0)));
  EXPECT_GT(mid.r, 0.2f);
  EXPECT_LT(mid.r, 0.4f);  // 1 - sin 45°
}

TEST(MaterialTest, NamedPropertiesReachTheSameValues) {
  Material m;
  m.SetColor("_Color", Colors::Red);
  EXPECT_EQ(m.color, Colors::Red);
  EXPECT_EQ(m.GetColor("_Missing"), Colors::Black);
  auto t = std::make_shared<Texture>(4, 4);
  EXPECT_EQ(m.SampledTexture(), nullptr);
  m.SetTexture("_RenTex", t);
  EXPECT_EQ(m.GetTexture("_RenTex"), t);
  EXPECT_EQ(m.SampledTexture(), t.get());  // a blur material shows its target
  auto main = std::make_shared<Texture>(2, 2);
  // Set after _RenTex, the main texture takes its place in SampledTexture; _RenTex was used while
  // there was no main texture.
  m.SetTexture("_MainTex", main);
  EXPECT_EQ(m.mainTexture, main);
  EXPECT_EQ(m.SampledTexture(), main.get());
}

TEST(TextureTest, PixelsAreRgba8AndClampedAtTheEdges) {
  Texture t(2, 2);
  t.SetPixel(1, 0, {1, 0, 0.5f, 1});
  t.SetPixel(5, 5, Colors::Black);  // outside: ignored
  // Pixel (1, 0) starts at byte 4, with four bytes to a pixel. Its blue of 0.5 is 127.5 out of 255
  // and is stored as 128.
  EXPECT_EQ(t.rgba()[4], 255);
  EXPECT_EQ(t.rgba()[6], 128);
  EXPECT_EQ(t.GetPixel(9, -3), t.GetPixel(1, 0));
  std::uint64_t before = t.version();
  t.Apply();
  EXPECT_NE(t.version(), before);
}

// Every triangle of a primitive must face the way its vertex normals point (clockwise seen from outside).
void ExpectOutwardWinding(const Mesh& m) {
  const auto& v = m.vertices();
  const auto& n = m.normals();
  const auto& idx = m.triangles();
  // A mesh without triangles would pass the loop untested. ASSERT returns from this helper alone,
  // so the calling test goes on.
  ASSERT_FALSE(idx.empty()) << m.name;
  int wrong = 0;
  for (std::size_t i = 0; i < idx.size(); i += 3) {
    // For (0,0,0), (0,1,0), (1,0,0) this gives (0,0,-1), pointing to the side from which the
    // corners run clockwise. Its length varies with the triangle's area, so the check below uses
    // the sign of the dot product.
    Vector3 face = glm::cross(v[idx[i + 1]] - v[idx[i]], v[idx[i + 2]] - v[idx[i]]);
    if (glm::length(face) < 1e-6f) continue;  // the pole rows of a sphere
    Vector3 avg = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
    if (glm::dot(face, avg) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << m.name;
}

TEST(MeshBuilderTest, PrimitivesFaceOutwardAndFillTheirBounds) {
  auto box = MeshBuilder::Box({2, 4, 6});
  ExpectOutwardWinding(*box);
  // Six faces of two triangles make 12, and the plane's 4 by 2 cells make 16. Extents are half
  // sizes, so the cylinder's height of 2 gives 1.
  EXPECT_EQ(box->triangleCount(), 12);
  ExpectNear3(box->bounds().extents, {1, 2, 3});
  auto plane = MeshBuilder::Plane({10, 20}, 4, 2);
  ExpectOutwardWinding(*plane);
  EXPECT_EQ(plane->triangleCount(), 16);
  ExpectNear3(plane->bounds().extents, {5, 0, 10});
  auto cyl = MeshBuilder::Cylinder(0.5f, 2.0f, 12);
  ExpectOutwardWinding(*cyl);
  ExpectNear3(cyl->bounds().extents, {0.5f, 1.0f, 0.5f}, 1e-2f);
  auto sphere = MeshBuilder::Sphere(1.0f, 16, 8);
  ExpectOutwardWinding(*sphere);
  ExpectNear3(sphere->bounds().extents, {1, 1, 1}, 1e-2f);
  auto quad = MeshBuilder::Quad();
  ExpectOutwardWinding(*quad);
  EXPECT_EQ(quad->normals()[0], Vec3::back);  // faces a camera looking down +Z
}

TEST(MeshTest, IndicesPastTheVerticesAreDroppedWithAnError) {
  std::vector<std::string> log;
  Debug::CaptureInto(&log);
  Mesh m;
  m.name = "broken";
  m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
  // Index 7 is past the three vertices, so the second triangle goes; the lone 2 at the end is no
  // full triangle and goes too. One error covers both and names the mesh, so the name is set
  // beforehand.
  m.SetTriangles({0, 1, 2, 0, 1, 7, 2});
  Debug::CaptureInto(nullptr);
  EXPECT_EQ(m.triangleCount(), 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("broken"), std::string::npos);
  m.RecalculateNormals();
  ExpectNear3(m.normals()[0], Vec3::back);
}

TEST(MeshBuilderTest, BuildsSubMeshesFromAddedTriangles) {
  MeshBuilder b;
  b.AddQuad({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, Colors::Red);
  b.NextSubMesh();
  b.AddQuad({0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 0, 1});
  auto m = b.Build("two");
  ASSERT_EQ(m->subMeshCount(), 2);
  // A quad adds two triangles, or six indices, so the second sub-mesh begins at 6. One NextSubMesh
  // call is enough for two, since the first quad already has a sub-mesh to go into.
  EXPECT_EQ(m->subMeshes()[1].indexStart, 6u);
  EXPECT_EQ(m->subMeshes()[1].indexCount, 6u);
  EXPECT_EQ(m->colors()[0], Colors::Red);
}

}  // namespace
}  // namespace hl
