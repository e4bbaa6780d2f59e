#pragma once
// Tyre marks on the ground: a ring buffer of `maxMarks` marks, each the quad from the previous mark of its
// strip to itself, `markWidth` wide, lying on the surface and as opaque as its intensity. When the buffer is
// full the oldest marks are reused.
//
// AddSkidMark(pos, normal, intensity, lastIndex) adds a mark chained to the mark at `lastIndex` (-1 starts a
// new strip) and returns its index, which the caller passes back for the next mark. A mark closer than
// `minDistance` to the previous one is not added (the previous index comes back). A previous mark farther
// than `maxSegmentLength` away (a wheel that held its index while off the ground, or a slot reused since)
// starts a new strip instead of stretching a quad across the track.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MathUtil.h"

namespace hl {

class Material;
class Mesh;

class SkidMarks : public Component {
 public:
  int maxMarks = 1024;
  float markWidth = 0.35f;
  float groundOffset = 0.02f;
  float minDistance = 0.1f;
  float maxSegmentLength = 5.0f;
  std::shared_ptr<Material> material;  // none: dark grey, unlit, blended

  int AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex);
  // Removes every mark.
  void Clear();
  int markCount() const { return count; }  // marks laid since the last Clear, at most maxMarks
  const Mesh* mesh() const { return stripMesh.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Mark {
    Vector3 pos{0.0f}, normal{0, 1, 0}, left{0.0f}, right{0.0f};
    float intensity = 0.0f;
    bool hasSides = false;
    bool used = false;
  };
  void Build();
  void WriteQuad(int slot, const Mark& from, const Mark& to);
  void HideQuad(int slot);

  std::vector<Mark> marks;
  std::shared_ptr<Mesh> stripMesh;
  int next = 0;
  int count = 0;
};

}  // namespace hl
