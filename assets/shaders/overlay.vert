// Flat triangles in screen pixels.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;
uniform float covering;  // 0 for additive paint.

out vec4 shade;
out vec2 texel;

void main() {
    gl_Position = vec4((position / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
    shade = vec4(color.rgb * color.a, color.a * covering);
    texel = uv;
}
