/*
 * Draws a frame with OpenGL: BeginDraw fixes lighting and quality, DrawView renders one camera's
 * lists, DrawInterface lays the interface over the result and EndDraw closes the frame. The card's
 * copies of meshes, textures and render targets sit in the resources' own slots and are refreshed
 * on use when a version differs. The world may go into a private buffer first, which ResolveScene
 * puts onto the window before the interface or at the end. Programs, vertex arrays, textures and a
 * few switches are tracked in a cache in State, so code that changes them directly must leave the
 * cache matching.
 */
#include "platform/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Display.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SkidMarks.h"

namespace hl {

namespace {

// Interleaved vertex for meshes and particles: 12 floats, so 48 bytes from one vertex to the next.
// SetVertexLayout describes these fields to OpenGL by offset, so a field added here has to be
// matched there and in MakeVertex.
struct Vertex {
  float p[3], n[3], uv[2], c[4];
};

// What the card holds for one resource. `alive` expires when the renderer (and so its context) is gone, after
// which there is nothing left to delete.
struct GlObject : GpuResource {
  std::weak_ptr<int> alive;
  // Zero matches no renderer, since NextRendererId starts at 1. Own compares this with the
  // renderer in use, so that names made by one are not used by another.
  std::uint64_t rendererId = 0;
  bool Live() const { return !alive.expired(); }
};

struct GlMesh : GlObject {
  GLuint vao = 0, vbo = 0, ebo = 0;
  ~GlMesh() override {
    if (!Live()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
};

struct GlTexture : GlObject {
  GLuint tex = 0;
  ~GlTexture() override {
    if (Live()) glDeleteTextures(1, &tex);
  }
};

struct GlTarget : GlObject {
  GLuint fbo = 0, color = 0, depth = 0;
  // The size the storage was last made with. ReadPixels uses it, so a RenderTexture resized since
  // then is still read at the size the card holds.
  int w = 0, h = 0;
  ~GlTarget() override {
    if (!Live()) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
  }
};

GLuint Compile(GLenum type, const char* src, const char* what) {
  GLuint sh = glCreateShader(type);
  glShaderSource(sh, 1, &src, nullptr);
  glCompileShader(sh);
  GLint okFlag = 0;
  glGetShaderiv(sh, GL_COMPILE_STATUS, &okFlag);
  if (!okFlag) {
    char log[1024] = {};
    glGetShaderInfoLog(sh, sizeof log, nullptr, log);
    Debug::LogError("GlRenderer: the ", what, " shader did not compile: ", log);
    glDeleteShader(sh);
    return 0;
  }
  return sh;
}

// Both stages are compiled before either is tested, so one attempt logs the errors of both. The
// result is a program name, or 0 if compiling or linking failed.
GLuint Link(const char* vs, const char* fs, const char* what) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs, what), f = Compile(GL_FRAGMENT_SHADER, fs, what);
  if (!v || !f) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint okFlag = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &okFlag);
  if (!okFlag) {
    char log[1024] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Debug::LogError("GlRenderer: the ", what, " shader did not link: ", log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Records the layout in the vertex array that is bound, reading from the buffer bound to
// GL_ARRAY_BUFFER at the time. Both have to be bound first, or the layout lands in another object.
void SetVertexLayout() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, p)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, n)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, c)));
}

void SetInterfaceLayout() {
  constexpr auto stride = static_cast<GLsizei>(sizeof(UIVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE normalises the four colour bytes, so 255 reaches the shader as 1.0 and 51 as 0.2.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(UIVertex, r)));
}

// Colour textures are stored blue-first (an unsized format with BGRA pixels is how GL is asked for that):
// llvmpipe reads only that order on its fast span path, which copies and blends the interface and the
// stretched world rectangle by rectangle instead of shading every 4x4 block. The pixels still come as RGBA.
void AllocateColorTexture(int width, int height, const std::uint8_t* rgba) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  if (rgba) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Vertex MakeVertex(const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
  return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
}

// The shader switches a material needs: fog kind (0..3), lit, textured, blurred, glossy, lit per vertex.
constexpr std::size_t kSurfaceVariants = 4 * 2 * 2 * 2 * 2 * 2;
// Packs the switches into an index into `surfaces`: bit 0 blur, 1 textured, 2 lit, 3 and 4 the fog
// kind, 5 gloss, 6 per-vertex light. Fog kind 2 with lit, textured and per-vertex gives 64 + 16 +
// 4 + 2 = 86. A fog kind above 3 would spill into the gloss bit, and SurfaceSource has to unpack
// the same bits.
std::size_t SurfaceVariant(int fog, bool lit, bool textured, bool blur, bool gloss = false,
                           bool perVertex = false) {
  return (perVertex ? 64 : 0) + (gloss ? 32 : 0) + static_cast<std::size_t>(fog) * 8 + (lit ? 4 : 0) +
         (textured ? 2 : 0) + (blur ? 1 : 0);
}

// One stage's source for a variant: its switches defined in front of the body, the fog formula put in.
std::string SurfaceSource(std::size_t variant, std::string body) {
  // GLSL wants the version line ahead of the rest, so the switches follow it. Variant 86 unpacks
  // as 86 / 8 = 10 and 10 % 4 = 2 for FOG, then LIT 1, TEXTURED 1, BLUR 0, GLOSS 0, VERTEX_LIGHT
  // 1.
  std::string src = "#version 330 core\n";
  src += "#define FOG " + std::to_string((variant / 8) % 4) + "\n";
  src += "#define LIT " + std::to_string((variant >> 2) & 1) + "\n";
  src += "#define TEXTURED " + std::to_string((variant >> 1) & 1) + "\n";
  src += "#define BLUR " + std::to_string(variant & 1) + "\n";
  src += "#define GLOSS " + std::to_string((variant >> 5) & 1) + "\n";
  src += "#define VERTEX_LIGHT " + std::to_string((variant >> 6) & 1) + "\n";
  // Both bodies must contain this marker: find would otherwise return npos and replace would throw
  // std::out_of_range. One occurrence is replaced, the first.
  const std::string marker = "FOG_KEPT";
  body.replace(body.find(marker), marker.size(), gl::kFogKept);
  return src + body;
}

