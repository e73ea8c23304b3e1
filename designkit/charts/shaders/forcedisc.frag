#version 440
// Kind 0: flat fill; 1: radial shade from the colour at (−0.3 r, −0.3 r)
// to 0.62 of it at 1.6 r; 2: the circle stroked with the rim width. Edges
// are antialiased over one device pixel.
layout(location = 0) in vec2 vLocal;
layout(location = 1) in vec4 vParams;
layout(location = 2) in vec4 vColor;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main()
{
    float r = vParams.x;
    float rim = vParams.y;
    float kind = vParams.z;
    float aa = max(vParams.w, 0.0001);
    float d = length(vLocal);
    vec4 c = vColor;
    float coverage;
    if (kind > 1.5) {
        coverage = clamp((rim * 0.5 - abs(d - r)) / aa + 0.5, 0.0, 1.0) * min(rim / aa, 1.0);
    } else {
        coverage = clamp((r - d) / aa + 0.5, 0.0, 1.0);
        if (kind > 0.5) {
            float g = clamp(length(vLocal + vec2(0.3 * r)) / (1.6 * r), 0.0, 1.0);
            c = mix(vColor, vColor * 0.62, g);
        }
    }
    fragColor = c * coverage * qt_Opacity;
}
