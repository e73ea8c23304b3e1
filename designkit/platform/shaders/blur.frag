// One direction of a separable Gaussian blur: 25 taps, sigma 6 taps, spaced by
// `delta` in texture coordinates. Run once across and once down.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 delta;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -12; i <= 12; ++i) {
        float w = exp(-float(i * i) / 72.0);
        sum += texture(source, qt_TexCoord0 + delta * float(i)) * w;
        total += w;
    }
    fragColor = sum / total * qt_Opacity;
}