// Counts up from 1 across the renderers of the process, so a new one does not take resources left
// by an earlier one for its own.
std::uint64_t NextRendererId() {
  static std::uint64_t counter = 0;
  return ++counter;
}

}  // namespace

struct GlRenderer::State {
  // GPU objects hold weak references to this, so it expires when State is destroyed, just after
  // the body of ~GlRenderer has run.
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  std::uint64_t id = NextRendererId();
  bool ok = false;
  bool reportedError = false;
  int draws = 0;  // this frame's

  // One surface program per shader variant, linked when a material first needs it. Uniform values belong
  // to a program, so each keeps the frame and view whose values it last received.
  struct Surface {
    GLuint program = 0;
    bool failed = false;
    // The serials this program last saw. They start at 0, while BeginDraw and BeginView count up
    // before anything is drawn, so the first use sends all the values.
    std::uint64_t frame = 0, view = 0;
    GLint viewProj, model, normalMat, texST, color, fogParams, fogColor, lightDir, lightColor, ambient,
        camPos, blurStep, gloss;
  };
  std::array<Surface, kSurfaceVariants> surfaces{};
  Surface* current = nullptr;  // the surface program in use
  std::uint64_t frameSerial = 0, viewSerial = 0;
  GLuint sky = 0, emptyVao = 0;
  struct {
    GLint invViewProj, camPos, top, horizon, bottom, exponent;
  } su{};

  GLuint particleVao = 0, particleVbo = 0, particleEbo = 0;
  int particleCapacity = 0;  // quads

  GLuint ui = 0, uiVao = 0, uiVbo = 0, uiEbo = 0;
  GLint uiScreen = -1;
  std::size_t uiVertexCapacity = 0, uiIndexCapacity = 0;
  std::uint64_t uiUploaded = ~std::uint64_t{0};  // revision of the interface list in the buffers

  // The world drawn into a buffer of its own, which has the depth the window lacks: smaller than the
  // window (the render scale) and stretched onto it, or full size and copied onto it, plainly or with its
  // edges smoothed; then the interface goes over it. Only a window with a depth buffer of its own (a
  // multisampled one) is drawn into directly, at full size.
  GLuint sceneFbo = 0, sceneColor = 0, sceneDepth = 0, stretch = 0, smooth = 0;
  int sceneW = 0, sceneH = 0;
  GLint smoothTexel = -1;
  GLint sceneFilter = 0;     // of the scene texture as last set
  float sceneScale = 1.0f;   // this frame's
  bool smoothEdges = false;  // this frame's
  bool smoothingAllowed = true;
  bool sceneUsed = false;  // drawn into this frame, not yet stretched onto the window
  bool windowDepth = false;  // the window has a depth buffer

  // Scratch vertices, shared by mesh uploads and particles; a call to Prepare that uploads
  // overwrites them.
  std::vector<Vertex> staging;
  std::vector<ParticleSystem*> particleOrder;
  SceneLighting lighting;
  Matrix4 viewProjection{1.0f};
  Vector3 cameraPosition{0.0f};
  std::shared_ptr<Texture> white = Texture::White();

  // What is bound, so repeated state is not sent again.
  GLuint program = 0, vao = 0, texture = 0;
  const Material* material = nullptr;
  int blend = -1, depthWrite = -1, cull = -1;

  // Makes the cache forget: -1 equals neither on nor off, so the next setter sends its state
  // whatever it was. Clearing `material` makes the next draw send its uniforms again, which is how
  // edits made to a material between frames are noticed.
  void ResetCache() {
    program = vao = texture = 0;
    material = nullptr;
    current = nullptr;
    blend = depthWrite = cull = -1;
  }
  void UseProgram(GLuint p) {
    if (program != p) glUseProgram(program = p);
  }
  void BindVao(GLuint v) {
    if (vao != v) glBindVertexArray(vao = v);
  }
  void BindTexture(GLuint t) {
    if (texture != t) glBindTexture(GL_TEXTURE_2D, texture = t);
  }
  void SetBlend(bool on) {
    if (blend == static_cast<int>(on)) return;
    blend = on;
    if (on)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
  }
  // glClear obeys the depth mask too, which is why BindScene and BeginView turn it on before
  // clearing.
  void SetDepthWrite(bool on) {
    if (depthWrite != static_cast<int>(on)) glDepthMask((depthWrite = on) ? GL_TRUE : GL_FALSE);
  }
  void SetCull(bool on) {
    if (cull == static_cast<int>(on)) return;
    cull = on;
    if (on)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
  }

  // Returns this renderer's GPU object for a resource, making a new one if the slot holds nothing,
  // another type or another renderer's object. The slot takes ownership of it. A new object has no
  // OpenGL names yet; callers find 0 there and generate them.
  template <class T>
  T* Own(const GpuSlot& slot) {
    auto* obj = dynamic_cast<T*>(slot.Get());
    if (obj && obj->rendererId == id) return obj;
    auto made = std::make_unique<T>();
    made->alive = alive;
    made->rendererId = id;
    obj = made.get();
    slot.Set(std::move(made));
    return obj;
  }

