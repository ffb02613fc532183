// A quad over the whole target, on the far plane.
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2. - 1., 1, 1);
}
