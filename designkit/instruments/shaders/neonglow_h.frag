#version 440
// Neon glow, first pass: the source's alpha blurred along x at three widths
// (halo radii 1.5, 6 and 16 points), one per colour channel.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texel;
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
        sum += w * texture(source, qt_TexCoord0 + texel * d).a;
        norm += w;
    }
    fragColor = vec4(sum / norm, 1.0);
}