  Surface* SurfaceFor(std::size_t variant);
  void UseSurface(Surface& p);
  GlMesh& Prepare(const Mesh& mesh);
  void UploadRange(const Mesh& mesh, int first, int end);
  GLuint TextureFor(const TextureBase* t);
  GlTarget& Target(const RenderTexture& rt);
  bool UseMaterial(const Material& m);  // false when its shader variant could not be built
  void SetModel(const Matrix4& model);
  void DrawSurface(const DrawItem& d);
  void DrawSky(const ViewState& view);
  void DrawSkidMarks(const SkidMarks& s);
  void DrawParticles(const ViewState& view, const DrawLists& lists);
  void BeginView(const ViewState& view);
  bool BindScene();
  void ResolveScene();
  void UploadInterface(const UIDrawList& list);
  void DrawInterface(const UIDrawList& list);
};

// Fills `staging` with the vertices from `first` up to but not including `end`; sending them to
// the card is left to Prepare.
void GlRenderer::State::UploadRange(const Mesh& mesh, int first, int end) {
  staging.clear();
  const auto& pos = mesh.vertices();
  // An attribute array counts only if it has one entry per position. With 100 positions and 99
  // normals, the normals are ignored altogether and up is used, which also keeps the indexing
  // below in range.
  bool hasN = mesh.normals().size() == pos.size(), hasUv = mesh.uv().size() == pos.size();
  bool hasC = mesh.colors().size() == pos.size();
  for (int i = first; i < end; ++i) {
    auto k = static_cast<std::size_t>(i);
    staging.push_back(MakeVertex(pos[k], hasN ? mesh.normals()[k] : Vec3::up,
                                 hasUv ? mesh.uv()[k] : Vector2(0.0f),
                                 hasC ? mesh.colors()[k] : Colors::White));
  }
}

// Brings the card's copy of a mesh up to date in one of two ways: a changed version resends all
// vertices and indices, while a dirty range under an unchanged version resends just those
// vertices. It may leave another mesh's vertex array bound, so callers bind the right one before
// drawing.
GlMesh& GlRenderer::State::Prepare(const Mesh& mesh) {
  GlMesh& gm = *Own<GlMesh>(mesh.gpu());
  if (!gm.vao) {
    glGenVertexArrays(1, &gm.vao);
    glGenBuffers(1, &gm.vbo);
    glGenBuffers(1, &gm.ebo);
    // The index buffer binding is stored in the vertex array, so the array comes first; otherwise
    // these indices would attach to whichever array was bound before.
    BindVao(gm.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ebo);
    SetVertexLayout();
    gm.uploadedVersion = 0;
  }
  if (gm.uploadedVersion != mesh.version()) {
    // The index upload below goes to the index buffer of the bound vertex array, so this mesh's
    // array must be the bound one.
    BindVao(gm.vao);
    UploadRange(mesh, 0, mesh.vertexCount());
    GLenum usage = mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(Vertex)), staging.data(),
                 usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles().size() * sizeof(std::uint32_t)),
                 mesh.triangles().data(), GL_STATIC_DRAW);
    gm.uploadedVersion = mesh.version();
    mesh.ClearDirtyRange();
  } else if (mesh.dirtyBegin() < mesh.dirtyEnd()) {
    // With dirtyBegin 10 and dirtyEnd 14 the byte offset is 10 * 48 = 480 and the length 4 * 48 =
    // 192. The buffer keeps its size, so the range has to lie within the vertices last uploaded in
    // full.
    UploadRange(mesh, mesh.dirtyBegin(), mesh.dirtyEnd());
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    glBufferSubData(GL_ARRAY_BUFFER,
                    static_cast<GLintptr>(static_cast<std::size_t>(mesh.dirtyBegin()) * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(staging.size() * sizeof(Vertex)), staging.data());
    mesh.ClearDirtyRange();
  }
  return gm;
}

