layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 box;
layout(location = 4) in vec4 edge;

uniform vec2 screenSize;

out vec4 vColor;
#ifndef PLAIN
out highp vec4 vPlace;  // The texture coordinates, and pixels from the box's centre.
flat out highp vec2 vCore;
flat out highp vec4 vEdge;
#endif

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  vColor = color;
#ifndef PLAIN
  vPlace = vec4(uv, box.xy);
  vCore = box.zw;
  vEdge = edge;
#endif
}
