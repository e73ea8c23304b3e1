// One glass item in one draw: the backdrop's blurred picture at the item's
// place, under the scheme's fill and the caller's tint, with the hairline edge,
// cut to the item's shape by its signed distance (antialiased over a pixel).
// Colours arrive premultiplied.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The item's rectangle on the backdrop, in texture coordinates.
    vec4 sampleRect;
    // The item's size in pixels, and the half size of the shape centred in it
    // (smaller than half the item for a circle in a wide item).
    vec2 itemSize;
    vec2 halfShape;
    // Corner radius in pixels, at most the shape's shorter half side.
    float radius;
    // Width of the inner hairline in pixels; 0 draws none.
    float edgeWidth;
    vec4 fill;
    vec4 tint;
    vec4 edgeColor;
};

layout(binding = 1) uniform sampler2D source;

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

    vec4 c = texture(source, sampleRect.xy + qt_TexCoord0 * sampleRect.zw);
    c = fill + c * (1.0 - fill.a);
    c = tint + c * (1.0 - tint.a);
    if (edgeWidth > 0.0) {
        float ring = clamp(d + edgeWidth + 0.5, 0.0, 1.0);
        c = mix(c, edgeColor + c * (1.0 - edgeColor.a), ring);
    }
    fragColor = c * coverage * qt_Opacity;
}
