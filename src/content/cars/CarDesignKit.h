#pragma once
// The pieces every body outline is drawn with: the common cross-section profiles, fins, wings, nozzles
// and lamps, and the reading of a loft's surface for the spots that sit on it. Each silhouette's builder
// (CarSilhouettes) holds one kit and adds its parts to the design through it.
#include <vector>

#include "content/cars/CarBodyDesigns.h"

namespace hl {

class CarDesignKit {
 public:
  using Ring = CarBodyMesh::Ring;
  using Profile = CarBodyMesh::Profile;

  // Ring cross-sections, each a right half from the floor up.
  static const Profile& Hexagon();  // narrower at floor and roof than at the belt line
  static const Profile& Octagon();  // near round: pods, nozzles, pipes
  static const Profile& Rounded();  // ten corners: bubbles and teardrops
  static const Profile& Boxy();     // upright flanks, bevelled edges

  explicit CarDesignKit(const CarBodyShape& shape);

  const CarBodyShape& shape() const { return s; }
  float length() const { return s.length; }
  float width() const { return s.width; }
  float height() const { return s.height; }
  float halfWidth() const { return s.width * 0.5f; }
  float tail() const { return -s.length * 0.5f; }
  float nose() const { return s.length * 0.5f; }

  // A fresh mesh for one part, its texture spread over the whole car.
  CarBodyMesh Mesh() const;
  // A part; its lamps join the body's one lamp mesh.
  void Add(const char* name, const CarBodyMesh& mesh, const Vector3& position = Vec3::zero,
           const Quaternion& rotation = Quat::identity, bool glass = false);

  // A swept fin standing on y = 0, its root from z = -chord * 0.1 to `chord`, `thickness` across, with a
  // lamp on its tip.
  static void Fin(CarBodyMesh& m, float height, float chord, float thickness = 0.05f);
  // A wing across X from -halfSpan to halfSpan, an airfoil of `chord` centred on (y, z).
  static void Wing(CarBodyMesh& m, CarBodyMesh::Layer layer, float halfSpan, float chord, float y, float z,
                   float thickness = 0.07f);
  // A nozzle whose mouth is at `mouth`, the tube running `depth` forward into the body.
  static void Nozzle(CarBodyMesh& m, const Vector3& mouth, float radius, float depth = 0.3f);
  // An upright pipe of `radius` from `base` to `base.y + height`.
  static void Stack(CarBodyMesh& m, const Vector3& base, float radius, float height);
  // A round pod along Z, centred on the origin: blunt at the back, tapered at the front.
  static void Pod(CarBodyMesh& m, float radius, float length);

  // The roof of a loft at `z` (its rings' tops, interpolated), and the point of its right flank that stands
  // out furthest (the middle of the upright part where the profile has one): all of the flank above and
  // below it lies further in, so a flat decal there touches the body without sinking into it.
  static float TopAt(const std::vector<Ring>& rings, float z);
  static Vector3 FlankAt(const std::vector<Ring>& rings, const Profile& profile, float z);
  static Ring RingAt(const std::vector<Ring>& rings, float z);

  // The glass over the seat along z from `back` to `front`, sunk into the roof of `hull`.
  void Canopy(const std::vector<Ring>& hull, float centreX, float halfWidth, float back, float front,
              float height, const Profile& profile);
  void Thruster(const Vector3& mouth, float radius);
  // The decal spots: on the roof at `hoodZ`, on both flanks at `flankZ`.
  void Spots(const std::vector<Ring>& hull, const Profile& profile, float hoodZ, float flankZ,
             float hoodSize = 0.55f, float flankSize = 0.55f);
  void BrakeLamps(const Vector3& right, const Vector3& size);

  CarBodyDesign Finish();

 private:
  const CarBodyShape& s;
  CarBodyDesign design;
  CarBodyMesh lamps;
};

}  // namespace hl
