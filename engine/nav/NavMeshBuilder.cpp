/*
 * Turns a list of boxes into a Detour nav mesh in one run through Recast's stages. Upright boxes
 * become solid spans in a voxel heightfield directly, tilted ones by way of triangles; the
 * walkable spans then pass through regions, contours and polygons into a single Detour tile. Each
 * stage reads the result of the one before, so their order is fixed. A stage checked as failed, or
 * a result without polygons, ends in null, and the scratch struct frees the intermediate products
 * on every way out.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace eng {

// Detour allocated the mesh, so Detour must free it; plain delete would bypass its allocator.
void NavMeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }

namespace {

// Owns Recast's intermediate products for one build.
struct RecastScratch {
  rcHeightfield* hf = nullptr;
  rcCompactHeightfield* chf = nullptr;
  rcContourSet* cset = nullptr;
  rcPolyMesh* pmesh = nullptr;
  rcPolyMeshDetail* dmesh = nullptr;
  // Build returns early from many places, so some of these may still be null, which the Recast
  // free functions accept.
  ~RecastScratch() {
    rcFreeHeightField(hf);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(cset);
    rcFreePolyMesh(pmesh);
    rcFreePolyMeshDetail(dmesh);
  }
};

// Twelve triangles per box, wound so that Recast sees their outward normals.
void AddBox(const NavBox& b, std::vector<float>& verts, std::vector<int>& tris) {
  // Boxes share one vertex list, so each one's indices start after the vertices already there: 8
  // for the second box.
  int base = int(verts.size() / 3);
  glm::vec3 corners[8];
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the signs: i = 5 (binary 101) gives +x, -y, +z.
    glm::vec3 l((i & 1) ? b.half.x : -b.half.x, (i & 2) ? b.half.y : -b.half.y, (i & 4) ? b.half.z : -b.half.z);
    corners[i] = b.center + b.rotation * l;
    verts.insert(verts.end(), {corners[i].x, corners[i].y, corners[i].z});
  }
  static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  glm::vec3 mid = b.center;
  for (const auto& f : faces) {
    // Fans the quad from its first corner: 0, 2, 6, 4 becomes 0, 2, 6 and 0, 6, 4.
    for (int t = 0; t < 2; ++t) {
      int a = f[0], c1 = f[1 + t], c2 = f[2 + t];
      glm::vec3 n = glm::cross(corners[c1] - corners[a], corners[c2] - corners[a]);
      glm::vec3 out = (corners[a] + corners[c1] + corners[c2]) / 3.0f - mid;
      // A box is convex, so the way from its centre to the triangle points outward. A normal
      // against it means inward winding, which would make a floor look like a ceiling to the slope
      // test.
      if (glm::dot(n, out) < 0.0f) std::swap(c1, c2);
      tris.insert(tris.end(), {base + a, base + c1, base + c2});
    }
  }
}

// An upright box (turned about Y only) goes straight into the heightfield as solid spans: exact,
// and much cheaper than rasterising its faces. A cell counts when the box reaches into it.
void FillUpright(rcContext& ctx, rcHeightfield& hf, const NavBox& b, int mergeThr) {
  const float cs = hf.cs, ch = hf.ch;
  glm::mat3 m = glm::mat3_cast(b.rotation);
  glm::vec3 ax = m[0] * b.half.x, az = m[2] * b.half.z;
  float ymin = b.center.y - std::abs(m[1].y) * b.half.y, ymax = b.center.y + std::abs(m[1].y) * b.half.y;
  // Half the footprint's extent along the world axes: a box with halves of 1 turned by 45 degrees
  // reaches about 1.41 each way.
  float ex = std::abs(ax.x) + std::abs(az.x), ez = std::abs(ax.z) + std::abs(az.z);
  // Clamped to the grid; a box wholly beside it ends with x0 > x1 or z0 > z1 and is dropped below.
  int x0 = std::max(0, int(std::floor((b.center.x - ex - hf.bmin[0]) / cs)));
  int x1 = std::min(hf.width - 1, int(std::floor((b.center.x + ex - hf.bmin[0]) / cs)));
  int z0 = std::max(0, int(std::floor((b.center.z - ez - hf.bmin[2]) / cs)));
  int z1 = std::min(hf.height - 1, int(std::floor((b.center.z + ez - hf.bmin[2]) / cs)));
  if (x0 > x1 || z0 > z1 || ymax < hf.bmin[1] || ymin > hf.bmax[1]) return;
  // The 1e-3 absorbs rounding, so a top at 3.0001 cells stays at 3 instead of rising to 4. A flat
  // box still gets one cell of height.
  int smin = std::clamp(int(std::floor((ymin - hf.bmin[1]) / ch + 1e-3f)), 0, RC_SPAN_MAX_HEIGHT - 1);
  int smax = std::clamp(int(std::ceil((ymax - hf.bmin[1]) / ch - 1e-3f)), smin + 1, RC_SPAN_MAX_HEIGHT);
  // After a quarter turn the world bounds are the footprint itself, so the test per cell can be
  // skipped.
  bool aligned = std::abs(m[0].x) > 0.99999f || std::abs(m[0].z) > 0.99999f;
  glm::vec2 ux(m[0].x, m[0].z), uz(m[2].x, m[2].z);
  float slack = cs * 0.7072f;  // half a cell's diagonal: a turned box keeps every cell it touches
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      if (!aligned) {
        // The cell's centre relative to the box, measured along the box's own axes.
        glm::vec2 d(hf.bmin[0] + (x + 0.5f) * cs - b.center.x, hf.bmin[2] + (z + 0.5f) * cs - b.center.z);
        if (std::abs(glm::dot(d, ux)) > b.half.x + slack || std::abs(glm::dot(d, uz)) > b.half.z + slack) continue;
      }
      // The top of an upright box is level, hence walkable without a slope test. Where spans
      // overlap, mergeThr is how far their tops may differ for the walkable mark to carry over.
      rcAddSpan(&ctx, hf, x, z, (unsigned short)smin, (unsigned short)smax, RC_WALKABLE_AREA, mergeThr);
    }
}

// Allows a lean of about 0.8 degrees; the absolute value lets in boxes turned upside down too.
bool Upright(const NavBox& b) { return std::abs((b.rotation * glm::vec3(0, 1, 0)).y) > 0.9999f; }

}  // namespace

NavMeshPtr NavMeshBuilder::Build(const NavBuildSettings& s, const std::vector<NavBox>& boxes) {
  if (boxes.empty()) return nullptr;
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox& b : boxes)
    if (!Upright(b)) AddBox(b, verts, tris);  // ramps and tilted boxes by their faces
  const int nverts = int(verts.size() / 3), ntris = int(tris.size() / 3);

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Rounded against the agent: height and radius up, climb down, so that the grid does not promise
  // room or steps it lacks. The default settings give 36, 6 and 3 cells.
  cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Counted in cells: at a cell size of 0.1, isolated regions under 64 cells (0.64 square units)
  // are dropped, and those under 400 are merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Detour's own limit on vertices per polygon.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcVcopy(cfg.bmin, &s.areaMin.x);
  rcVcopy(cfg.bmax, &s.areaMax.x);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  if (cfg.width <= 0 || cfg.height <= 0) return nullptr;

  rcContext ctx(false);
  RecastScratch r;
  r.hf = rcAllocHeightfield();
  if (!r.hf || !rcCreateHeightfield(&ctx, *r.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  for (const NavBox& b : boxes)
    if (Upright(b)) FillUpright(ctx, *r.hf, b, cfg.walkableClimb);
  if (ntris > 0) {
    // Zero is Recast's unwalkable area. Triangles that are too steep keep it but are still
    // rasterised, so they block the way.
    std::vector<unsigned char> areas(size_t(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *r.hf, cfg.walkableClimb))
      return nullptr;
  }
  // This filter can make spans walkable, so it runs before the two that take walkable spans away:
  // ledges with too deep a drop and places with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.hf);

  r.chf = rcAllocCompactHeightfield();
  if (!r.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.hf, *r.chf)) return nullptr;
  // Pulls the walkable area back from walls and edges by the agent's radius, so that paths can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.chf)) return nullptr;
  // Monotone regions: the fastest partition, good enough for a shop floor.
  if (!rcBuildRegionsMonotone(&ctx, *r.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
  r.cset = rcAllocContourSet();
  if (!r.cset || !rcBuildContours(&ctx, *r.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.cset)) return nullptr;
  r.pmesh = rcAllocPolyMesh();
  if (!r.pmesh || !rcBuildPolyMesh(&ctx, *r.cset, cfg.maxVertsPerPoly, *r.pmesh)) return nullptr;
  // The detail mesh brings back surface heights that the coarse polygons flatten.
  r.dmesh = rcAllocPolyMeshDetail();
  if (!r.dmesh || !rcBuildPolyMeshDetail(&ctx, *r.pmesh, *r.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.dmesh))
    return nullptr;
  // Vertex indices have 16 bits and 0xffff marks an empty slot, so a larger mesh cannot be
  // expressed.
  if (r.pmesh->npolys == 0 || r.pmesh->nverts >= 0xffff) return nullptr;
  // Detour's default query filter passes only polygons with a flag set; left at 0, none would be
  // found.
  for (int i = 0; i < r.pmesh->npolys; ++i) r.pmesh->flags[i] = r.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  // These pointers borrow from the scratch struct; dtCreateNavMeshData copies what it needs into
  // its own block.
  dtNavMeshCreateParams p{};
  p.verts = r.pmesh->verts;
  p.vertCount = r.pmesh->nverts;
  p.polys = r.pmesh->polys;
  p.polyAreas = r.pmesh->areas;
  p.polyFlags = r.pmesh->flags;
  p.polyCount = r.pmesh->npolys;
  p.nvp = r.pmesh->nvp;
  p.detailMeshes = r.dmesh->meshes;
  p.detailVerts = r.dmesh->verts;
  p.detailVertsCount = r.dmesh->nverts;
  p.detailTris = r.dmesh->tris;
  p.detailTriCount = r.dmesh->ntris;
  // World units here, unlike the cell counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  rcVcopy(p.bmin, r.pmesh->bmin);
  rcVcopy(p.bmax, r.pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
  NavMeshPtr mesh(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA a successful init hands data to the mesh, which then frees it.
  if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);  // not taken by the mesh
    return nullptr;
  }
  return mesh;
}

}  // namespace eng
