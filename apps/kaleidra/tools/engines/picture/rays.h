// The ray distortion: every pixel takes its colour from a point in another
// direction around the centre, chosen by the slope of its line through the
// centre; inside a circle of radius R distances are pushed out or pulled in
// by a sine-shaped amount scaled by the strength S. Rows are top first,
// sizes in pixels. Pixels for which the direction or distance has no finite
// value (the centre's own column, and the centre itself when R is 0) keep
// their own colour.
#pragma once

#include <QImage>

#include "imaging/picture/effect_host.h"

namespace kaleidra {

struct RayOptions {
    double size = 100;      // R, pixels
    double strength = 50;   // S, pixels
    bool out = true;        // colours move outwards (else inwards)
};

// The result, the source's size; progress "Ray Mode" by row when `progress`
// is given. A null source gives a null result.
QImage DrawRays(const QImage& source, double cx, double cy, const RayOptions& options,
                picture::EffectHost* progress = nullptr);

// The source point of pixel (x, y) before it is limited to the picture;
// false when it has no finite value.
bool raySourcePoint(double x, double y, double cx, double cy, const RayOptions& options, double& sx, double& sy);

} // namespace kaleidra
