// Fixed 3x3 convolution kernels over the whole of Pic1, chosen by a code
// 0..20 from a table. A kernel is nine single-precision weights in list
// order, a divisor and a bias; weight i belongs to the neighbour at column
// offset i div 3 - 1 and row offset i mod 3 - 1 counted bottom-up, so row
// offset +1 is the row above on the screen. Sums are single precision,
// added in list order; results round half to even. The outermost columns
// and rows, and the fourth byte of every pixel, are kept.
#pragma once

#include <vector>

#include "imaging/picture/effect_host.h"

namespace effects {

// The kernel of `code`; false (outputs untouched) outside 0..20.
bool SelectKernel(std::vector<float>& weights, float& divisor, float& bias, int code);
// Convolves Pic1's picture with the kernel and refreshes Pic1, moving the
// progress the caller started and ends (the value after each column x is
// x). A list
// of fewer than nine weights, a divisor of 0 or a picture below 3 x 3
// leaves the picture.
void ApplyKernel3x3(picture::EffectHost& host, const std::vector<float>& weights, float divisor, float bias);
// SelectKernel then ApplyKernel3x3; a code outside 0..20 changes nothing.
void ApplyKernelFilter(picture::EffectHost& host, int code);

} // namespace effects
