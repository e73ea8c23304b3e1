// A tinted rounded shape blurred with a Gaussian of `sigma`, drawn past the
// shape's edge (the item is larger than the shape by the blur's reach).
// Coverage is the normal distribution's tail of the signed distance.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec2 halfShape;
    float radius;
    float sigma;
    vec4 color;
};

float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 p = (qt_TexCoord0 - vec2(0.5)) * itemSize;
    float d = roundedBoxDistance(p, halfShape, radius);
    float coverage = 1.0 / (1.0 + exp(1.702 * d / max(sigma, 0.5)));
    fragColor = color * coverage * qt_Opacity;
}