// Returns the framebuffer for a render texture, remaking its storage when the version has moved
// on. That discards the old picture and leaves the new one undefined until it is cleared or drawn.
GlTarget& GlRenderer::State::Target(const RenderTexture& rt) {
  GlTarget& t = *Own<GlTarget>(rt.gpu());
  if (t.fbo && t.uploadedVersion == rt.version()) return t;
  GLint previous = 0;  // made while drawing elsewhere (a material samples it): keep that target bound
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!t.fbo) {
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
  }
  GLint filter = rt.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = rt.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  BindTexture(t.color);
  AllocateColorTexture(rt.width(), rt.height(), nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  // A depth of 24 or more asks for a 24-bit buffer, 1 to 23 for a 16-bit one, and zero attaches
  // none.
  if (rt.depth() > 0) {
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, rt.depth() >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                          rt.width(), rt.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("GlRenderer: render texture '", rt.name, "' (", rt.width(), "x", rt.height(),
                    ") is incomplete");
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  t.w = rt.width();
  t.h = rt.height();
  t.uploadedVersion = rt.version();
  return t;
}

// Gives the name to bind for either kind of texture, uploading first if needed; null stands for
// plain white. An upload leaves its texture bound, and a render texture may get its storage here
// in the middle of a draw, which is the case Target restores the framebuffer for.
GLuint GlRenderer::State::TextureFor(const TextureBase* base) {
  if (!base) base = white.get();
  if (base->isRenderTexture()) return Target(static_cast<const RenderTexture&>(*base)).color;
  const auto& tex = static_cast<const Texture&>(*base);
  GlTexture& gt = *Own<GlTexture>(tex.gpu());
  if (gt.tex && gt.uploadedVersion == tex.version()) return gt.tex;
  if (!gt.tex) glGenTextures(1, &gt.tex);
  BindTexture(gt.tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  AllocateColorTexture(tex.width(), tex.height(), tex.rgba().data());
  bool mips = tex.mipmaps() && tex.filterMode != FilterMode::Point;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  GLint mag = tex.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  // Without mip levels the minifying filter must not ask for them: OpenGL would treat the texture
  // as incomplete and not sample its pixels.
  GLint min =
      !mips ? mag
            : (tex.filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  GLint wrap = tex.wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  gt.uploadedVersion = tex.version();
  return gt.tex;
}

// Links a variant on first request and remembers the outcome in its slot, success or failure, so a
// broken variant is not compiled again on each draw. Returns null for one that failed.
GlRenderer::State::Surface* GlRenderer::State::SurfaceFor(std::size_t variant) {
  Surface& p = surfaces[variant];
  if (p.program || p.failed) return p.program ? &p : nullptr;
  const std::string vertex = SurfaceSource(variant, gl::kSurfaceVertexBody);
  const std::string fragment = SurfaceSource(variant, gl::kSurfaceFragmentBody);
  p.program = Link(vertex.c_str(), fragment.c_str(), "surface");
  if (!p.program) {
    p.failed = true;  // logged once; its draws are skipped
    return nullptr;
  }
  auto loc = [&](const char* n) { return glGetUniformLocation(p.program, n); };
  p.viewProj = loc("uViewProj");
  p.model = loc("uModel");
  p.normalMat = loc("uNormalMat");
  p.texST = loc("uTexST");
  p.color = loc("uColor");
  p.fogParams = loc("uFogParams");
  p.fogColor = loc("uFogColor");
  p.lightDir = loc("uLightDir");
  p.lightColor = loc("uLightColor");
  p.ambient = loc("uAmbient");
  p.camPos = loc("uCamPos");
  p.blurStep = loc("uBlurStep");
  p.gloss = loc("uGloss");
  // glUniform1i acts on the program in use, so the new one is made current for a moment without
  // telling the cache. `program` still names the previous one, and the second glUseProgram makes
  // that true again.
  glUseProgram(p.program);
  glUniform1i(loc("uTex"), 0);
  glUseProgram(program);  // what was in use stays in use
  return &p;
}

// Binds a surface program and brings its frame and view uniforms up to date.
void GlRenderer::State::UseSurface(Surface& p) {
  if (current != &p) material = nullptr;  // the material's uniforms live in the program
  current = &p;
  UseProgram(p.program);
  // Lighting is fixed from BeginDraw on, so a program needs it once a frame, but the matrix and
  // camera once a view. Used in three views of one frame, a program receives the lighting once and
  // the matrix three times.
  if (p.frame != frameSerial) {
    p.frame = frameSerial;
    const SceneLighting& l = lighting;
    glUniform3f(p.lightDir, l.sunDirection.x, l.sunDirection.y, l.sunDirection.z);
    glUniform3f(p.lightColor, l.sunColor.r, l.sunColor.g, l.sunColor.b);
    glUniform3f(p.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
    glUniform3f(p.fogParams, l.fogStart, l.fogEnd, l.fogDensity);
    glUniform3f(p.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b);
  }
  if (p.view != viewSerial) {
    p.view = viewSerial;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3f(p.camPos, cameraPosition.x, cameraPosition.y, cameraPosition.z);
  }
}

// Picks the shader variant from what the material needs and sets the state to match. On false the
// caller must skip its draw, since `current` then still belongs to an earlier material.
bool GlRenderer::State::UseMaterial(const Material& m) {
  const TextureBase* sampled = m.SampledTexture();
  const float blur = sampled ? m.blurSize() : 0.0f;
  const int fog = lighting.fog && m.receiveFog ? static_cast<int>(lighting.fogMode) : 0;
  const bool gloss = m.lit() && m.glossiness > 0.0f;
  // Gloss, and light on two-sided surfaces, rule out per-vertex light. Unlit materials do take
  // this bit, so there is one program for them rather than two that differ in a switch.
  const bool perVertex = !gloss && !(m.lit() && m.doubleSided);
  Surface* p = SurfaceFor(SurfaceVariant(fog, m.lit(), sampled != nullptr, blur != 0.0f, gloss, perVertex));
  if (!p) return false;
  UseSurface(*p);
  // These and the texture are set before the early return below, because the sky and the particles
  // change them without touching `material`.
  SetBlend(m.transparent);
  SetDepthWrite(!m.transparent);
  SetCull(!m.doubleSided);
  if (sampled) BindTexture(TextureFor(sampled));
  // Same material and same program as before: the uniforms are still in that program, even if the
  // sky's ran in between. A material's values must therefore not change between consecutive draws
  // that use it.
  if (material == &m) return true;
  material = &m;
  // Turns texels into texture coordinates: a blur of 2 on a 256 by 128 texture steps by 2 / 256
  // across and 2 / 128 down. A size of zero counts as 1, to avoid dividing by it.
  if (blur != 0.0f)
    glUniform2f(p->blurStep, blur / static_cast<float>(std::max(sampled->width(), 1)),
                blur / static_cast<float>(std::max(sampled->height(), 1)));
  if (gloss) {
    // Glossiness 0.5 gives 8 + 120 * 0.25 = 38 and 0.25 + 0.375 = 0.625; 1 and above give 128 and
    // 1. Squaring makes the first value rise slowly at the low end.
    const float g = std::clamp(m.glossiness, 0.0f, 1.0f);
    glUniform2f(p->gloss, 8.0f + 120.0f * g * g, 0.25f + 0.75f * g);
  }
  glUniform4f(p->color, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform4f(p->texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
              m.mainTextureOffset.y);
  return true;
}

// Call it after UseMaterial has returned true: the locations belong to `current`, and the values
// go to the program in use.
void GlRenderer::State::SetModel(const Matrix4& model) {
  // The inverse transpose keeps normals at right angles to their surface under uneven scale: with
  // x scaled by 2, a normal's x is multiplied by 0.5. It needs a matrix that can be inverted, so
  // no axis scaled to zero, and it does not restore the normals to unit length.
  glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(current->model, 1, GL_FALSE, &model[0][0]);
  glUniformMatrix3fv(current->normalMat, 1, GL_FALSE, &normal[0][0]);
}

void GlRenderer::State::DrawSurface(const DrawItem& d) {
  GlMesh& gm = Prepare(*d.mesh);
  if (!UseMaterial(*d.material)) return;
  SetModel(d.model);
  BindVao(gm.vao);
  const SubMesh& sm = d.mesh->subMeshes()[static_cast<std::size_t>(d.subMesh)];
  // With an index buffer bound, the last argument is a byte offset and not an address: an index
  // start of 36 becomes 36 * 4 = 144.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(sm.indexStart) * sizeof(std::uint32_t)));
  ++draws;
}

// Runs after the opaque surfaces, so the depth test drops the sky where they already cover it.
// `current` and `material` are left alone, as their uniforms stay in the surface program.
void GlRenderer::State::DrawSky(const ViewState& view) {
  const Material& m = *view.sky;
  UseProgram(sky);
  Matrix4 inv = glm::inverse(view.viewProjection);
  glUniformMatrix4fv(su.invViewProj, 1, GL_FALSE, &inv[0][0]);
  glUniform3f(su.camPos, view.position.x, view.position.y, view.position.z);
  auto color = [&](GLint loc, const char* name) {
    Color c = m.GetColor(name);
    glUniform4f(loc, c.r, c.g, c.b, c.a);
  };
  color(su.top, "_TopColor");
  color(su.horizon, "_HorizonColor");
  color(su.bottom, "_BottomColor");
  glUniform1f(su.exponent, std::max(m.GetFloat("_Exponent", 1.0f), 0.01f));
  SetBlend(false);
  SetDepthWrite(false);
  SetCull(false);
  // A core profile needs a vertex array bound to draw at all, even though these three vertices
  // take no attributes from a buffer.
  BindVao(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++draws;
}

void GlRenderer::State::DrawSkidMarks(const SkidMarks& s) {
  const Mesh* mesh = s.mesh();
  const Material* m = s.material.get();
  if (!mesh || !m) return;
  GlMesh& gm = Prepare(*mesh);
  if (!UseMaterial(*m)) return;
  // The identity matrix means the mesh's vertices are taken to be in world space already.
  SetModel(Matrix4(1.0f));
  BindVao(gm.vao);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);  // lie on the road without fighting it for depth
  glDrawElements(GL_TRIANGLES, s.markCount() * 6, GL_UNSIGNED_INT, nullptr);
  ++draws;
  // This switch is not in the state cache, so it is turned off here; later draws would be offset
  // too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Builds camera-facing quads for all the systems, uploads them together, then draws each system
// from its own stretch of the buffer. Both loops have to walk `particleOrder` in the same order
// with the same counts, since `first` finds a system's quads by adding up those before it.
void GlRenderer::State::DrawParticles(const ViewState& view, const DrawLists& lists) {
  particleOrder.assign(lists.particles.begin(), lists.particles.end());
  // Blending needs the far ones drawn first. The order goes by the system's own position, so
  // particles within one system, or in two that overlap, are not sorted among themselves.
  std::sort(particleOrder.begin(), particleOrder.end(), [&](ParticleSystem* a, ParticleSystem* b) {
    return glm::length(a->transform().position() - view.position) >
           glm::length(b->transform().position() - view.position);
  });
  staging.clear();
  Vector3 normal = -view.forward;
  for (ParticleSystem* ps : particleOrder) {
    Matrix4 toWorld = ps->worldSpace() ? Matrix4(1.0f) : ps->transform().localToWorldMatrix();
    for (int i = 0; i < ps->particleCount(); ++i) {
      const Particle& p = ps->particles()[i];
      float t = Mathf::Clamp01(p.age / p.lifetime);
      // Size 0.4 with an end multiplier of 3, halfway through life: 0.5 * 0.4 * 2 = 0.4 from the
      // centre to each side.
      float half = 0.5f * p.size * Mathf::LerpUnclamped(1.0f, ps->endSizeMultiplier, t);
      Color c = p.color;
      if (ps->fadeOut) c.a *= 1.0f - t;
      // Only the centre goes through the transform. The corners are built from the camera's axes,
      // so rotating or scaling a system moves its particles without turning or resizing the quads.
      Vector3 at = Vector3(toWorld * Vector4(p.position, 1.0f));
      Vector3 r = view.right * half, up = view.up * half;
      staging.push_back(MakeVertex(at - r - up, normal, {0, 0}, c));
      staging.push_back(MakeVertex(at - r + up, normal, {0, 1}, c));
      staging.push_back(MakeVertex(at + r + up, normal, {1, 1}, c));
      staging.push_back(MakeVertex(at + r - up, normal, {1, 0}, c));
    }
  }
  int quads = static_cast<int>(staging.size() / 4);
  if (quads == 0) return;
  BindVao(particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
  if (quads > particleCapacity) {
    // At least doubles, so slow growth does not reallocate each time: from a capacity of 100,
    // needing 120 gives 200 and needing 500 gives 500. The indices follow one fixed pattern, so
    // they are written once for the whole capacity and serve any smaller count.
    particleCapacity = std::max(quads, particleCapacity * 2);
    std::vector<std::uint32_t> idx(static_cast<std::size_t>(particleCapacity) * 6);
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(particleCapacity); ++q) {
      // The corners run bottom left, top left, top right, bottom right. Quad 2 owns vertices 8 to
      // 11 and gets the indices 8, 9, 10, 8, 10, 11.
      const std::uint32_t quad[6] = {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3};
      std::copy(quad, quad + 6, idx.begin() + static_cast<std::ptrdiff_t>(q) * 6);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
                 idx.data(), GL_STATIC_DRAW);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleCapacity) * 4 * sizeof(Vertex), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging.size() * sizeof(Vertex)),
                  staging.data());
  std::size_t first = 0;
  for (ParticleSystem* ps : particleOrder) {
    const Material& m = ps->material ? *ps->material : DefaultParticleMaterial();
    if (!UseMaterial(m)) {
      // The skipped quads still occupy the buffer, so the count has to move past them.
      first += static_cast<std::size_t>(ps->particleCount());
      continue;
    }
    // The corners are in world space already. Culling goes off after UseMaterial, not before,
    // because that call sets it from the material.
    SetModel(Matrix4(1.0f));
    SetCull(false);
    BindVao(particleVao);
    glDrawElements(GL_TRIANGLES, ps->particleCount() * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(std::uint32_t)));
    ++draws;
    first += static_cast<std::size_t>(ps->particleCount());
  }
}

// Makes (or resizes) the world's own buffer, at the render scale, and binds it; its first use in a frame
// clears all of it, as the window's buffer starts each frame, so a camera that covers part of the screen
// leaves no old pixels.
bool GlRenderer::State::BindScene() {
  // A 1920 by 1080 window at scale 0.5 gives 960 by 540. The lower limit of 1 keeps the storage
  // from having a zero side.
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(Display::width()) * sceneScale)));
  const int h =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(Display::height()) * sceneScale)));
  // Without the program that puts the buffer onto the window, drawing into it would be lost; false
  // sends the caller to the window itself.
  if (!(smoothEdges ? smooth : stretch)) return false;
  if (!sceneFbo) {
    glGenFramebuffers(1, &sceneFbo);
    glGenTextures(1, &sceneColor);
    glGenRenderbuffers(1, &sceneDepth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
  if (w != sceneW || h != sceneH) {
    BindTexture(sceneColor);
    AllocateColorTexture(w, h, nullptr);
    // No filter has the value 0, so ResolveScene is made to set one. A new texture's default
    // expects mip levels, which this one lacks.
    sceneFilter = 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
    sceneW = w;
    sceneH = h;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Debug::LogError("GlRenderer: the ", w, "x", h, " scene buffer is incomplete; drawing at full size");
      sceneScale = 1.0f;
      smoothEdges = false;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
  }
  if (!sceneUsed) {
    sceneUsed = true;
    // glClear is limited by the scissor rectangle and by the depth mask, so both are opened first;
    // BeginView narrows the scissor again afterwards.
    glScissor(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    SetDepthWrite(true);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  return true;
}

// Puts the world's picture onto the window. Clearing `sceneUsed` makes a second call do nothing,
// so EndDraw can call it whether or not DrawInterface already has.
void GlRenderer::State::ResolveScene() {
  if (!sceneUsed) return;
  sceneUsed = false;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, Display::width(), Display::height());
  glScissor(0, 0, Display::width(), Display::height());
  glDisable(GL_DEPTH_TEST);
  SetBlend(false);
  SetCull(false);
  UseProgram(smoothEdges ? smooth : stretch);
  BindTexture(sceneColor);
  if (smoothEdges)
    glUniform2f(smoothTexel, 1.0f / static_cast<float>(sceneW), 1.0f / static_cast<float>(sceneH));
  // A picture stretched by a whole factor takes the nearest texel, so each becomes a clean block of window
  // pixels (and a software renderer's filtering of a whole window of them costs a good part of what the
  // smaller picture saved). Any other factor would double some texels and not others, a ragged staircase,
  // so it is filtered. The edge pass reads nearest texels too.
  const float factor = 1.0f / sceneScale;
  // Scale 0.5 gives a factor of 2 and 0.25 gives 4, both whole; 0.75 gives 1.333, which is 0.333
  // away from a whole number, so it is filtered. The tolerance lets a scale of 0.3333 count as a
  // factor of 3.
  const bool whole = std::abs(factor - std::round(factor)) < 1e-3f;
  const GLint filter = smoothEdges || whole ? GL_NEAREST : GL_LINEAR;
  if (sceneFilter != filter) {
    sceneFilter = filter;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  BindVao(emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 6);  // a rectangle of two triangles takes the fast span path
  ++draws;
  glEnable(GL_DEPTH_TEST);
}

void GlRenderer::State::BeginView(const ViewState& view) {
  float k = 1.0f;  // from window pixels to the bound buffer's
  // The order of choice is the view's own render texture, then the world's buffer if scaling,
  // smoothing or a window without depth calls for it, then the window, which is also where a
  // failed BindScene leads.
  if (view.target) {
    GlTarget& t = Target(*view.target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  } else if ((sceneScale < 1.0f || smoothEdges || !windowDepth) && BindScene()) {
    // With a buffer 960 wide for a window of 1920, k is 0.5, and a view of the right half, 960 by
    // 1080 at x 960, becomes 480 by 540 at x 480.
    k = static_cast<float>(sceneW) / static_cast<float>(std::max(1, Display::width()));
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  auto x = static_cast<GLint>(std::lround(view.pixelRect.x * k)),
       y = static_cast<GLint>(std::lround(view.pixelRect.y * k));
  auto w = static_cast<GLsizei>(std::lround(view.pixelRect.z * k)),
       h = static_cast<GLsizei>(std::lround(view.pixelRect.w * k));
  glViewport(x, y, w, h);
  // Set before the clear, so that a camera covering part of the buffer clears just its own
  // rectangle.
  glScissor(x, y, w, h);
  GLbitfield clear = 0;
  switch (view.clear) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
      break;
    case CameraClearFlags::Depth:
      clear = GL_DEPTH_BUFFER_BIT;
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  if (clear) {
    const Color& c = view.background;
    glClearColor(c.r, c.g, c.b, c.a);
    SetDepthWrite(true);
    glClear(clear);
  }
  viewProjection = view.viewProjection;
  cameraPosition = view.position;
  // Tells the surface programs that the matrix and camera position they hold are out of date.
  ++viewSerial;
}

void GlRenderer::State::UploadInterface(const UIDrawList& list) {
  // An unchanged interface is drawn again from the buffers it left. A changed one orphans them: the driver
  // hands out fresh storage instead of waiting for the previous frame's draws to finish with it.
  BindVao(uiVao);
  if (list.revision == uiUploaded) return;
  uiUploaded = list.revision;
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
  // Capacity does not shrink: after a list of 3000 vertices, one of 500 still asks for room for
  // 3000, so the storage size settles.
  uiVertexCapacity = std::max(uiVertexCapacity, std::max<std::size_t>(list.vertices.size(), 1024));
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiVertexCapacity * sizeof(UIVertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UIVertex)),
                  list.vertices.data());
  uiIndexCapacity = std::max(uiIndexCapacity, std::max<std::size_t>(list.indices.size(), 1536));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiIndexCapacity * sizeof(std::uint32_t)),
               nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data());
}

void GlRenderer::State::DrawInterface(const UIDrawList& list) {
  if (list.batches.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const int fw = Display::width(), fh = Display::height();
  glViewport(0, 0, fw, fh);
  glDisable(GL_DEPTH_TEST);
  SetDepthWrite(false);
  SetCull(false);
  SetBlend(true);
  // Colour blends by alpha; the frame's alpha gathers coverage, so a screenshot of the interface keeps it.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  UseProgram(ui);
  glUniform2f(uiScreen, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight));
  UploadInterface(list);
  // Canvases lay out in the screen's size; the frame buffer may differ (a high-density window).
  const float sx = static_cast<float>(fw) / static_cast<float>(list.screenWidth);
  // A frame buffer 1440 high for a screen of 720 gives 2, so a clip starting at 100 starts at
  // pixel 200.
  const float sy = static_cast<float>(fh) / static_cast<float>(list.screenHeight);
  for (const UIBatch& b : list.batches) {
    BindTexture(TextureFor(b.texture));
    if (b.clip.on) {
      // The edges are rounded, and the size is taken between them. At scale 1, a clip at 10.3 with
      // width 10.3 runs from 10 to lround(20.6) = 21, so 11 pixels, and a neighbour starting at
      // 20.6 begins at 21 with no gap or overlap.
      const auto x0 = static_cast<GLint>(std::lround(b.clip.x * sx));
      const auto y0 = static_cast<GLint>(std::lround(b.clip.y * sy));
      glScissor(x0, y0, static_cast<GLsizei>(std::lround((b.clip.x + b.clip.width) * sx)) - x0,
                static_cast<GLsizei>(std::lround((b.clip.y + b.clip.height) * sy)) - y0);
    } else {
      glScissor(0, 0, fw, fh);
    }
    BindVao(uiVao);
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
    ++draws;
  }
  // The blend function is not cached, so the one BeginDraw chose is put back for a view drawn
  // later in the frame.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
}

// Needs a current OpenGL context. If the sky, interface or tested surface program is missing it
// returns with `ok` still false; a missing stretch or smoothing program is tolerated, as BindScene
// then refuses and the window is drawn into. Programs and vertex arrays are bound directly here
// and put back to 0, which is what the cache starts from.
GlRenderer::GlRenderer() : s(std::make_unique<State>()) {
  s->sky = Link(gl::kSkyVertex, gl::kSkyFragment, "sky");
  s->ui = Link(gl::kInterfaceVertex, gl::kInterfaceFragment, "interface");
  s->stretch = Link(gl::kStretchVertex, gl::kStretchFragment, "stretch");
  s->smooth = Link(gl::kStretchVertex, gl::kEdgeSmoothFragment, "edge smoothing");
  for (GLuint p : {s->stretch, s->smooth}) {
    if (!p) continue;
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "uTex"), 0);
  }
  if (s->smooth) s->smoothTexel = glGetUniformLocation(s->smooth, "uTexel");
  glUseProgram(0);
  // The commonest variant, lit and textured without fog, proves the surface shader builds at all.
  if (!s->SurfaceFor(SurfaceVariant(0, true, true, false)) || !s->sky || !s->ui) return;
  auto sloc = [&](const char* n) { return glGetUniformLocation(s->sky, n); };
  s->su = {sloc("uInvViewProj"), sloc("uCamPos"), sloc("uTop"),
           sloc("uHorizon"),     sloc("uBottom"), sloc("uExponent")};
  glGenVertexArrays(1, &s->emptyVao);
  glGenVertexArrays(1, &s->particleVao);
  glGenBuffers(1, &s->particleVbo);
  glGenBuffers(1, &s->particleEbo);
  glBindVertexArray(s->particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, s->particleVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->particleEbo);
  SetVertexLayout();
  glGenVertexArrays(1, &s->uiVao);
  glGenBuffers(1, &s->uiVbo);
  glGenBuffers(1, &s->uiEbo);
  glBindVertexArray(s->uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, s->uiVbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s->uiEbo);
  SetInterfaceLayout();
  glBindVertexArray(0);
  glUseProgram(s->ui);
  glUniform1i(glGetUniformLocation(s->ui, "uTex"), 0);
  s->uiScreen = glGetUniformLocation(s->ui, "uScreen");
  glUseProgram(0);
  GLint depthType = GL_NONE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                        &depthType);
  // An error, from this query or left unread from before, counts as no depth. BeginView then tries
  // to give the world a buffer that has its own.
  s->windowDepth = glGetError() == GL_NO_ERROR && depthType != GL_NONE;
  s->ok = true;
}

