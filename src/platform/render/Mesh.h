#pragma once
// Triangle geometry the renderers draw: per-vertex positions, normals, texture coordinates and colours, and
// triangle indices split into sub-meshes (one per material of a renderer).
//
// Front faces wind clockwise as seen from their front (normal = cross(b - a, c - a)), the convention of the
// left-handed world. Changing vertex or index data bumps `version`, which tells the backend to upload again;
// meshes marked dynamic (skid marks) can report a changed vertex range so only that range is sent.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/Bounds.h"
#include "platform/render/GpuResource.h"

namespace hl {

struct SubMesh {
  std::uint32_t indexStart = 0;
  std::uint32_t indexCount = 0;
};

class Mesh {
 public:
  std::string name = "Mesh";

  const std::vector<Vector3>& vertices() const { return positions; }
  const std::vector<Vector3>& normals() const { return normalList; }
  const std::vector<Vector2>& uv() const { return uvs; }
  const std::vector<Color>& colors() const { return colorList; }
  const std::vector<std::uint32_t>& triangles() const { return indices; }
  const std::vector<SubMesh>& subMeshes() const { return subs; }
  int vertexCount() const { return static_cast<int>(positions.size()); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  int subMeshCount() const { return static_cast<int>(subs.size()); }
  const Bounds& bounds() const { return box; }

  // Setting positions clears what no longer matches their count; normals, uvs and colours may be left empty
  // (no normals: flat up; no uvs: zero; no colours: white).
  void SetVertices(std::vector<Vector3> v);
  void SetNormals(std::vector<Vector3> n);
  void SetUVs(std::vector<Vector2> t);
  void SetColors(std::vector<Color> c);
  // One sub-mesh over all the indices. Indices past the vertex count are dropped with an error.
  void SetTriangles(std::vector<std::uint32_t> tris);
  // Several sub-meshes, each its own list of indices.
  void SetSubMeshes(const std::vector<std::vector<std::uint32_t>>& lists);
  void RecalculateNormals();  // area-weighted smooth normals
  void RecalculateBounds();
  void Clear();

  // Dynamic meshes are rewritten in place every few frames; the backend keeps a buffer it can update.
  bool isDynamic() const { return dynamic; }
  void MarkDynamic() { dynamic = true; }
  // Writes one vertex of a dynamic mesh without touching the rest and records the changed range.
  void WriteVertex(int index, const Vector3& p, const Vector3& n, const Vector2& t, const Color& c);
  // Grows the recorded bounds to hold `b` (dynamic meshes keep their bounds by hand).
  void EncapsulateBounds(const Bounds& b);
  // Changed vertex range since the backend last took it: first and one past last (equal when nothing).
  int dirtyBegin() const { return dirtyLo; }
  int dirtyEnd() const { return dirtyHi; }
  void ClearDirtyRange() const { dirtyLo = dirtyHi = 0; }

  std::uint64_t version() const { return changeVersion; }
  const GpuSlot& gpu() const { return gpuSlot; }

 private:
  void Changed();
  void FitAttributes();

  std::vector<Vector3> positions, normalList;
  std::vector<Vector2> uvs;
  std::vector<Color> colorList;
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subs;
  Bounds box;
  bool dynamic = false;
  bool hasBounds = false;
  mutable int dirtyLo = 0, dirtyHi = 0;
  std::uint64_t changeVersion = 1;
  GpuSlot gpuSlot;
};

}  // namespace hl
