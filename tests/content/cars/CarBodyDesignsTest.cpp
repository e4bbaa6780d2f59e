#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/TextureLibrary.h"
#include "content/cars/CarBodyDesigns.h"
#include "progress/CarCatalog.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// A body's outline seen from one side: which cells of a grid it covers. The grid runs from the body's tail
// to its nose and is scaled by the body's length alone, so two cars that differ only in size have the same
// outline while a short wide body and a long slim one do not. From above it is centred on the middle line;
// from the side it stands on the body's lowest point.
class Outline {
 public:
  static constexpr int kAlong = 48, kAcross = 20;
  // How far the grid reaches across, up or out from the middle, in body lengths: past every car's cab,
  // fins and wing tips.
  static constexpr float kReach = 0.36f;

  // `across` picks the second axis: 1 (y, the side view) or 0 (x, the view from above).
  Outline(const CarBodyDesign& design, int across) : cells(kAlong * kAcross, false) {
    std::vector<std::array<Vector2, 3>> tris;
    Vector2 lo(1e9f), hi(-1e9f);
    for (const CarBodyPart& part : design.parts) {
      const Mesh& mesh = *part.mesh;
      const auto& v = mesh.vertices();
      const auto& idx = mesh.triangles();
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        std::array<Vector2, 3> t;
        for (int k = 0; k < 3; ++k) {
          const Vector3 p = part.position + part.rotation * v[idx[i + k]];
          t[k] = {p.z, p[across]};
          lo = glm::min(lo, t[k]);
          hi = glm::max(hi, t[k]);
        }
        tris.push_back(t);
      }
    }
    const float length = std::max(hi.x - lo.x, 1e-4f);
    const Vector2 origin(lo.x, across == 1 ? lo.y : -kReach * length);
    const Vector2 scale(kAlong / length, kAcross / ((across == 1 ? kReach : 2.0f * kReach) * length));
    for (auto& t : tris) {
      for (Vector2& p : t) p = (p - origin) * scale;
      Fill(t);
    }
  }

  // Shared cells over the cells either covers: 1 for the same outline.
  float Likeness(const Outline& other) const {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      both += cells[i] && other.cells[i];
      either += cells[i] || other.cells[i];
    }
    return either ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
  }

 private:
  static float Edge(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  }
  void Fill(const std::array<Vector2, 3>& t) {
    const Vector2 lo = glm::min(t[0], glm::min(t[1], t[2])), hi = glm::max(t[0], glm::max(t[1], t[2]));
    for (int y = std::max(0, static_cast<int>(lo.y)); y < std::min(kAcross, static_cast<int>(hi.y) + 1);
         ++y) {
      for (int x = std::max(0, static_cast<int>(lo.x)); x < std::min(kAlong, static_cast<int>(hi.x) + 1);
           ++x) {
        const Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float e0 = Edge(t[0], t[1], c), e1 = Edge(t[1], t[2], c), e2 = Edge(t[2], t[0], c);
        if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) cells[y * kAlong + x] = true;
      }
    }
  }

  std::vector<bool> cells;
};

// Above this, two outlines read as one shape; the shipped cars must all stay below it, and one silhouette
// at two cars' proportions must stay above it (so the measure does tell shapes apart, not sizes).
constexpr float kSameShape = 0.83f;

class CarBodyDesignsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;
  }
  testing::TempDataFolder folder;
  CarCatalog catalog;
};

TEST_F(CarBodyDesignsTest, EveryTwoCarsDifferInOutlineFromTheSideAndFromAbove) {
  struct View {
    const char* name;
    int across;
  };
  for (const View view : {View{"side", 1}, View{"top", 0}}) {
    SCOPED_TRACE(view.name);
    std::vector<Outline> outlines;
    for (const CarModelEntry& entry : catalog.Entries())
      outlines.emplace_back(CarBodyDesigns::For(entry.body), view.across);
    for (std::size_t a = 0; a < outlines.size(); ++a) {
      for (std::size_t b = a + 1; b < outlines.size(); ++b) {
        const float likeness = outlines[a].Likeness(outlines[b]);
        EXPECT_LT(likeness, kSameShape)
            << catalog.Car(static_cast<int>(a))->car_Name << " and "
            << catalog.Car(static_cast<int>(b))->car_Name << " share one outline (" << likeness << ")";
      }
    }
  }
}

