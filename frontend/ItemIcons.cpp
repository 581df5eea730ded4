/*
 * Renders one small transparent picture per catalogue image name and keeps it in a map for Find.
 * Init must succeed first, as it builds the shader, the unit meshes and the framebuffer that the
 * icons share. Update then picks the entries still without a picture and hands each template to
 * Draw, which flattens it into parts, frames their bounds, lights them and draws them. Every step
 * needs the GL context current, the destructor included.
 */
#include "frontend/ItemIcons.h"

#include <algorithm>
#include <cfloat>
#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/ContentData.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/DrawList.h"
#include "frontend/SceneShaders.h"

namespace fe {
namespace {

// One unit mesh to draw; a renderer can yield several. mr is borrowed from the template, so a Part
// must not outlive it.
struct Part {
  const eng::MeshRenderer* mr;
  eng::UnitMesh mesh;
  glm::mat4 model;
};

// Every drawn part of the model, relative to its root.
std::vector<Part> Parts(const eng::GameObject* root) {
  std::vector<Part> out;
  // Cancels the root's own transform, so the icon does not depend on where the template stands.
  const glm::mat4 toRoot = glm::inverse(root->WorldMatrix());
  std::function<void(const eng::GameObject*)> walk = [&](const eng::GameObject* g) {
    // Returning before the children are walked leaves out the whole subtree of an inactive object;
    // a disabled renderer below drops only itself.
    if (!g->activeSelf()) return;
    for (const auto& c : g->components()) {
      const auto* mr = dynamic_cast<const eng::MeshRenderer*>(c.get());
      if (!mr || !mr->enabled() || !mr->visible || mr->color.a <= 0.0f) continue;
      const glm::mat4 world = toRoot * g->WorldMatrix();
      for (const eng::MeshPart& p : eng::PrimitiveMesh::Parts(mr->primitive, mr->size, mr->offset))
        out.push_back({mr, p.mesh, world * p.local});
    }
    for (const eng::ObjRef& ch : g->children())
      if (const eng::GameObject* child = ch.get()) walk(child);
  };
  walk(root);
  return out;
}

}  // namespace

ItemIcons::~ItemIcons() {
  for (auto& [name, tex] : textures_)
    if (tex) glDeleteTextures(1, &tex);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

bool ItemIcons::Init() {
  if (!lit_.Build("icon", shaders::kLitVertex, shaders::kLitFragment)) return false;
  for (int i = 0; i < eng::kUnitMeshCount; ++i)
    meshes_[size_t(i)].Upload(eng::PrimitiveMesh::Build(static_cast<eng::UnitMesh>(i)));
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kSize, kSize);
  return true;
}

// 0 stands both for an image not drawn yet and for a template that had nothing to draw.
GLuint ItemIcons::Find(const std::string& sprite) const {
  auto it = textures_.find(sprite);
  return it == textures_.end() ? 0 : it->second;
}

void ItemIcons::Update() {
  bool drew = false;
  for (const CatalogueEntry& c : content::Data().catalogue.entries) {
    const std::string& sprite = c.data.ItemImage;
    // Entries sharing an image get one picture, from the first whose template exists. An entry
    // without a template is skipped unrecorded, so a later call tries it again.
    if (sprite.empty() || textures_.count(sprite) || !eng::Engine::Get().FindTemplate(c.model)) continue;
    // A result of 0 is stored too, which keeps a template without drawn parts from being walked
    // again on each call.
    textures_[sprite] = Draw(c.model);
    drew = true;
  }
  if (!drew) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

GLuint ItemIcons::Draw(const std::string& templateName) {
  const eng::GameObject* root = eng::Engine::Get().FindTemplate(templateName);
  const std::vector<Part> parts = Parts(root);
  if (parts.empty()) return 0;
  glm::vec3 lo(FLT_MAX), hi(-FLT_MAX);
  for (const Part& p : parts)
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the signs: i = 5 gives (0.5, -0.5, 0.5). The bounds come from these
      // transformed cube corners, not from the mesh's vertices.
      const glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
      const glm::vec3 w(p.model * glm::vec4(corner, 1.0f));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  // Half the box's diagonal, so the sphere around the box fits the view from any direction. The
  // minimum keeps the projection from collapsing for a model of no size.
  const float radius = std::max(glm::length(hi - lo) * 0.5f, 1e-3f);
  // From the front, a little above and to the side, as a shelf shows it.
  const glm::vec3 eye = centre + glm::normalize(glm::vec3(-0.55f, 0.45f, -1.0f)) * radius * 3.0f;
  const glm::mat4 view = glm::lookAtLH(eye, centre, glm::vec3(0.0f, 1.0f, 0.0f));
  // A 2 x 1 x 2 box has radius 1.5: the eye is 4.5 away, the model lies between depths 3 and 6,
  // and the clip planes at 0.75 and 9 leave room on both sides.
  const glm::mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.5f, radius * 6.0f);

  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level, and GL's default minifying filter expects mipmaps, so the
  // filter has to be set.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  glViewport(0, 0, kSize, kSize);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // glClear obeys the depth mask and the scissor, so both are set before it. The clear matters
  // because the depth buffer still holds the previous icon.
  glDepthMask(GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // The scene's sun and ambient light when a scene has one.
  glm::vec3 toLight = glm::normalize(glm::vec3(-0.4f, 0.85f, -0.5f));
  glm::vec3 lightColor(0.9f), ambient(0.45f);
  if (const eng::Light* light = eng::Light::Current()) {
    toLight = -light->gameObject()->forward();
    lightColor = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
    ambient = glm::vec3(light->ambient.r, light->ambient.g, light->ambient.b);
  }
  lit_.Use();
  GlProgram::Set(lit_.Uniform("uViewProj"), proj * view);
  GlProgram::Set(lit_.Uniform("uLightViewProj"), glm::mat4(1.0f));
  GlProgram::Set(lit_.Uniform("uToLight"), toLight);
  GlProgram::Set(lit_.Uniform("uLightColor"), lightColor);
  GlProgram::Set(lit_.Uniform("uAmbient"), ambient);
  GlProgram::Set(lit_.Uniform("uShadows"), 0);
  // The parts as instances of the shared unit meshes, as the 3-D view draws them.
  std::vector<Instance> instances;
  std::vector<eng::UnitMesh> meshes;
  for (const Part& p : parts) {
    const glm::mat3 m3(p.model);
    // A part flattened to zero on an axis has no inverse for its normal matrix. Skipping it here
    // keeps instances and meshes in step, so index i means the same part in both.
    if (std::abs(glm::determinant(m3)) < 1e-12f) continue;
    instances.push_back({p.model, glm::transpose(glm::inverse(m3)),
                         glm::vec4(p.mr->color.r, p.mr->color.g, p.mr->color.b, 1.0f), 0.0f});
    meshes.push_back(p.mesh);
  }
  instances_.Upload(instances.data(), instances.size());
  for (size_t i = 0; i < meshes.size(); ++i) meshes_[size_t(meshes[i])].DrawInstances(instances_.id(), i, 1);
  return tex;
}

}  // namespace fe
