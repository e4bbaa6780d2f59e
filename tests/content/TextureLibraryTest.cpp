/*
 * Walks every name the texture library lists and checks the pictures it returns: distinct, shared
 * between calls, and fit for their use as decals or car bodies. The name's prefix decides which
 * pixel rules apply.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/TextureLibrary.h"

namespace hl {
namespace {

TEST(TextureLibrary, EveryNameMakesItsOwnPictureOnce) {
  // Keyed by pixel bytes, so equal pictures collapse into one entry: ten names with one repeated
  // picture would leave nine.
  std::set<std::vector<std::uint8_t>> pictures;
  for (const std::string& name : TextureLibrary::Names()) {
    SCOPED_TRACE(name);
    std::shared_ptr<Texture> t = TextureLibrary::Get(name);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, name);
    EXPECT_EQ(TextureLibrary::Get(name), t) << "made once, then shared";
    pictures.insert(t->rgba());
  }
  EXPECT_EQ(pictures.size(), TextureLibrary::Names().size()) << "no two names draw the same picture";
  EXPECT_EQ(TextureLibrary::Get("chrome"), nullptr);
  EXPECT_FALSE(TextureLibrary::Has("chrome"));
}

TEST(TextureLibrary, DecalsAreClearAroundTheirShapeAndBodiesAreLight) {
  for (const std::string& name : TextureLibrary::Names()) {
    SCOPED_TRACE(name);
    auto t = TextureLibrary::Get(name);
    if (name.rfind("decal_", 0) == 0) {
      EXPECT_EQ(t->GetPixel(0, 0).a, 0.0f);
      EXPECT_EQ(t->GetPixel(t->width() - 1, t->height() - 1).a, 0.0f);
      int solid = 0;
      for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) solid += t->GetPixel(x, y).a > 0.5f;
      // More than a twentieth of the pixels must be over half opaque; at 100x100 that means at
      // least 501, so an empty decal fails.
      EXPECT_GT(solid, t->width() * t->height() / 20) << "the shape is there";
      EXPECT_EQ(t->wrapMode, TextureWrapMode::Clamp);
    } else if (name.rfind("body_", 0) == 0) {
      // The paint colour is multiplied over these, so they must stay near white.
      const Color c = t->GetPixel(t->width() / 3, t->height() / 3);
      EXPECT_GT(c.r, 0.6f);
      EXPECT_EQ(c.a, 1.0f);
    }
  }
}

}  // namespace
}  // namespace hl