TEST_F(CarBodyDesignsTest, OneSilhouetteAtAnotherCarsProportionsKeepsItsOutline) {
  for (int s = 0; s < kCarSilhouetteCount; ++s) {
    const auto silhouette = static_cast<CarSilhouette>(s);
    SCOPED_TRACE(std::string(NameOf(silhouette)));
    CarBodyShape small = catalog.Entry(0)->body, big = catalog.Entry(4)->body;
    small.silhouette = big.silhouette = silhouette;
    // The same fins, wing and pods: only the proportions differ.
    big.fins = small.fins;
    big.finHeight = small.finHeight;
    big.spoilerHeight = small.spoilerHeight;
    big.sidePods = small.sidePods;
    for (int across : {1, 0}) {
      const float likeness =
          Outline(CarBodyDesigns::Make(small), across).Likeness(Outline(CarBodyDesigns::Make(big), across));
      EXPECT_GT(likeness, kSameShape) << (across ? "side" : "top");
    }
  }
}

// Every triangle of a part in the car's space, with the part's own normal.
struct Facet {
  Vector3 a, b, c, n;
};

std::vector<Facet> Facets(const CarBodyPart& part) {
  std::vector<Facet> out;
  const auto& v = part.mesh->vertices();
  const auto& normals = part.mesh->normals();
  const auto& idx = part.mesh->triangles();
  for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
    auto at = [&](std::size_t k) { return part.position + part.rotation * v[idx[i + k]]; };
    out.push_back({at(0), at(1), at(2), part.rotation * normals[idx[i]]});
  }
  return out;
}

// How far along the ray the nearest facet of the body is; a large number for none.
float Distance(const CarBodyDesign& design, const Vector3& from, const Vector3& dir) {
  float nearest = 1e9f;
  for (const CarBodyPart& part : design.parts) {
    for (const Facet& f : Facets(part)) {
      const Vector3 e1 = f.b - f.a, e2 = f.c - f.a, p = glm::cross(dir, e2);
      const float det = glm::dot(e1, p);
      if (std::abs(det) < 1e-8f) continue;
      const Vector3 t = from - f.a;
      const float u = glm::dot(t, p) / det;
      const Vector3 q = glm::cross(t, e1);
      const float w = glm::dot(dir, q) / det, d = glm::dot(e2, q) / det;
      if (u < -1e-4f || w < -1e-4f || u + w > 1.0f + 1e-4f || d <= 0.0f) continue;
      nearest = std::min(nearest, d);
    }
  }
  return nearest;
}

TEST_F(CarBodyDesignsTest, EveryPartIsClosedAndFacesOut) {
  for (const CarModelEntry& entry : catalog.Entries()) {
    for (const CarBodyPart& part : CarBodyDesigns::For(entry.body).parts) {
      SCOPED_TRACE(entry.car->car_Name + " " + part.name);
      ASSERT_TRUE(part.mesh);
      // Wound so the renderer's back-face culling keeps the outside: cross(b - a, c - a) along the normal.
      // And the volume it encloses counts up: a solid turned inside out would take away from it.
      int inward = 0;
      float volume = 0.0f;
      for (const Facet& f : Facets(part)) {
        inward += glm::dot(glm::cross(f.b - f.a, f.c - f.a), f.n) <= 0.0f;
        volume += glm::dot(f.a, glm::cross(f.b, f.c)) / 6.0f;
      }
      EXPECT_EQ(inward, 0);
      EXPECT_GT(volume, 0.0f);
    }
  }
}

// The decals, the brake lamps and the thruster glows sit on the body, not floating off it or sunk in it.
TEST_F(CarBodyDesignsTest, TheSpotsSitOnTheBody) {
  constexpr float kBack = 0.4f, kTolerance = 0.05f;
  for (const CarModelEntry& entry : catalog.Entries()) {
    SCOPED_TRACE(entry.car->car_Name);
    const CarBodyDesign& d = CarBodyDesigns::For(entry.body);
    struct Spot {
      const char* name;
      Vector3 at, out;
      float gap;  // how far off the surface it is meant to be
    };
    std::vector<Spot> spots = {{"hood decal", d.hood.position, d.hood.normal, 0.012f},
                               {"left decal", d.flankLeft.position, d.flankLeft.normal, 0.012f},
                               {"right decal", d.flankRight.position, d.flankRight.normal, 0.012f}};
    for (const Vector3& lamp : d.brakeLamps)
      spots.push_back(
          {"brake lamp", lamp + Vector3(0.0f, 0.0f, -d.brakeLampSize.z * 0.5f), Vec3::back, 0.0f});
    ASSERT_FALSE(d.thrusters.empty());
    for (const CarNozzle& n : d.thrusters) spots.push_back({"thruster", n.position, Vec3::back, 0.0f});
    for (const Spot& spot : spots) {
      const float found = Distance(d, spot.at + spot.out * kBack, -spot.out);
      EXPECT_NEAR(found, kBack + spot.gap, kTolerance) << spot.name;
    }
  }
}

}  // namespace
}  // namespace hl
