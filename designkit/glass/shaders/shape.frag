// A rounded shape in one draw: a flat fill and an inner rim whose colour runs
// from `rimTop` at the top edge to `rimBottom` at the bottom edge. Colours
// arrive premultiplied.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec2 halfShape;
    float radius;
    float rimWidth;
    vec4 fill;
    vec4 rimTop;
    vec4 rimBottom;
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
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    vec4 c = fill;
    if (rimWidth > 0.0) {
        float ring = clamp(d + rimWidth + 0.5, 0.0, 1.0);
        float y = clamp((p.y + halfShape.y) / max(2.0 * halfShape.y, 1.0), 0.0, 1.0);
        vec4 rim = mix(rimTop, rimBottom, y);
        c = mix(c, rim + c * (1.0 - rim.a), ring);
    }
    fragColor = c * coverage * qt_Opacity;
}
