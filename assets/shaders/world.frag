in vec4 shade;
#if defined(TEXTURED) || defined(GRID)
in vec2 texel;
#endif
#ifdef TEXTURED
uniform sampler2D image;
#endif
#ifdef FOGGED
in vec3 haze;
#endif
#ifdef GRID
in float lineStrength;
uniform vec3 lineColor;
uniform float linePixels;
#endif

out vec4 pixel;

void main() {
    pixel = shade;
#ifdef TEXTURED
    pixel = texture(image, texel) * pixel;
#endif
#ifdef FOGGED
    pixel.rgb += haze;
#endif
#ifdef GRID
    vec2 cellsPerPixel = fwidth(texel) * linePixels;
    vec2 line = max(1.0 - abs(fract(texel + 0.5) - 0.5) / cellsPerPixel, 0.0);
    // Lines fade out before they come close enough together to shimmer.
    line *= max(1.0 - 2.2 * cellsPerPixel, 0.0);
    pixel.rgb += lineColor * (lineStrength * max(line.x, line.y));
#endif
#ifdef GRAYSCALE
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
