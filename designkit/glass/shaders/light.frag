// Light added over glass (plus-lighter): white with alpha 0, so the scene
// graph's premultiplied blend adds it to what lies below. Two forms:
// mode 0, the sheen: from the top edge to the vertical centre through white
// at `strength`, white at `strength2` and clear;
// mode 1, the glint: a band `bandWidth` wide at `bandX`, as tall as the item,
// turned by `angle` degrees about its centre, running clear, white at
// `strength`, clear across its width.
// Both are cut to the rounded shape.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 itemSize;
    vec2 halfShape;
    float radius;
    float mode;
    float strength;
    float strength2;
    float bandX;
    float bandWidth;
    float angle;
};

float roundedBoxDistance(vec2 p, vec2 halfSize, float r)
{
    vec2 q = abs(p) - halfSize + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main()
{
    vec2 local = qt_TexCoord0 * itemSize;
    vec2 p = local - 0.5 * itemSize;
    float coverage = clamp(0.5 - roundedBoxDistance(p, halfShape, radius), 0.0, 1.0);
    float a = 0.0;
    if (mode < 0.5) {
        float y = qt_TexCoord0.y * 2.0;
        if (y < 0.5)
            a = mix(strength, strength2, y * 2.0);
        else if (y < 1.0)
            a = mix(strength2, 0.0, (y - 0.5) * 2.0);
    } else {
        float th = radians(angle);
        vec2 d = local - vec2(bandX + 0.5 * bandWidth, 0.5 * itemSize.y);
        float u = d.x * cos(th) + d.y * sin(th);
        float v = -d.x * sin(th) + d.y * cos(th);
        float s = u / max(bandWidth, 1.0) + 0.5;
        if (s > 0.0 && s < 1.0 && abs(v) <= 0.5 * itemSize.y)
            a = strength * (1.0 - abs(2.0 * s - 1.0));
    }
    a *= coverage * qt_Opacity;
    fragColor = vec4(a, a, a, 0.0);
}
