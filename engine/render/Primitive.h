#pragma once
// The shapes a MeshRenderer can draw. Every shape fills the unit box [-0.5, 0.5]^3 at size 1, so
// a renderer's size is its bounding box in metres. The plane lies in XZ facing +Y; the quad lies
// in XY facing -Z (seen from a camera looking along +Z).
namespace eng {

enum class Primitive { Box, Cylinder, Sphere, Capsule, Plane, Quad };

}  // namespace eng
