#pragma once
// How a surface looks: a colour, a main texture, lit (Lambert + ambient) or unlit, opaque or alpha-blended.
// Named properties reach the same values ("_Color", "_MainTex") and hold extra ones a scene sets by name
// (the blur target "_RenTex"). A sky material (Shader::Skybox) is a vertical gradient from "_TopColor"
// through "_HorizonColor" to "_BottomColor", sharpened by "_Exponent". A blur material (Shader::Blur) is
// unlit and shows its texture softened by a 5x5 Gaussian; "_BlurSize" spreads the kernel (1 is the plain 5x5,
// 2 reaches twice as far at the same cost).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/MathUtil.h"
#include "platform/render/Texture.h"

namespace hl {

class Material {
 public:
  enum class Shader { Lit = 0, Unlit = 1, Skybox = 2, Blur = 3 };

  Material() = default;
  explicit Material(Color c, Shader s = Shader::Lit) : color(c), shader(s) {}

  std::string name = "Material";
  Color color = Colors::White;
  std::shared_ptr<TextureBase> mainTexture;  // none: plain colour
  Vector2 mainTextureScale{1.0f};
  Vector2 mainTextureOffset{0.0f};
  Shader shader = Shader::Lit;
  bool transparent = false;  // alpha-blended, drawn after the opaque geometry, back to front
  bool doubleSided = false;
  bool receiveFog = true;
  int renderQueue = 0;  // draws earlier within its pass when lower
  // A lit surface's shine, 0..1: 0 is matte; above it, a highlight of the sun that moves with the view
  // (sharper and brighter as it nears 1) and a sheen towards the edges, as a polished paint has.
  float glossiness = 0.0f;

  bool lit() const { return shader == Shader::Lit; }
  // Texels between the blur's taps: "_BlurSize" (default 1) for a blur material, 0 for every other kind.
  float blurSize() const;

  void SetColor(std::string_view property, const Color& c);
  Color GetColor(std::string_view property) const;  // black when not set
  bool HasColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetTexture(std::string_view property, std::shared_ptr<TextureBase> texture);
  std::shared_ptr<TextureBase> GetTexture(std::string_view property) const;
  // The texture drawn with: the main texture, or else the first named one (a blur material shows its target).
  TextureBase* SampledTexture() const;

  static std::shared_ptr<Material> Skybox(const Color& top, const Color& horizon, const Color& bottom,
                                          float exponent = 1.0f);
  // The sky colour a Skybox material shows in world direction `dir`.
  Color SkyColor(const Vector3& dir) const;

 private:
  std::vector<std::pair<std::string, Color>> colors;
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, std::shared_ptr<TextureBase>>> textures;
};

}  // namespace hl
