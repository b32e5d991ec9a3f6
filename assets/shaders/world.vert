// Every surface that a camera sees. Light and fog are worked out here, per vertex, since pixels are the dear part
// without a graphics card. Colours leave premultiplied.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;

uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec3 eyeRight;
uniform vec3 keyLight;
uniform vec4 tint;
uniform vec2 uvOffset;
uniform vec3 fogColor;
uniform vec2 fogRange;  // Start, and one over the length.
uniform vec2 blending;  // x: 1 when the colour's alpha counts. y: 1 when the surface hides what is behind it.
uniform float backdrop;
uniform vec2 sinking;   // x: 1 when the fog flattens the surface. y: the height it is flattened to.
uniform float sheen;    // The gloss, or the power of the X-ray's rim.

out vec4 shade;
#if defined(TEXTURED) || defined(GRID)
out vec2 texel;
#endif
// The fog that a textured opaque surface takes over its texture. Elsewhere it is none, or in the shade.
#ifdef FOGGED
out vec3 haze;
#endif
#ifdef GRID
out float lineStrength;
#endif

const vec3 ambientLight = vec3(0.50, 0.44, 0.60);
const vec3 directLight = vec3(0.52, 0.54, 0.42);
const vec3 leftRimLight = vec3(0.05, 0.55, 0.75);
const vec3 rightRimLight = vec3(0.75, 0.12, 0.50);

void main() {
    vec3 toEye = eye - position;
    float fog = clamp((length(toEye) - fogRange.x) * fogRange.y, 0.0, 1.0);

    float height = mix(position.y, sinking.y, sinking.x * smoothstep(0.55, 1.0, fog));
    gl_Position = worldToClip * vec4(position.x, height, position.z, 1.0);
    // A backdrop has no far plane.
    gl_Position.z = mix(gl_Position.z, gl_Position.w - 0.1, backdrop);

    vec4 surface = color * tint;
#if defined(LIT) || defined(XRAY)
    vec3 facing = normalize(normal);
    vec3 sight = normalize(toEye);
    float rim = 1.0 - min(abs(dot(facing, sight)), 1.0);
#endif
#ifdef LIT
    float highlight = pow(max(dot(facing, normalize(keyLight + sight)), 0.0), 14.0);
    float side = dot(facing, eyeRight);
    vec3 rimLight = leftRimLight * max(-side, 0.0) + rightRimLight * max(side, 0.0);
    surface.rgb *= ambientLight + directLight * max(dot(facing, keyLight), 0.0);
    surface.rgb += sheen * (0.3 * highlight + 0.5 * rim * rim * rimLight);
#endif
#ifdef XRAY
    surface.a *= pow(rim, sheen);
#endif

    // Fog colours an opaque surface and fades a blended one.
    float alpha = mix(1.0, min(surface.a, 1.0) * (1.0 - fog), blending.x);
    float opaqueFog = fog * (1.0 - blending.x);
    shade = vec4(surface.rgb * alpha * (1.0 - opaqueFog), alpha * blending.y);
#ifdef FOGGED
    haze = fogColor * opaqueFog;
#elif !defined(TEXTURED)
    shade.rgb += fogColor * opaqueFog;
#endif
#if defined(TEXTURED) || defined(GRID)
    texel = uv + uvOffset;
#endif
#ifdef GRID
    lineStrength = color.a * (1.0 - fog);
#endif
}
