// Everything that moves, already in world space.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;  // Gloss, glow, and 0 if it only adds light.

uniform mat4 uToClip;

out vec4 vColor;  // Premultiplied.
out vec4 vNormal;  // With the glow in w.
out vec3 vUv;      // With the highlight's strength in z.

void main() {
  vColor = vec4(aColor.rgb, aFinish.z) * aColor.a;
  vNormal = vec4(aNormal * inversesqrt(dot(aNormal, aNormal) + 1e-20), aFinish.y);
  vUv = vec3(aUv, aFinish.x * aColor.a);
  gl_Position = uToClip * vec4(aPosition, 1);
}
