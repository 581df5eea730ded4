/*
 * Draws a frame in up to three passes: shadow map, opaque parts, then transparent ones. Render
 * chooses the window or the offscreen target, gathers and culls the instances, and uploads all
 * passes into one buffer that Draw addresses by a base offset. Present then stretches an offscreen
 * view onto the window. IsOccluded relies on the depth, sizes and camera the last Render left
 * behind, so with direct drawing it has to run before the buffers are swapped.
 */
#include "frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderLists.h"
#include "engine/render/RenderSettings.h"
#include "frontend/SceneShaders.h"

namespace fe {
namespace {

glm::vec3 Rgb(const eng::Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

bool SceneRenderer::Init() {
  if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment)) return false;
  if (!depth_.Build("shadow", shaders::kDepthVertex, shaders::kDepthFragment)) return false;
  // Filled by position, so the order must match the fields of LitUniforms.
  litU_ = {lit_.Uniform("uViewProj"), lit_.Uniform("uLightViewProj"), lit_.Uniform("uToLight"),
           lit_.Uniform("uLightColor"), lit_.Uniform("uAmbient"), lit_.Uniform("uShadows"),
           lit_.Uniform("uShadowMap")};
  depthLightViewProj_ = depth_.Uniform("uLightViewProj");
  for (int i = 0; i < eng::kUnitMeshCount; ++i)
    meshes_[static_cast<size_t>(i)].Upload(eng::PrimitiveMesh::Build(static_cast<eng::UnitMesh>(i)));
  shadow_.Create();
  return true;
}

void SceneRenderer::Draw(const Pass& pass, size_t base, bool shadowPass) const {
  // Counts across batches: with 150 and then 300 instances, the second batch is split into 50, 200
  // and 50, with a flush after the first two pieces.
  size_t unflushed = 0;
  for (const Batch& b : pass.batches) {
    // The light sees closed shapes by their front faces too; a plane or quad has one side, and
    // casts its shadow from either.
    if (shadowPass) {
      if (b.mesh == eng::UnitMesh::Plane || b.mesh == eng::UnitMesh::Quad) glDisable(GL_CULL_FACE);
      else glEnable(GL_CULL_FACE);
    }
    // A mirrored object (negative scale) turns its winding around.
    glFrontFace(b.mirrored ? GL_CCW : GL_CW);
    // A software rasterizer starts on what is flushed while the main thread submits the rest.
    for (size_t at = 0; at < b.count;) {
      const size_t n = std::min(b.count - at, kFlushEvery - unflushed);
      meshes_[static_cast<size_t>(b.mesh)].DrawInstances(instances_.id(), base + b.first + at, n);
      at += n;
      unflushed += n;
      if (unflushed == kFlushEvery) {
        glFlush();
        unflushed = 0;
      }
    }
  }
}

void SceneRenderer::Render(int w, int h) {
  const eng::RenderSettings& settings = eng::RenderSettings::Get();
  const float scale = settings.renderScale();
  direct_ = scale == 1.0f;
  if (direct_) {
    viewW_ = std::max(w, 1);
    viewH_ = std::max(h, 1);
  } else {
    // Sizes are rounded: 1366 x 768 at 0.75 becomes 1025 x 576.
    target_.Resize(static_cast<int>(std::lround(static_cast<float>(w) * scale)),
                   static_cast<int>(std::lround(static_cast<float>(h) * scale)));
    viewW_ = target_.width();
    viewH_ = target_.height();
  }

  const eng::Camera* cam = eng::Camera::Current();
  view_ = {};
  view_.camera = cam;
  // Taken from the window and not the rounded target, so proportions are right after stretching.
  view_.aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;

  const eng::Light* light = eng::Light::Current();
  // Without a light only the ambient term shows; this direction just has to be non-zero for the
  // normalize below.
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

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);