// The context must still be current. OpenGL ignores the name 0 on deletion, so this also serves a
// constructor that returned early. Meshes and textures destroyed before this delete their own
// objects; those destroyed later find `alive` expired and leave OpenGL alone.
GlRenderer::~GlRenderer() {
  for (const State::Surface& p : s->surfaces) glDeleteProgram(p.program);
  glDeleteProgram(s->sky);
  glDeleteProgram(s->ui);
  glDeleteVertexArrays(1, &s->uiVao);
  glDeleteBuffers(1, &s->uiVbo);
  glDeleteBuffers(1, &s->uiEbo);
  glDeleteVertexArrays(1, &s->emptyVao);
  glDeleteVertexArrays(1, &s->particleVao);
  glDeleteBuffers(1, &s->particleVbo);
  glDeleteBuffers(1, &s->particleEbo);
  glDeleteProgram(s->stretch);
  glDeleteProgram(s->smooth);
  if (s->sceneFbo) {
    glDeleteFramebuffers(1, &s->sceneFbo);
    glDeleteTextures(1, &s->sceneColor);
    glDeleteRenderbuffers(1, &s->sceneDepth);
  }
}

bool GlRenderer::ok() const { return s->ok; }

void GlRenderer::Finish() const {
  if (s->ok) glFinish();
}

