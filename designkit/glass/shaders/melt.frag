// The photo header's melt in one draw: the sharp photo, then three blurred
// copies, each shown from its own gradient down (transparent at `from`,
// opaque at `to`, stops as given, before 0 included), and over all of it the
// alpha melt: opaque to m, 75 % at m + 0.25, transparent at 1.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 passFrom;   // x, y, z: passes 1, 2, 3
    vec4 passTo;
    float meltStart;
};

layout(binding = 1) uniform sampler2D sharp;
layout(binding = 2) uniform sampler2D pass1;
layout(binding = 3) uniform sampler2D pass2;
layout(binding = 4) uniform sampler2D pass3;

float ramp(float y, float from, float to)
{
    if (to <= from)
        return y >= to ? 1.0 : 0.0;
    return clamp((y - from) / (to - from), 0.0, 1.0);
}

void main()
{
    float y = qt_TexCoord0.y;
    vec4 c = texture(sharp, qt_TexCoord0);
    c = mix(c, texture(pass1, qt_TexCoord0), ramp(y, passFrom.x, passTo.x));
    c = mix(c, texture(pass2, qt_TexCoord0), ramp(y, passFrom.y, passTo.y));
    c = mix(c, texture(pass3, qt_TexCoord0), ramp(y, passFrom.z, passTo.z));

    float m = meltStart;
    float alpha = 1.0;
    if (m + 0.25 <= 1.0) {
        if (y > m + 0.25)
            alpha = mix(0.75, 0.0, (y - m - 0.25) / max(1.0 - m - 0.25, 1e-4));
        else if (y > m)
            alpha = mix(1.0, 0.75, (y - m) / 0.25);
    } else if (y > m) {
        alpha = mix(1.0, 0.0, (y - m) / max(1.0 - m, 1e-4));
    }
    fragColor = c * alpha * qt_Opacity;
}