  if (cam) {
    eye_ = cam->gameObject()->position();
    view_.nearClip = cam->nearClip;
    view_.farClip = cam->farClip;
    viewProj_ = cam->ProjectionMatrix(view_.aspect) * cam->ViewMatrix();
    if (shadows) shadow_.Fit(eye_ + cam->gameObject()->forward() * (ShadowMap::kRadius * 0.5f), -toLight);
    list_.Gather(eng::RenderLists::Get().meshes.items(), eye_, eng::RenderLists::Get().enclosures.items());
    // With shadows off nothing refills this pass, and last frame's instances would be uploaded
    // again.
    shadowPass_.instances.clear();
    shadowPass_.batches.clear();
    if (shadows) list_.Build(PassKind::Shadow, Frustum(shadow_.viewProj()), shadowPass_);
    const Frustum view(viewProj_);
    list_.Build(PassKind::Opaque, view, opaque_);
    list_.Build(PassKind::Transparent, view, transparent_);
    // The order fixes the bases used below: 100 shadow, 300 opaque and 50 transparent instances
    // start at 0, 100 and 400. The shadow instances go in even when the map is reused.
    uploaded_.clear();
    for (const Pass* p : {&shadowPass_, &opaque_, &transparent_})
      uploaded_.insert(uploaded_.end(), p->instances.begin(), p->instances.end());
    instances_.Upload(uploaded_.data(), uploaded_.size());
  }

  // A still scene seen from a still eye (the box follows the eye) needs no new shadow map.
  if (cam && shadows && !(shadowPass_.SameAs(drawnShadow_) && shadow_.viewProj() == drawnShadowViewProj_)) {
    drawnShadow_ = shadowPass_;
    drawnShadowViewProj_ = shadow_.viewProj();
    shadow_.BeginPass();
    glCullFace(GL_BACK);
    // Pushes the stored depths away from the light so that surfaces do not shadow themselves. It
    // must be off again before the view is drawn.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth_.Use();
    GlProgram::Set(depthLightViewProj_, shadow_.viewProj());
    Draw(shadowPass_, 0, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  if (direct_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, viewW_, viewH_);
  } else {
    target_.Bind();
  }
  const eng::Color& cc = settings.clearColor;
  glClearColor(cc.r, cc.g, cc.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Leaving only after the clear keeps the previous picture from staying when there is no camera.
  if (!cam) return;

  // The world is left-handed and the projection keeps +X to the right, so outward faces
  // (counter-clockwise in a right-handed sense) arrive clockwise on screen.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  lit_.Use();
  GlProgram::Set(litU_.viewProj, viewProj_);
  GlProgram::Set(litU_.lightViewProj, shadow_.viewProj());
  GlProgram::Set(litU_.toLight, glm::normalize(toLight));
  GlProgram::Set(litU_.lightColor, lightColor);
  GlProgram::Set(litU_.ambient, ambient);
  GlProgram::Set(litU_.shadows, shadows ? 1 : 0);
  GlProgram::Set(litU_.shadowMap, 0);
  shadow_.BindTexture(0);
  const size_t opaqueBase = shadowPass_.instances.size();
  Draw(opaque_, opaqueBase, false);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent parts are tested against depth but do not write it, so they neither cut each other
  // out nor hide texts in IsOccluded.
  glDepthMask(GL_FALSE);
  Draw(transparent_, opaqueBase + opaque_.instances.size(), false);
  glFrontFace(GL_CW);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void SceneRenderer::Present(int w, int h) const {
  if (!direct_) target_.BlitTo(0, w, h);
}

float SceneRenderer::DepthAt(int x, int y) const {
  if (!direct_) return target_.DepthAt(x, y);
  if (x < 0 || y < 0 || x >= viewW_ || y >= viewH_) return 1.0f;
  float d = 1.0f;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &d);
  return d;
}

bool SceneRenderer::IsOccluded(const glm::vec3& vp, float slack) const {
  if (vp.z <= 0.0f || !view_.camera) return true;
  int x = static_cast<int>(vp.x * static_cast<float>(viewW_));
  // GL counts rows from the bottom: y = 0.25 in a view 720 high is row 540.
  int y = static_cast<int>((1.0f - vp.y) * static_cast<float>(viewH_));
  float d = DepthAt(x, y);
  // Depth 1 means nothing was drawn there or the point is off the view; neither hides it.
  if (d >= 1.0f) return false;
  // For a point 10 ahead with slack 0.5, a surface at 9.2 hides it and one at 9.7 does not.
  return view_.camera->DistanceFromDepth(d) < vp.z - slack;
}

}  // namespace fe
