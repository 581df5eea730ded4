/*
 * Keeps the render list of meshes in step with which renderers are enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderLists.h"

namespace eng {

void MeshRenderer::OnEnable() { RenderLists::Get().meshes.Add(this); }
void MeshRenderer::OnDisable() { RenderLists::Get().meshes.Remove(this); }

}  // namespace eng
