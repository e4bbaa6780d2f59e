#pragma once
// What a render backend keeps on the graphics card for a mesh, texture or render target. The resource owns
// it, so the card's copy goes away with the resource; the backend only sees its own subclass.
// `uploadedVersion` lets the backend see whether the resource changed since it last uploaded it.
#include <cstdint>
#include <memory>

namespace hl {

class GpuResource {
 public:
  virtual ~GpuResource() = default;
  std::uint64_t uploadedVersion = 0;
};

// The slot a resource keeps its backend data in. Copying a resource never shares the card's copy.
class GpuSlot {
 public:
  GpuSlot() = default;
  GpuSlot(const GpuSlot&) {}
  GpuSlot& operator=(const GpuSlot&) {
    data.reset();
    return *this;
  }
  GpuResource* Get() const { return data.get(); }
  void Set(std::unique_ptr<GpuResource> d) const { data = std::move(d); }
  void Reset() const { data.reset(); }

 private:
  mutable std::unique_ptr<GpuResource> data;
};

}  // namespace hl
