#version 440
// Neon glow, second pass: the three blurs along y, weighted by the halos'
// opacities and painted in the glow colour (premultiplied).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texel;
    vec4 glowColor;
    float intensity;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    const vec3 sigma = vec3(0.75, 3.0, 8.0);
    vec3 sum = vec3(0.0);
    vec3 norm = vec3(0.0);
    for (int i = -24; i <= 24; ++i) {
        float d = float(i);
        vec3 w = exp(-(d * d) / (2.0 * sigma * sigma));
        sum += w * texture(source, qt_TexCoord0 + texel * d).rgb;
        norm += w;
    }
    vec3 halos = sum / norm;
    // Each halo also covers the ones under it, as nested shadows do.
    float a1 = clamp(0.9 * intensity * halos.r, 0.0, 1.0);
    float a2 = clamp(0.6 * intensity * halos.g, 0.0, 1.0);
    float a3 = clamp(0.35 * intensity * halos.b, 0.0, 1.0);
    float a = 1.0 - (1.0 - a1) * (1.0 - a2) * (1.0 - a3);
    fragColor = vec4(glowColor.rgb, 1.0) * glowColor.a * a * qt_Opacity;
}
