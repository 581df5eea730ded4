#pragma once
// GLSL 3.30 sources of the 3-D pass: lit colour and shadow depth, both instanced (one set of
// attributes 2 to 10 per drawn part, see Instance).
namespace fe::shaders {

// The light and the display curve are worked out per vertex, for full shadow and full sun: the
// faces are flat, so that is exact on them (within a shadow's soft edge, near enough), and
// each pixel is left with the shadow lookup alone (a software rasterizer pays per pixel).
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMat;
layout(location = 9) in vec4 aColor;
layout(location = 10) in float aHighlight;  // 1 while the object's highlight effect is on
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec3 uToLight;     // unit vector towards the sun
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
out vec3 vShade;      // the drawn colour in full shadow
out vec3 vLit;        // and in full sun
out vec3 vShadowPos;  // in the shadow map, depth biased
flat out float vAlpha;
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vec3 n = normalize(aNormalMat * aNormal);
  float ndl = max(dot(n, uToLight), 0.0);
  // Sky from above, bounce from below: faces keep apart even in shade.
  float hemi = 0.78 + 0.22 * n.y;
  float k = 0.35 * aHighlight;
  vec3 shade = mix(aColor.rgb * uAmbient * hemi, vec3(1.0, 0.93, 0.55), k);
  vec3 sun = aColor.rgb * uLightColor * (ndl * (1.0 - k));
  // The display curve too: a pixel blends the two by how much sun reaches it.
  vShade = pow(shade, vec3(1.0 / 1.15));
  vLit = pow(shade + sun, vec3(1.0 / 1.15));
  // The sun's projection is orthographic (w = 1): the map position interpolates linearly.
  vec3 s = (uLightViewProj * w).xyz * 0.5 + 0.5;
  vShadowPos = vec3(s.xy, s.z - mix(0.004, 0.0008, ndl));
  vAlpha = aColor.a;
  gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vShade;
in vec3 vLit;
in vec3 vShadowPos;
flat in float vAlpha;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

float Lit() {
  if (uShadows == 0) return 1.0;
  vec3 p = vShadowPos;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered comparisons half a texel apart: a flat-topped kernel three texels wide.
  float h = 0.5 * uShadowTexel;
  float sum = texture(uShadowMap, vec3(p.x - h, p.y - h, p.z)) + texture(uShadowMap, vec3(p.x + h, p.y - h, p.z)) +
              texture(uShadowMap, vec3(p.x - h, p.y + h, p.z)) + texture(uShadowMap, vec3(p.x + h, p.y + h, p.z));
  return sum * 0.25;
}

void main() {
  fragColor = vec4(mix(vShade, vLit, Lit()), vAlpha);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * aModel * vec4(aPos, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace fe::shaders
