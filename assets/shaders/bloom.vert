// A strip of four vertices that covers the viewport.

uniform vec4 region;  // The corner and the size of the part of the image to read.

out vec2 texel;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
    texel = region.xy + corner * region.zw;
}
