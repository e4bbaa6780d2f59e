/*
 * Builds the wheel sets from simple meshes and registers one builder for each style. Build takes a
 * row of the style table, makes the set's two materials, runs the row's piece function once on
 * each of four wheel transforms and hands those transforms to the Wheels_manager on the root.
 * Register adds the builders first and then checks the inventory's wheel references against the
 * registered keys, an order the check depends on.
 */
#include "content/cars/WheelSetModels.h"

#include <string>

#include "platform/assets/Assets.h"
#include "platform/core/Debug.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Wheels_manager.h"

namespace hl {
namespace {

// Where the wheels stand while the set is not on a car.
constexpr float kSpreadX = 0.8f, kSpreadZ = 1.3f;

// One pair is made for each built set and shared by all its pieces, so changing a material
// recolours the whole set but no other.
struct Look {
  std::shared_ptr<Material> shell, glow;
};

void Piece(Transform* wheel, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
           const Vector3& position = Vec3::zero, const Quaternion& rotation = Quat::identity,
           const Vector3& scale = Vec3::one) {
  GameObject* piece = GameObject::Create(name, wheel);
  piece->transform().SetLocalPosition(position);
  piece->transform().SetLocalRotation(rotation);
  piece->transform().SetLocalScale(scale);
  auto* renderer = piece->AddComponent<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetMaterial(std::move(mat));
}

// A cylinder turned so its axis is the car's X axis: a wheel that rolls forward.
const Quaternion& Rolling() {
  static const Quaternion q = Quat::Euler(0.0f, 0.0f, 90.0f);
  return q;
}

// Unequal scaling flattens the sphere into a pod, lowest in height and longest along the car.
void StockPod(Transform* w, const Look& look) {
  Piece(w, "Pod", MeshBuilder::Sphere(0.5f, 14, 8), look.shell, Vec3::zero, Quat::identity,
        {0.45f, 0.22f, 0.7f});
  Piece(w, "Jet", MeshBuilder::Cylinder(0.12f, 0.06f, 12), look.glow, {0.0f, -0.1f, 0.0f});
}

// The rings' outer faces lie at 0.08 + 0.025 = 0.105 from the middle and the hub reaches 0.12, so
// its ends stay visible.
void TwinRings(Transform* w, const Look& look) {
  for (float x : {-0.08f, 0.08f})
    Piece(w, "Ring", MeshBuilder::Cylinder(0.32f, 0.05f, 20), look.glow, {x, 0.0f, 0.0f}, Rolling());
  Piece(w, "Hub", MeshBuilder::Cylinder(0.12f, 0.24f, 12), look.shell, Vec3::zero, Rolling());
}

// Each blade runs right through the centre, so three of them at 0, 60 and 120 degrees look like
// six spokes. They are slightly wider than the tyre, 0.28 against 0.26, and show on both sides.
void BladeRim(Transform* w, const Look& look) {
  Piece(w, "Tyre", MeshBuilder::Cylinder(0.36f, 0.26f, 20), look.shell, Vec3::zero, Rolling());
  for (int i = 0; i < 3; ++i) {
    Piece(w, "Blade", MeshBuilder::Box({0.28f, 0.06f, 0.6f}), look.glow, Vec3::zero,
          Quat::Euler(static_cast<float>(i) * 60.0f, 0.0f, 0.0f));
  }
}

// Left unturned, the disc lies flat. The core spans -0.08 to 0.02 in height against the disc's
// -0.04 to 0.04, so it glows from the underside only.
void IonDisc(Transform* w, const Look& look) {
  Piece(w, "Disc", MeshBuilder::Cylinder(0.42f, 0.08f, 24), look.shell);
  Piece(w, "Core", MeshBuilder::Cylinder(0.2f, 0.1f, 16), look.glow, {0.0f, -0.03f, 0.0f});
}

void HeavySkid(Transform* w, const Look& look) {
  Piece(w, "Skid", MeshBuilder::Box({0.3f, 0.18f, 0.9f}), look.shell);
  Piece(w, "Thruster", MeshBuilder::Box({0.2f, 0.05f, 0.5f}), look.glow, {0.0f, -0.1f, 0.0f});
}

struct Style {
  const char* name;
  Color shell, glow;
  void (*build)(Transform*, const Look&);
};

// A row's position is its style number and so its "wheels/<index>" key; reordering rows changes
// what the inventory's references show. Too few rows would still compile and leave a null build
// function at the end.
constexpr Style kStyles[WheelSetModels::kStyleCount] = {
    {"StockPods", {0.3f, 0.32f, 0.35f, 1}, {0.3f, 0.7f, 1.0f, 1}, StockPod},
    {"TwinRings", {0.15f, 0.15f, 0.18f, 1}, {0.1f, 1.0f, 0.85f, 1}, TwinRings},
    {"BladeRims", {0.08f, 0.08f, 0.09f, 1}, {0.85f, 0.85f, 0.9f, 1}, BladeRim},
    {"IonDiscs", {0.55f, 0.58f, 0.62f, 1}, {0.75f, 0.3f, 1.0f, 1}, IonDisc},
    {"HeavySkids", {0.35f, 0.28f, 0.18f, 1}, {1.0f, 0.45f, 0.1f, 1}, HeavySkid},
};

}  // namespace

// Returns null, after logging, for a style outside the table, so callers with unchecked numbers
// must test the result.
GameObject* WheelSetModels::Build(int style, Transform* parent) {
  if (style < 0 || style >= kStyleCount) {
    Debug::LogError("there is no wheel set ", style, " (there are ", kStyleCount, ")");
    return nullptr;
  }
  const Style& s = kStyles[style];
  // The glow is unlit so that it keeps its full colour whatever the scene's lighting.
  Look look{std::make_shared<Material>(s.shell), std::make_shared<Material>(s.glow, Material::Shader::Unlit)};
  GameObject* root = GameObject::Create(std::string("Wheels_") + s.name, parent);
  const char* names[4] = {"FL", "FR", "BL", "BR"};
  // Same order as the names above and the manager's fields below: front left, front right, back
  // left, back right.
  const Vector3 spots[4] = {
      {-kSpreadX, 0, kSpreadZ}, {kSpreadX, 0, kSpreadZ}, {-kSpreadX, 0, -kSpreadZ}, {kSpreadX, 0, -kSpreadZ}};
  Transform* wheels[4] = {};
  for (int i = 0; i < 4; ++i) {
    GameObject* wheel = GameObject::Create(names[i], &root->transform());
    wheel->transform().SetLocalPosition(spots[i]);
    s.build(&wheel->transform(), look);
    wheels[i] = &wheel->transform();
  }
  // Added last, so that it wakes up knowing its wheels even when built outside the asset system.
  root->AddComponentWith<Wheels_manager>([&](Wheels_manager& m) {
    m.FL = wheels[0];
    m.FR = wheels[1];
    m.BL = wheels[2];
    m.BR = wheels[3];
  });
  return root;
}

void WheelSetModels::Register(const InventoryQV& inventory) {
  for (int style = 0; style < kStyleCount; ++style) {
    Assets::Register("wheels/" + std::to_string(style),
                     [style](Transform* parent) { return Build(style, parent); });
  }
  // A bad reference is only reported; the item stays in the inventory. Null wheels are passed
  // over.
  for (int i = 0; i < inventory.ItemCount(ItemType::Wheel); ++i) {
    const WheelQV* wheel = inventory.Wheel(i);
    if (wheel && !Assets::IsRegistered(wheel->_object.key))
      Debug::LogError("inventory.json: the wheel item \"", wheel->Name, "\" names the wheel set '",
                      wheel->_object.key, "', which the game does not make");
  }
}

}  // namespace hl
