// Colour-space arithmetic. Two independent sets:
// - real HLS: hue in sixths of the colour circle (-1 up to 5; 0 red, 2 green,
//   4 blue), lightness and saturation 0..1;
// - scaled HLS on packed colours (red + 256 green + 65536 blue): hue 0..239
//   (160 for greys), saturation and luminance 0..240.
#pragma once

#include <cstdint>

namespace picture {

void RGBToHLS(std::int32_t R, std::int32_t G, std::int32_t B, float& H, float& S, float& L);
void HLSToRGB(float H, float S, float L, std::int32_t& R, std::int32_t& G, std::int32_t& B);
float Max3(float a, float b, float c);
float Min3(float a, float b, float c);
// Whether the luminance-only filtering is available; our own scaled HLS
// conversion always provides it.
bool HasColorAdjustLuma();

std::int16_t GetRed(std::int32_t c);
std::int16_t GetGreen(std::int32_t c);
std::int16_t GetBlue(std::int32_t c);
std::int16_t MaxComponent(std::int32_t c);
std::int16_t MinComponent(std::int32_t c);
std::int16_t GetHue(std::int32_t c);
std::int16_t GetSaturation(std::int32_t c);
std::int16_t GetLuminance(std::int32_t c);
std::int32_t HlsToColor(std::int16_t hue, std::int16_t saturation, std::int16_t luminance);
std::int32_t ShiftLuminance(std::int32_t c, std::int16_t amount);

} // namespace picture
