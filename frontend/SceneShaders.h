#pragma once
// GLSL 3.30 sources of the 3-D pass: lit colour and shadow depth.
namespace fe::shaders {

inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vNormal;
out vec4 vLightPos;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vNormal = uNormalMat * aNormal;
  vLightPos = uLightViewProj * w;
  gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vLightPos;
uniform vec4 uColor;
uniform vec3 uToLight;     // unit vector towards the sun
uniform vec3 uLightColor;  // colour times intensity
uniform vec3 uAmbient;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uHighlight;  // 1 while the object's highlight effect is on
out vec4 fragColor;

float Lit(float ndl) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = mix(0.004, 0.0008, ndl);
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y)
    for (int x = -1; x <= 1; ++x)
      sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, p.z - bias));
  return sum / 9.0;
}

void main() {
  vec3 n = normalize(vNormal);
  float ndl = max(dot(n, uToLight), 0.0);
  float lit = ndl > 0.0 ? Lit(ndl) : 0.0;
  // Sky from above, bounce from below: faces keep apart even in shade.
  float hemi = 0.78 + 0.22 * n.y;
  vec3 c = uColor.rgb * (uAmbient * hemi + uLightColor * ndl * lit);
  c = mix(c, vec3(1.0, 0.93, 0.55), 0.35 * uHighlight);
  c = pow(c, vec3(1.0 / 1.15));
  fragColor = vec4(c, uColor.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace fe::shaders
