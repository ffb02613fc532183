in vec4 vColor;
in vec4 vNormal;
in vec3 vUv;

uniform vec3 uToKey, uToEye, uToHighlight;
uniform vec3 uKey, uAmbientAbove, uAmbientBelow, uRim;
uniform sampler2D uTexture;

out vec4 oColor;

// Two soft bands of key light over a tinted ambient, a rim on the far side and a toy's highlight.
vec3 ToonLight(vec3 albedo, vec3 n, float gloss) {
  float facing = dot(n, uToKey);
  float key = .62 * smoothstep(-.05, .4, facing) + .38 * smoothstep(.3, 1., facing);
  vec3 ambient = mix(uAmbientBelow, uAmbientAbove, n.y * .5 + .5);
  float edge = 1. - max(dot(n, uToEye), 0.);
  float rim = smoothstep(.5, 1., edge) * smoothstep(-.5, .7, n.y + n.x * .6);
  float brightness = max(albedo.r, .7 * max(albedo.g, albedo.b));
  float highlight = smoothstep(.94, .995, dot(n, uToHighlight)) * gloss;
  return albedo * (ambient + uKey * key) + uRim * rim * brightness + vec3(.7, .67, .6) * highlight;
}

void main() {
  oColor = vColor;
#ifdef SHADOW
  oColor *= smoothstep(0., .9, 1. - dot(vUv.xy, vUv.xy));
#endif
#ifdef TEXTURED
  oColor *= texture(uTexture, vUv.xy);
#endif
#ifdef LIT
  vec3 normal = vNormal.xyz * inversesqrt(dot(vNormal.xyz, vNormal.xyz) + 1e-20);
  oColor.rgb = mix(ToonLight(oColor.rgb, normal, vUv.z), oColor.rgb, vNormal.w);
#endif
}
