// The three steps of the glow: pick the bright parts, blur them along one axis, add them to the picture.

in vec2 texel;

uniform sampler2D image;
uniform vec2 stride;
uniform vec3 curve;  // Threshold, knee, intensity.

out vec4 pixel;

vec3 At(vec2 offset) {
    return texture(image, texel + offset * stride).rgb;
}

vec3 Bright(vec2 offset) {
    vec3 color = At(offset);
    return color * smoothstep(curve.x - curve.y, curve.x + curve.y, max(color.r, max(color.g, color.b)));
}

void main() {
#if defined(PICK) && defined(FINE)
    vec3 sum = Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1));
    vec3 color = sum * 0.25 * curve.z;
#elif defined(PICK)
    vec3 color = Bright(vec2(0)) * curve.z;
#elif defined(BLUR) && defined(FINE)
    vec3 color = At(vec2(0)) * 0.16 + (At(vec2(0.5)) + At(vec2(-0.5))) * 0.15 + (At(vec2(1)) + At(vec2(-1))) * 0.12 +
                 (At(vec2(1.5)) + At(vec2(-1.5))) * 0.09 + (At(vec2(2)) + At(vec2(-2))) * 0.06;
#elif defined(BLUR)
    vec3 color = At(vec2(0)) * 0.3 + (At(vec2(1)) + At(vec2(-1))) * 0.23 + (At(vec2(2)) + At(vec2(-2))) * 0.12;
#else
    vec3 color = texture(image, texel).rgb;
#endif
    pixel = vec4(color, 0.0);
}
