#include <string>
#include <vector>

#include "TestEngine.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace hl {
namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string id;
  Event<bool>* source = nullptr;
  void OnValue(bool v) { log->push_back(id + (v ? ":true" : ":false")); }
  void OnceOnly(bool v) {
    log->push_back(id + ":once");
    source->Remove(this, &Listener::OnceOnly);
    (void)v;
  }
  void Other(bool) { log->push_back(id + ":other"); }
};

TEST(Event, AddRemoveByObjectAndMember) {
  std::vector<std::string> log;
  Event<bool> ev;
  Listener a{&log, "a"}, b{&log, "b"};
  ev.Add(&a, &Listener::OnValue);
  ev.Add(&b, &Listener::OnValue);
  ev.Add(&a, &Listener::Other);
  ev.Remove(&a, &Listener::OnValue);  // only this pair goes
  ev.Invoke(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b:true", "a:other"}));
  ev.Remove(&a, &Listener::OnValue);  // removing what is not there is harmless
  EXPECT_EQ(ev.Count(), 2);
}

TEST(Event, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
  std::vector<std::string> log;
  Event<bool> ev;
  Listener a{&log, "a"};
  ev.Add(&a, &Listener::OnValue);
  ev.Add(&a, &Listener::OnValue);
  ev.Invoke(false);
  ev.Remove(&a, &Listener::OnValue);
  ev.Invoke(false);
  EXPECT_EQ(log.size(), 3u);
}

TEST(Event, HandlerRemovingItselfRunsOnce) {
  std::vector<std::string> log;
  Event<bool> ev;
  Listener a{&log, "a", &ev};
  ev.Add(&a, &Listener::OnceOnly);
  ev.Invoke(true);
  ev.Invoke(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a:once"}));
}

TEST(Event, InvokeWorksOnASnapshot) {
  std::vector<std::string> log;
  Event<bool> ev;
  Listener a{&log, "a"}, b{&log, "b"};
  // a removes b during the call: b was in the snapshot, so it still runs this time, not next time.
  ev.Add(&a, [&](bool) {
    log.push_back("remover");
    ev.Remove(&b, &Listener::OnValue);
    ev.Add(&a, &Listener::Other);  // added during the call: runs next time only
  });
  ev.Add(&b, &Listener::OnValue);
  ev.Invoke(true);
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "b:true"}));
  log.clear();
  ev.RemoveAll(&a);
  ev.Invoke(true);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ev.HasHandlers());
}

class Subscriber : public Component {
 public:
  int calls = 0;
  void OnPing() { ++calls; }
};

TEST_F(EngineTest, EventSkipsHandlersOfDestroyedComponents) {
  Event<> ev;
  GameObject* go = GameObject::Create("s");
  Subscriber* s = go->AddComponent<Subscriber>();
  ev.Add(s, &Subscriber::OnPing);
  ev.Invoke();
  EXPECT_EQ(s->calls, 1);
  Destroy(go);
  Frames(1);
  ev.Invoke();  // must not touch the freed component
  EXPECT_EQ(ev.Count(), 1);
}

TEST_F(EngineTest, RefReadsEmptyOnceItsTargetIsDestroyed) {
  GameObject* go = GameObject::Create("a");
  Subscriber* s = go->AddComponent<Subscriber>();
  Ref<GameObject> r(go);
  Ref<Subscriber> rs(s);
  Ref<Component> base(rs);
  Ref<GameObject> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(r.Get(), go);
  EXPECT_EQ(base.Get(), s);
  Destroy(go);
  Frames(1);
  EXPECT_FALSE(r);
  EXPECT_FALSE(rs);
  EXPECT_FALSE(base);
  // A new object that reuses the freed slot is not mistaken for the old one.
  GameObject* fresh = GameObject::Create("b");
  EXPECT_FALSE(r);
  EXPECT_NE(r.Get(), fresh);
}

}  // namespace
}  // namespace hl
