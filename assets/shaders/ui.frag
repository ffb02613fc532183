in vec4 vColor;
out vec4 fragment;

#ifdef PLAIN
void main() { fragment = vColor; }
#else
in highp vec4 vPlace;
flat in highp vec2 vCore;
flat in highp vec4 vEdge;

uniform sampler2D picture;

void main() {
  // A picture passes as it is, a distance field becomes a glyph's edge, and a scale of 0 is solid.
  vec4 paint = clamp(texture(picture, vPlace.xy) * vEdge.x + vEdge.y, 0.0, 1.0);

  highp vec2 beyond = abs(vPlace.zw) - vCore;
  highp float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
  vec2 within = clamp(vEdge.zw - away, 0.0, 1.0);
  fragment = paint * vColor * (within.x - within.y);
}
#endif
