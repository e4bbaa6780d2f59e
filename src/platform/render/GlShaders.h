#pragma once
// Shader sources of the OpenGL renderer (internal to render/).
namespace hl::gl {

// Meshes, particles and skid marks: texture × colour × vertex colour, optional Lambert lighting, fog.
// A blur material (uBlurStep: the texture's texel size times the blur size) samples a 5x5 binomial
// Gaussian in nine bilinear taps: each tap at ±1.2 texels lands between two texels so that the filter
// weighs them 4:1, which with the 6:5:5 tap weights gives exactly 1 4 6 4 1 per axis. Nine fetches a pixel
// keep it cheap on a software rasteriser.
inline constexpr const char* kSurfaceVertexBody = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out vec2 vUV;
#if VERTEX_LIGHT
uniform vec4 uColor;
uniform vec3 uFogParams;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
out vec4 vTint;
out float vFog;
FOG_KEPT
#else
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
#endif
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vUV = aUV * uTexST.xy + uTexST.zw;
#if VERTEX_LIGHT
  vec4 tint = uColor * aColor;
#if LIT
  tint.rgb *= uAmbient + uLightColor * max(dot(normalize(uNormalMat * aNormal), -uLightDir), 0.0);
#endif
  vTint = tint;
#if FOG != 0
  vFog = FogKept(length(world.xyz - uCamPos));
#else
  vFog = 1.0;
#endif
#else
  vWorld = world.xyz;
  vNormal = uNormalMat * aNormal;
  vColor = aColor;
#endif
  gl_Position = uViewProj * world;
}
)";

// How much of a surface's own colour is left through the fog at distance d, by the fog kind.
inline constexpr const char* kFogKept = R"(
float FogKept(float d) {
#if FOG == 1
  float range = uFogParams.y - uFogParams.x;
  return range <= 0.0 ? (d >= uFogParams.y ? 0.0 : 1.0) : clamp((uFogParams.y - d) / range, 0.0, 1.0);
#elif FOG == 2
  return clamp(exp(-uFogParams.z * d), 0.0, 1.0);
#else
  float k = uFogParams.z * d;
  return clamp(exp(-k * k), 0.0, 1.0);
#endif
}
)";

// Built once per combination of FOG (0 none, 1 linear, 2 exponential, 3 squared exponential), LIT,
// TEXTURED, BLUR, GLOSS and VERTEX_LIGHT, defined in front of it and of the vertex shader (see
// SurfaceVariant). GLOSS adds a Blinn-Phong highlight of the sun (uGloss: exponent, strength) and a sheen
// of the sky towards grazing angles. VERTEX_LIGHT works out the colour, the sun's light and the fog at
// the corners and interpolates them: far less work per pixel, and the same picture on the game's flat
// faces (a little coarser light across a smooth curve, fog a little off across a very long triangle).
// Glossy and lit double-sided surfaces keep the per-pixel shading: a highlight needs it, and which side
// of a face is in view is only known per pixel. A software
// rasteriser runs every branch of a shader that cannot be decided when it compiles, for every pixel: one
// program that tested the material's switches at run time cost a third of the frame. An untextured material
// multiplies by the white texture's exact 1.0, so leaving the fetch out changes no pixel.
inline constexpr const char* kSurfaceFragmentBody = R"(
in vec2 vUV;
#if VERTEX_LIGHT
in vec4 vTint;
in float vFog;
#else
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
#endif
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uFogParams;   // start, end, density
uniform vec3 uFogColor;
uniform vec3 uLightDir;    // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamPos;
uniform vec2 uBlurStep;
uniform vec2 uGloss;
out vec4 oColor;
vec4 Sample(vec2 uv) {
#if BLUR
  const float w[3] = float[3](5.0 / 16.0, 6.0 / 16.0, 5.0 / 16.0);
  vec4 sum = vec4(0.0);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      sum += w[i] * w[j] * texture(uTex, uv + vec2(float(i - 1), float(j - 1)) * 1.2 * uBlurStep);
  return sum;
#else
  return texture(uTex, uv);
#endif
}
#if !VERTEX_LIGHT
FOG_KEPT
#endif
void main() {
#if VERTEX_LIGHT
#if TEXTURED
  vec4 c = Sample(vUV) * vTint;
#else
  vec4 c = vTint;
#endif
#if FOG != 0
  c.rgb = mix(uFogColor, c.rgb, vFog);
#endif
#else
#if TEXTURED
  vec4 c = Sample(vUV) * uColor * vColor;
#else
  vec4 c = uColor * vColor;
#endif
#if LIT
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  float lambert = max(dot(n, -uLightDir), 0.0);
  c.rgb *= uAmbient + uLightColor * lambert;
#if GLOSS
  vec3 toEye = normalize(uCamPos - vWorld);
  float facing = max(dot(n, toEye), 0.0);
  float highlight = pow(max(dot(n, normalize(toEye - uLightDir)), 0.0), uGloss.x) * uGloss.y;
  float sheen = (1.0 - facing) * (1.0 - facing) * 0.35 * uGloss.y;
  c.rgb += uLightColor * highlight * step(0.001, lambert) + (uAmbient + uLightColor * 0.3) * sheen;
#endif
#endif
#if FOG != 0
  c.rgb = mix(uFogColor, c.rgb, FogKept(length(vWorld - uCamPos)));
#endif
#endif
  oColor = c;
}
)";

