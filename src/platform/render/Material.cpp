/*
 * Named properties live in one small list per value type, searched from the front, while "_Color"
 * and "_MainTex" are diverted to the plain fields so that both routes reach one value. Sky and
 * blur settings are ordinary entries in those lists, and their readers supply a fallback for a
 * missing entry and limit numbers that would upset the arithmetic.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {
// Overwrites in place, so a key keeps its first position; for textures that order decides which
// one SampledTexture finds.
template <class List, class V>
void Put(List& list, std::string_view key, V value) {
  for (auto& [k, v] : list) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  list.emplace_back(std::string(key), std::move(value));
}

template <class List>
const typename List::value_type::second_type* Find(const List& list, std::string_view key) {
  for (const auto& [k, v] : list)
    if (k == key) return &v;
  return nullptr;
}
}  // namespace

void Material::SetColor(std::string_view property, const Color& c) {
  if (property == "_Color")
    color = c;
  else
    Put(colors, property, c);
}

Color Material::GetColor(std::string_view property) const {
  if (property == "_Color") return color;
  const Color* c = Find(colors, property);
  return c ? *c : Colors::Black;
}

bool Material::HasColor(std::string_view property) const {
  return property == "_Color" || Find(colors, property) != nullptr;
}

void Material::SetFloat(std::string_view property, float v) { Put(floats, property, v); }

float Material::GetFloat(std::string_view property, float fallback) const {
  const float* v = Find(floats, property);
  return v ? *v : fallback;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<TextureBase> texture) {
  if (property == "_MainTex")
    mainTexture = std::move(texture);
  else
    Put(textures, property, std::move(texture));
}

std::shared_ptr<TextureBase> Material::GetTexture(std::string_view property) const {
  if (property == "_MainTex") return mainTexture;
  const auto* t = Find(textures, property);
  return t ? *t : nullptr;
}

float Material::blurSize() const {
  if (shader != Shader::Blur) return 0.0f;
  const float size = GetFloat("_BlurSize", 1.0f);
  // A NaN would pass through the clamp, so non-finite sizes become 1 first; finite ones are held
  // to 0..16, so 20 gives 16.
  return std::isfinite(size) ? std::clamp(size, 0.0f, 16.0f) : 1.0f;
}

TextureBase* Material::SampledTexture() const {
  if (mainTexture) return mainTexture.get();
  // An entry may hold null after SetTexture was given none, so the search goes on past it.
  for (const auto& [k, t] : textures)
    if (t) return t.get();
  return nullptr;
}

std::shared_ptr<Material> Material::Skybox(const Color& top, const Color& horizon, const Color& bottom,
                                           float exponent) {
  auto m = std::make_shared<Material>(top, Shader::Skybox);
  m->name = "Sky";
  m->SetColor("_TopColor", top);
  m->SetColor("_HorizonColor", horizon);
  m->SetColor("_BottomColor", bottom);
  m->SetFloat("_Exponent", exponent);
  return m;
}

Color Material::SkyColor(const Vector3& dir) const {
  Vector3 d = Vec3::Normalized(dir);
  // The floor keeps the exponent above zero: at zero, pow(0, 0) is 1 and the horizon itself would
  // take the far colour. With 0.5, a height of 0.25 gives an even mix.
  float e = std::max(GetFloat("_Exponent", 1.0f), 0.01f);
  float t = std::pow(std::fabs(d.y), e);
  Color far = d.y >= 0.0f ? GetColor("_TopColor") : GetColor("_BottomColor");
  return glm::mix(GetColor("_HorizonColor"), far, t);
}

}  // namespace hl
