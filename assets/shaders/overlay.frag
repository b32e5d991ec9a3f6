in vec4 shade;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D image;
#endif

out vec4 pixel;

void main() {
    pixel = shade;
#ifdef TEXTURED
    // The bias prefers shrinking a larger size of the picture to enlarging a smaller one, which would blur it.
    pixel *= texture(image, texel, -0.45);
#endif
#ifdef GRAYSCALE
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
