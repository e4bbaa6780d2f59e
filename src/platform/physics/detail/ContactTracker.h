#pragma once
// Turns the simulation's contact manifolds into enter/stay/exit reports. After each step it gathers the
// touching pairs, compares them with the previous step's, and delivers the differences to the objects —
// after the step, from buffers sized once, so that steady play allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"

class btDispatcher;

namespace hl {
class Collider;
class Rigidbody;
}  // namespace hl

namespace hl::physics_detail {

struct Record;

class ContactTracker {
 public:
  ContactTracker();

  // Reads the manifolds of the step just taken and queues the reports.
  void Gather(btDispatcher& dispatcher);
  // A record leaves the world: its pairs end, with exits delivered at the next delivery.
  void RecordRemoved(std::uint32_t recordId);
  // Delivers queued reports. Callbacks may add, remove or disable anything; ends caused by them are
  // delivered in the same call.
  void Deliver();
  void Clear();

  int TrackedPairCount() const { return static_cast<int>(previous.size()); }

 private:
  enum class EventKind : std::uint8_t {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionExit
  };
  struct Side {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
  };
  struct Pair {
    std::uint64_t key = 0;
    bool trigger = false;
    Side a, b;  // a has the lower record id
  };
  struct Touch {
    std::uint64_t key = 0;
    std::uint32_t seq = 0;
    const Record* ra = nullptr;
    const Record* rb = nullptr;
    Collider* ca = nullptr;
    Collider* cb = nullptr;
    bool trigger = false;
    int count = 0;
    ContactPoint points[Collision::kMaxContacts];  // normals from b towards a
  };
  struct Event {
    EventKind kind = EventKind::TriggerEnter;
    Pair pair;
    Vector3 velocityA{0.0f}, velocityB{0.0f};
    int count = 0;
    ContactPoint points[Collision::kMaxContacts];
  };

  void AddManifoldTouch(const Record& r0, const Record& r1, const void* manifold, std::uint32_t seq);
  void MergeTouches();
  void Diff();
  void PushEvent(EventKind kind, const Pair& pair, const Touch* touch);
  void DeliverOne(const Event& e);
  void DeliverTrigger(const Event& e);
  void DeliverCollision(const Event& e);

  std::vector<Touch> touches;
  std::vector<Pair> previous, current;
  std::vector<Event> events, pendingExits, batch;
  bool delivering = false;
};

}  // namespace hl::physics_detail
