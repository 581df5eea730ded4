#pragma once
// GLSL 3.30 sources of the 3-D pass: lit colour and shadow depth, both instanced (one set of
// attributes 2 to 10 per drawn part, see Instance).
namespace fe::shaders {

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMat;
layout(location = 9) in vec4 aColor;
layout(location = 10) in float aHighlight;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec4 vLightPos;
flat out vec4 vColor;
flat out float vHighlight;
void main() {
  vec4 w = aModel * vec4(aPos, 1.0);
  vNormal = aNormalMat * aNormal;
  vLightPos = uLightViewProj * w;
  vColor = aColor;
  vHighlight = aHighlight;
  gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vLightPos;
flat in vec4 vColor;
flat in float vHighlight;  // 1 while the object's highlight effect is on
uniform vec3 uToLight;     // unit vector towards the sun
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

float Lit(float ndl) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float z = p.z - mix(0.004, 0.0008, ndl);
  // Four filtered comparisons half a texel apart: a flat-topped kernel three texels wide.
  float h = 0.5 * uShadowTexel;
  float sum = texture(uShadowMap, vec3(p.x - h, p.y - h, z)) + texture(uShadowMap, vec3(p.x + h, p.y - h, z)) +
              texture(uShadowMap, vec3(p.x - h, p.y + h, z)) + texture(uShadowMap, vec3(p.x + h, p.y + h, z));
  return sum * 0.25;
}

void main() {
  vec3 n = normalize(vNormal);
  float ndl = max(dot(n, uToLight), 0.0);
  float lit = ndl > 0.0 ? Lit(ndl) : 0.0;
  // Sky from above, bounce from below: faces keep apart even in shade.
  float hemi = 0.78 + 0.22 * n.y;
  vec3 c = vColor.rgb * (uAmbient * hemi + uLightColor * ndl * lit);
  c = mix(c, vec3(1.0, 0.93, 0.55), 0.35 * vHighlight);
  c = pow(c, vec3(1.0 / 1.15));
  fragColor = vec4(c, vColor.a);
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