// Counts the sky, the pass onto the window, interface batches and particle systems as well as
// surfaces, since the last BeginDraw.
int GlRenderer::submittedDrawCalls() const { return s->draws; }

// Takes effect at the next BeginDraw, which decides on smoothing for the whole frame.
void GlRenderer::SetEdgeSmoothingAllowed(bool on) { s->smoothingAllowed = on; }

// Has to come before the frame's views: besides resetting the cache, it sets the OpenGL state that
// is not cached and that the draw methods rely on, such as the depth comparison and the winding.
void GlRenderer::BeginDraw(const SceneLighting& lighting) {
  s->lighting = lighting;
  s->draws = 0;
  s->ResetCache();
  if (!s->ok) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // the sky passes exactly at the far plane
  glFrontFace(GL_CW);      // front faces wind clockwise in our left-handed world
  glCullFace(GL_BACK);
  glEnable(GL_SCISSOR_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  ++s->frameSerial;  // each surface program takes the new lighting when it is first used
  const QualityLevel& q = QualitySettings::Current();
  s->sceneScale = std::clamp(q.renderScale, 0.25f, 1.0f);
  // Smoothing needs the full-size picture; at scale 0.5 the world is stretched without it, even if
  // the quality level asks for it.
  s->smoothEdges = s->smoothingAllowed && q.antiAliasing == kEdgeSmoothing && s->sceneScale >= 1.0f;
  s->sceneUsed = false;
}

// Opaque surfaces come first and fill the depth buffer that hides what is drawn later. The
// transparent list is drawn in the order given, so sorting it by distance is up to whoever builds
// it.
void GlRenderer::DrawView(const ViewState& view, const DrawLists& lists) {
  if (!s->ok) return;
  s->BeginView(view);
  for (const DrawItem& d : lists.opaque) s->DrawSurface(d);
  if (view.sky) s->DrawSky(view);
  // Marks are decals on the road: over it, but under anything see-through that passes above them.
  for (const SkidMarks* sk : lists.skidMarks) s->DrawSkidMarks(*sk);
  for (const DrawItem& d : lists.transparent) s->DrawSurface(d);
  s->DrawParticles(view, lists);
}

// The world has to be on the window before the interface is blended over it. A view drawn through
// the world's buffer after this would be put over the interface by EndDraw.
void GlRenderer::DrawInterface(const UIDrawList& list) {
  if (!s->ok) return;
  s->ResolveScene();
  s->DrawInterface(list);
}

void GlRenderer::EndDraw() {
  if (!s->ok) return;
  // Does the work in a frame that had no interface; otherwise the picture is already on the
  // window.
  s->ResolveScene();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  s->SetDepthWrite(true);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // The unbinding above went past the cache, so the cache is corrected by hand.
  s->vao = 0;
  GLenum err = glGetError();
  if (err != GL_NO_ERROR && !s->reportedError) {
    s->reportedError = true;  // once: a broken state repeats every frame
    Debug::LogError("GlRenderer: OpenGL error 0x", std::hex, err, " during the frame");
  }
}

// Reads the window's back buffer, so the world must have been resolved onto it, and the buffers
// not yet swapped, after which its contents are undefined. Rows arrive bottom first. An OpenGL
// error left unread from earlier also makes the result false.
bool GlRenderer::ReadPixels(int x, int y, int width, int height, std::vector<std::uint8_t>& rgba) const {
  if (width <= 0 || height <= 0) return false;
  rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return glGetError() == GL_NO_ERROR;
}

// Works for a render texture this renderer has already made a target for; one it has not drawn
// into or sampled gives false. Afterwards the window's framebuffer is bound, not the one bound
// before the call.
bool GlRenderer::ReadPixels(const RenderTexture& target, std::vector<std::uint8_t>& rgba) const {
  auto* t = dynamic_cast<GlTarget*>(target.gpu().Get());
  if (!t || !t->fbo || t->rendererId != s->id) return false;
  rgba.resize(static_cast<std::size_t>(t->w) * static_cast<std::size_t>(t->h) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, t->w, t->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return glGetError() == GL_NO_ERROR;
}

// False means that either the read or the writing of the file failed; the message here covers the
// read.
bool GlRenderer::SaveScreenshot(const std::string& path) const {
  std::vector<std::uint8_t> pixels;
  if (!ReadPixels(0, 0, Display::width(), Display::height(), pixels)) {
    Debug::LogError("Screenshot '", path, "': the back buffer could not be read");
    return false;
  }
  return Screenshot::WritePng(path, Display::width(), Display::height(), pixels);
}

}  // namespace hl
