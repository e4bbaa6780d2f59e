/*
 * Loads the catalogue's cars and wheel sets through the asset registry or builds them directly,
 * then checks the resulting object trees. SetUp fills the catalogue first, because both
 * registrations read from it, and the hook given to the car registration adds a probe to a car's
 * root. Tests that go through the registry must run frames before a result is there, while those
 * calling Build get their object at once. Checks for sharing compare addresses of meshes,
 * materials and transforms, so an equal copy would not pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestEngine.h"
#include "content/TextureLibrary.h"
#include "content/cars/CarModels.h"
#include "content/cars/WheelSetModels.h"
#include "platform/assets/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "progress/CarCustomization.h"
#include "progress/CarCustomizer.h"
#include "progress/Wheels_manager.h"
#include "support/TempDataFolder.h"

namespace hl {
namespace {

// Stands in for the race's behaviour components: records what it saw when it woke up.
class BehaviourProbe : public Component {
 public:
  // Address of the entry the hook was called with, compared with the catalogue's own entry, so the
  // hook must be handed that object and not a copy.
  const CarModelEntry* entry = nullptr;
  bool sawCustomizer = false;
  // The customizer is dereferenced without a null check, so it must already sit on the same object
  // when the probe wakes. A set car_SO then shows that the model was filled in before the hook's
  // component awoke.
  void Awake() override { sawCustomizer = GetComponent<CarCustomizer>()->car_SO != nullptr; }
};

class CarModelsTest : public EngineTest {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(catalog.LoadDefault(TextureLibrary::Get, &error)) << error;
    CarModels::Register(catalog, [](GameObject& root, const CarModelEntry& entry) {
      root.AddComponentWith<BehaviourProbe>([&](BehaviourProbe& p) { p.entry = &entry; });
    });
    WheelSetModels::Register(catalog.Inventory());
  }
  // Runs two frames so that the asynchronous load can finish before its result is read. The status
  // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
  // value; callers check the pointer themselves.
  GameObject* Load(const std::string& key) {
    InstantiateHandle h = Assets::InstantiateAsync({key});
    Frames(2);
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << key;
    return h.Result();
  }

  // Declared before the catalogue, so it is constructed first and destroyed last.
  testing::TempDataFolder folder;
  CarCatalog catalog;
};

TEST_F(CarModelsTest, EveryCarHasItsCustomizerMountsAndPhysics) {
  for (int i = 0; i < catalog.CarCount(); ++i) {
    SCOPED_TRACE(i);
    const CarModelEntry& entry = *catalog.Entry(i);
    GameObject* car = Load(entry.model.key);
    ASSERT_NE(car, nullptr);
    auto* c = car->GetComponent<CarCustomizer>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->car_SO, entry.car.get());
    Transform& t = car->transform();
    for (const char* path : {"carBody_point/CarBody", "wheels_point/Wheels/FrontLeftWheel",
                             "wheels_point/Wheels/FrontRightWheel", "FailCam"}) {
      EXPECT_NE(t.Find(path), nullptr) << path;
    }
    EXPECT_FALSE(t.Find("FailCam")->gameObject()->activeSelf());
    // The customizer must point at the very transform found by path, not at another object
    // standing in the same place.
    EXPECT_EQ(c->Front_Left, t.Find("wheels_point/Wheels/FrontLeftWheel"));
    EXPECT_TRUE(c->car_body->IsChildOf(*t.Find("carBody_point/CarBody")));
    // Left is negative x and ahead is positive z, so swapped mounts fail here even when all the
    // paths exist.
    EXPECT_LT(c->Front_Left->localPosition().x, 0.0f);
    EXPECT_GT(c->Front_Left->localPosition().z, c->Back_Left->localPosition().z);
    ASSERT_NE(car->GetComponent<Rigidbody>(), nullptr);
    const auto* box = car->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3(entry.body.width, entry.body.height, entry.body.length));

    // Paint reaches every painted part through one material; the decals share another.
    ASSERT_TRUE(c->carBody_mat);
    std::vector<MeshRenderer*> renderers;
    c->car_body->gameObject()->GetComponentsInChildren(renderers, true);
    int painted = 0;
    // Each comparison adds 0 or 1, so this counts the renderers whose first material is the shared
    // paint object.
    for (MeshRenderer* r : renderers) painted += r->materials[0] == c->carBody_mat;
    // A lower bound: the hull, one for fins however many there are, one for a spoiler, and two for
    // side pods. With fins 2, a spoiler height above zero and sidePods 1, that is 1 + 1 + 1 + 2 =
    // 5.
    EXPECT_GE(painted, 1 + (entry.body.fins > 0) + (entry.body.spoilerHeight > 0) + 2 * entry.body.sidePods);
    // The first pass compares slot 0 with itself, but its null check protects the later passes,
    // which all read slot 0.
    for (Transform* d : c->decalPos) {
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->gameObject()->GetComponent<MeshRenderer>()->materials[0],
                c->decalPos[0]->gameObject()->GetComponent<MeshRenderer>()->materials[0]);
    }
    EXPECT_EQ(c->carBody_mat->color, entry.car->DefaulColor);

    auto* probe = car->GetComponent<BehaviourProbe>();
    ASSERT_NE(probe, nullptr) << "the hook adds the behaviour";
    EXPECT_EQ(probe->entry, &entry);
    EXPECT_TRUE(probe->sawCustomizer) << "the behaviour wakes up after the model is complete";
  }
}

TEST_F(CarModelsTest, BodiesAndWheelSetsLookDifferent) {
  // Equal signatures collapse into one set element, so the set reaches the car count only if no
  // two cars match.
  std::set<std::vector<float>> hulls;
  for (int i = 0; i < catalog.CarCount(); ++i) {
    const CarModelEntry& entry = *catalog.Entry(i);
    GameObject* car = CarModels::Build(entry, nullptr);
    std::vector<MeshRenderer*> parts;
    car->GetComponentsInChildren(parts);
    // Three floats per renderer in traversal order, so ten parts give thirty values. Cars differ
    // if a part's size or the number of parts differs; positions and colours do not count.
    std::vector<float> signature;
    for (MeshRenderer* r : parts) {
      const Vector3 size = r->mesh->bounds().size();
      signature.insert(signature.end(), {size.x, size.y, size.z});
    }
    hulls.insert(signature);
  }
  EXPECT_EQ(hulls.size(), static_cast<std::size_t>(catalog.CarCount()));

  std::set<std::vector<std::string>> looks;
  for (int style = 0; style < WheelSetModels::kStyleCount; ++style) {
    GameObject* set = WheelSetModels::Build(style, nullptr);
    auto* manager = set->GetComponent<Wheels_manager>();
    ASSERT_NE(manager, nullptr);
    // Two corners pointing at the same transform would leave fewer than four elements.
    std::set<Transform*> wheels{manager->FL, manager->FR, manager->BL, manager->BR};
    EXPECT_EQ(wheels.size(), 4u);
    // The look is the ordered list of piece names under the front left wheel. Styles that differ
    // only in dimensions, with the same names, would count as equal and fail the test.
    std::vector<std::string> pieces;
    for (int i = 0; i < manager->FL->childCount(); ++i)
      pieces.push_back(manager->FL->GetChild(i)->gameObject()->name);
    looks.insert(pieces);
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(WheelSetModels::kStyleCount));
  for (int i = 0; i < catalog.Inventory().ItemCount(ItemType::Wheel); ++i)
    EXPECT_TRUE(Assets::IsRegistered(catalog.Inventory().Wheel(i)->_object.key));
}

// The garage, the race and the ghost all build the same cars again and again: the meshes are made once.
TEST_F(CarModelsTest, EveryCopyOfACarSharesItsMeshes) {
  const CarModelEntry& entry = *catalog.Entry(1);
  // Collects mesh addresses in traversal order. The cars built here are not destroyed during the
  // test, so the addresses stay comparable.
  auto meshes = [](GameObject* car) {
    std::vector<MeshRenderer*> parts;
    car->transform().Find("carBody_point/CarBody")->gameObject()->GetComponentsInChildren(parts);
    std::vector<const Mesh*> out;
    for (MeshRenderer* r : parts) out.push_back(r->mesh.get());
    return out;
  };
  const std::vector<const Mesh*> first = meshes(CarModels::Build(entry, nullptr));
  EXPECT_EQ(meshes(CarModels::Build(entry, nullptr)), first);
  // Asks only that the two lists differ somewhere; two models may still have some meshes in
  // common.
  EXPECT_NE(meshes(CarModels::Build(*catalog.Entry(2), nullptr)), first);
}

// The garage's count: the model's own load and the four customization steps.
TEST_F(CarModelsTest, AShippedCarIsPutTogetherInFiveSteps) {
  Cars& car = *catalog.Car(0);
  // The choices must be saved before the load starts, because the callback below reads the car
  // back with GetFromJson before applying them.
  car.Initialize();
  car.UnlockCustomization(ItemType::Wheel, 3);
  car.UnlockCustomization(ItemType::Decal, 2);
  car.UnlockCustomization(ItemType::Wrap, 3);
  car._cardata.isWrapApplied = true;
  car.SaveIntoJson();

  int steps = 0;
  GameObject* wheels = nullptr;
  // The callbacks capture locals by reference, which works because the frames that run them are
  // pumped inside this test.
  Assets::InstantiateAsync(catalog.Entry(0)->model, nullptr, [&](const InstantiateHandle& h) {
    ++steps;
    auto* c = h.Result()->GetComponent<CarCustomizer>();
    c->car_SO->GetFromJson();
    CarCustomization::Apply(
        *c, catalog.Inventory(), [&] { ++steps; }, [&](GameObject* w) { wheels = w; });
  });
  Frames(1);
  // One step for the model plus three of the four customization steps; the last one arrives a
  // frame later and makes five.
  EXPECT_EQ(steps, 4);
  Frames(1);
  EXPECT_EQ(steps, 5);
  ASSERT_NE(wheels, nullptr);
  EXPECT_EQ(wheels->name, "Wheels_IonDiscs");
  auto* c = GameObject::Find("Car_Sparrow")->GetComponent<CarCustomizer>();
  EXPECT_EQ(c->carBody_mat->mainTexture->name, "wrap_flames");
  // Exactly one child means that the mount holds a single wheel, with nothing left over beside it.
  EXPECT_EQ(c->Front_Right->childCount(), 1);
  // Reads the second spot, not the first, so the decal must have reached more than one place.
  const auto* decal = c->decalPos[1]->gameObject()->GetComponent<MeshRenderer>()->material();
  EXPECT_EQ(decal->mainTexture->name, "decal_number7");
}

}  // namespace
}  // namespace hl
