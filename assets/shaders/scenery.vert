// Scenery, whose light is already in its vertices.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;

uniform mat4 uToClip;

out vec4 vColor;

void main() {
  vColor = aColor;
  gl_Position = uToClip * vec4(aPosition, 1);
}
