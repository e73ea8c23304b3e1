#version 440
// Discs of the force graph (halos, bodies, rims, particles): one quad
// each, the disc worked out per pixel from the offset to its centre.
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 local;   // offset from the disc's centre, points
layout(location = 2) in vec4 params;  // radius, rim width, kind, one device pixel in points
layout(location = 3) in vec4 color;   // premultiplied
layout(location = 0) out vec2 vLocal;
layout(location = 1) out vec4 vParams;
layout(location = 2) out vec4 vColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};
out gl_PerVertex { vec4 gl_Position; };

void main()
{
    vLocal = local;
    vParams = params;
    vColor = color;
    gl_Position = qt_Matrix * position;
}
