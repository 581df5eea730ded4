#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/HighlightEffect.h"
#include "frontend/SceneShaders.h"

namespace fe {
namespace {

glm::vec3 Rgb(const eng::Color& c) { return {c.r, c.g, c.b}; }

struct DrawItem {
  const eng::MeshRenderer* mr;
  glm::mat4 model;
  float distance;
};

}  // namespace

bool SceneRenderer::Init() {
  if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment)) return false;
  if (!depth_.Build("shadow", shaders::kDepthVertex, shaders::kDepthFragment)) return false;
  for (int i = 0; i < eng::kUnitMeshCount; ++i)
    meshes_[static_cast<size_t>(i)].Upload(eng::PrimitiveMesh::Build(static_cast<eng::UnitMesh>(i)));
  shadow_.Create();
  return true;
}

void SceneRenderer::DrawPass(bool shadowPass, bool transparent) {
  std::vector<DrawItem> items;
  for (eng::MeshRenderer* mr : eng::Engine::Get().FindObjectsOfType<eng::MeshRenderer>()) {
    if (!mr->IsDrawn()) continue;
    if (shadowPass ? !mr->castShadows : (mr->color.a < 1.0f) != transparent) continue;
    if (shadowPass && mr->color.a <= 0.0f) continue;
    glm::mat4 world = mr->gameObject()->WorldMatrix();
    items.push_back({mr, world, glm::length(glm::vec3(world[3]) - eye_)});
  }
  if (transparent)  // far to near
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  GlProgram& prog = shadowPass ? depth_ : lit_;
  for (const DrawItem& it : items) {
    if (!shadowPass) {
      lit_.Set("uColor", glm::vec4(it.mr->color.r, it.mr->color.g, it.mr->color.b, it.mr->color.a));
      const auto* hl = it.mr->gameObject()->GetComponentInParent<eng::HighlightEffect>();
      lit_.Set("uHighlight", hl && hl->IsShown() ? 1.0f : 0.0f);
    }
    for (const eng::MeshPart& part : eng::PrimitiveMesh::Parts(it.mr->primitive, it.mr->size, it.mr->offset)) {
      glm::mat4 model = it.model * part.local;
      glm::mat3 m3(model);
      const float det = glm::determinant(m3);
      if (std::abs(det) < 1e-12f) continue;
      // A mirrored object (negative scale) turns its winding around.
      if (!shadowPass) glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
      prog.Set("uModel", model);
      if (!shadowPass) lit_.Set("uNormalMat", glm::transpose(glm::inverse(m3)));
      meshes_[static_cast<size_t>(part.mesh)].Draw();
    }
  }
}

void SceneRenderer::Render(int w, int h) {
  const eng::RenderSettings& settings = eng::RenderSettings::Get();
  const float scale = settings.renderScale();
  target_.Resize(static_cast<int>(std::lround(static_cast<float>(w) * scale)),
                 static_cast<int>(std::lround(static_cast<float>(h) * scale)));

  const eng::Camera* cam = eng::Camera::Current();
  view_ = {};
  view_.camera = cam;
  view_.aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;

  const eng::Light* light = eng::Light::Current();
  glm::vec3 toLight(0.3f, 0.9f, -0.3f);
  glm::vec3 lightColor(0.0f);
  glm::vec3 ambient(0.45f);
  bool shadows = false;
  if (light) {
    toLight = -light->gameObject()->forward();
    lightColor = Rgb(light->color) * light->intensity;
    ambient = Rgb(light->ambient);
    shadows = light->shadows && light->intensity > 0.0f;
  }

  if (cam) {
    eye_ = cam->gameObject()->position();
    view_.nearClip = cam->nearClip;
    view_.farClip = cam->farClip;
    viewProj_ = cam->ProjectionMatrix(view_.aspect) * cam->ViewMatrix();
  }

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);

  if (cam && shadows) {
    glm::vec3 focus = eye_ + cam->gameObject()->forward() * (ShadowMap::kRadius * 0.5f);
    shadow_.Fit(focus, -toLight);
    shadow_.BeginPass();
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth_.Use();
    depth_.Set("uLightViewProj", shadow_.viewProj());
    DrawPass(true, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  target_.Bind();
  const eng::Color& cc = settings.clearColor;
  glClearColor(cc.r, cc.g, cc.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam) return;

  // The world is left-handed and the projection keeps +X to the right, so outward faces
  // (counter-clockwise in a right-handed sense) arrive clockwise on screen.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  lit_.Use();
  lit_.Set("uViewProj", viewProj_);
  lit_.Set("uLightViewProj", shadow_.viewProj());
  lit_.Set("uToLight", glm::normalize(toLight));
  lit_.Set("uLightColor", lightColor);
  lit_.Set("uAmbient", ambient);
  lit_.Set("uShadows", shadows ? 1 : 0);
  lit_.Set("uShadowMap", 0);
  lit_.Set("uShadowTexel", 1.0f / static_cast<float>(ShadowMap::kSize));
  shadow_.BindTexture(0);
  DrawPass(false, false);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawPass(false, true);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
}

void SceneRenderer::Present(int w, int h) const { target_.BlitTo(0, w, h); }

bool SceneRenderer::IsOccluded(const glm::vec3& vp, float slack) const {
  if (vp.z <= 0.0f || !view_.camera) return true;
  int x = static_cast<int>(vp.x * static_cast<float>(target_.width()));
  int y = static_cast<int>((1.0f - vp.y) * static_cast<float>(target_.height()));
  float d = target_.DepthAt(x, y);
  if (d >= 1.0f) return false;
  return view_.camera->DistanceFromDepth(d) < vp.z - slack;
}

}  // namespace fe
