in vec2 vUv;
out vec4 oColor;

#ifdef SKY

uniform vec4 uTop, uMiddle, uBottom;
uniform float uMiddleHeight;

void main() {
  vec4 lower = mix(uBottom, uMiddle, smoothstep(0., uMiddleHeight, vUv.y));
  oColor = mix(lower, uTop, smoothstep(uMiddleHeight, 1., vUv.y));
}

#else  // The kept picture of the scenery.

uniform sampler2D uColor;
uniform highp sampler2D uDepth;

void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  oColor = texelFetch(uColor, pixel, 0);
  gl_FragDepth = texelFetch(uDepth, pixel, 0).r;
}

#endif