// The sky: one triangle over the whole view at the far plane, coloured by the direction through each pixel.
// The far-plane point is a linear function of the screen position, so it is found at the three corners
// and interpolated rather than multiplied out for every pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInvViewProj;
out vec4 vFar;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vFar = uInvViewProj * vec4(p, 1.0, 1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uCamPos;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform float uExponent;
out vec4 oColor;
void main() {
  vec3 dir = normalize(vFar.xyz / vFar.w - uCamPos);
  float t = pow(abs(dir.y), uExponent);
  oColor = mix(uHorizon, dir.y >= 0.0 ? uTop : uBottom, t);
}
)";

// The world's own buffer copied or stretched over the window: a rectangle of two triangles, which the
// software renderer recognises and fills on its fast span path (a single screen-covering triangle it
// shades block by block).
inline constexpr const char* kStretchVertex = R"(#version 330 core
out vec2 vUV;
const vec2 kCorners[6] =
    vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
void main() {
  vec2 p = kCorners[gl_VertexID];
  vUV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

inline constexpr const char* kStretchFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  oColor = texture(uTex, vUV);
}
)";

// High's anti-aliasing: the finished world, full size, copied onto the window with its edges softened. A
// software renderer pays dearly for each filtered texture read, so the pass reads five nearest texels: the
// pixel and its four neighbours. Where their brightness differs little the pixel is copied as it is;
// across an edge it is blended with the two neighbours on either side of it (above and below for an edge
// that runs across, left and right for one that runs up), the more the stronger the edge, which turns a
// staircase into a ramp.
inline constexpr const char* kEdgeSmoothFragment = R"(#version 330 core
in vec2 vUV;
uniform sampler2D uTex;
uniform vec2 uTexel;
out vec4 oColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec4 c = texture(uTex, vUV);
  vec3 n = texture(uTex, vUV + vec2(0.0, uTexel.y)).rgb;
  vec3 s = texture(uTex, vUV - vec2(0.0, uTexel.y)).rgb;
  vec3 e = texture(uTex, vUV + vec2(uTexel.x, 0.0)).rgb;
  vec3 w = texture(uTex, vUV - vec2(uTexel.x, 0.0)).rgb;
  float m = Luma(c.rgb);
  float across = abs(Luma(n) + Luma(s) - 2.0 * m);  // an edge running left-right
  float up = abs(Luma(e) + Luma(w) - 2.0 * m);      // an edge running up-down
  float k = clamp((max(across, up) - 0.05) * 4.0, 0.0, 1.0) * 0.5;
  vec3 side = across >= up ? 0.5 * (n + s) : 0.5 * (e + w);
  oColor = vec4(mix(c.rgb, side, k), c.a);
}
)";

// The interface: screen-pixel positions, texture × vertex colour (plain quads read a white texture). The
// fragment shader is nothing but that product so llvmpipe runs it on its fast span path, and the colour
// comes before the texture coordinate: with the coordinate first, that path (Mesa 22) samples nothing.
inline constexpr const char* kInterfaceVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec4 vColor;
out vec2 vUV;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kInterfaceFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
  oColor = vColor * texture(uTex, vUV);
}
)";

}  // namespace hl::gl
