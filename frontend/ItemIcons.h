#pragma once
// Pictures of the catalogue's items: each item's own 3-D model (its template) drawn once into a
// small texture with the scene's lighting, cached by the item's image name, so the HUD shows the
// item wherever an image names it (the cards, the basket lines, the aimed box's panel).
#include <array>
#include <map>
#include <string>

#include <epoxy/gl.h>

#include "engine/render/PrimitiveMesh.h"
#include "frontend/GlProgram.h"
#include "frontend/GpuMesh.h"

namespace fe {

class ItemIcons {
 public:
  static constexpr int kSize = 128;  // pixels a side

  ItemIcons() = default;
  ~ItemIcons();
  ItemIcons(const ItemIcons&) = delete;
  ItemIcons& operator=(const ItemIcons&) = delete;

  bool Init();
  // Draws the icons whose item templates exist now and that are not drawn yet (templates come
  // with the first scene that builds them). Leaves the GL state as the HUD drawing expects it.
  void Update();
  // The texture of the item whose image is `sprite`, or 0.
  GLuint Find(const std::string& sprite) const;

 private:
  GLuint Draw(const std::string& templateName);

  GlProgram lit_;
  std::array<GpuMesh, eng::kUnitMeshCount> meshes_;
  InstanceBuffer instances_;
  std::map<std::string, GLuint> textures_;
  GLuint fbo_ = 0, depth_ = 0;
};

}  // namespace fe
