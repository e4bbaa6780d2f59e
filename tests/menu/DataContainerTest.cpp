#include <gtest/gtest.h>

#include "TestEngine.h"
#include "menu/Data_Container.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace hl {
namespace {

// The first container stays for the run; one made by a later visit of its scene removes itself.
TEST_F(EngineTest, DataContainerKeepsTheFirstCopyOnly) {
  auto* first = GameObject::Create("Data")->AddComponent<Data_Container>();
  Ref<Data_Container> second(GameObject::Create("Data")->AddComponent<Data_Container>());
  Frames(1);
  EXPECT_EQ(Data_Container::instance, first);
  EXPECT_FALSE(second);
  Destroy(first->gameObject());
  Frames(1);
  EXPECT_EQ(Data_Container::instance, nullptr);
}

}  // namespace
}  // namespace hl
