// Redo Last: the names a menu command records, and the replay of a record.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "apps/kaleidra/commands/menu_rows.h"
#include "platform/text.h"

namespace kaleidra {
namespace {

using namespace std::string_view_literals;

// Every name Redo Last repeats, as the commands record them (letter case
// counts: "mnulighten", "mnuAqua", "dnuTwirl").
constexpr std::array kReplayKeys = {
    "mnu3DBorder"sv, "mnuAbsWaveX"sv, "mnuAbsWaveY"sv, "mnuAddFog"sv, "mnuAqua"sv, "mnuAquaLines"sv,
    "mnuAquaLinesel"sv, "mnuAquaNegative"sv, "mnuAutoBalance"sv, "mnuBackDropRemoval"sv, "mnuBathroom"sv,
    "mnuBevel"sv, "mnuBlackWhite"sv, "mnuBlurNormal"sv, "mnuBlurredMozaic"sv, "mnuBorder"sv, "mnuBrightness"sv,
    "mnuBrown"sv, "mnuBurn"sv, "mnuCharcoal"sv, "mnuCir"sv, "mnuColAdjust"sv, "mnuColDepth"sv,
    "mnuColEffects"sv, "mnuColourise"sv, "mnuConnection"sv, "mnuContour"sv, "mnuCylindrical"sv,
    "mnuDarkMoon"sv, "mnuDetectEdges"sv, "mnuDiffuse"sv, "mnuDilate"sv, "mnuEdge"sv, "mnuEdgeDetect"sv,
    "mnuEdgeEnh"sv, "mnuEffBlinds"sv, "mnuEffLines"sv, "mnuEmboss"sv, "mnuEmbossDirectional"sv,
    "mnuEmbossEngrave"sv, "mnuEmbossMore"sv, "mnuEmbossSpecial"sv, "mnuEngrave"sv, "mnuEngraveMore"sv,
    "mnuEnhanced"sv, "mnuErode"sv, "mnuFade"sv, "mnuFadeAll"sv, "mnuFadeBottomHalf"sv, "mnuFadeBottomLeft"sv,
    "mnuFadeCentreDown"sv, "mnuFadeCentreOut"sv, "mnuFadeRightDown"sv, "mnuFadeRightHalf"sv,
    "mnuFilterBlow"sv, "mnuFilterColor"sv, "mnuFilterEmboss"sv, "mnuFilterEngrave"sv, "mnuFilterErode"sv,
    "mnuFilterFreeze"sv, "mnuFilterNeon"sv, "mnuFind_Replace"sv, "mnuflag"sv, "mnuFlame"sv, "mnuFlash"sv,
    "mnuFlipx"sv, "mnuFlipy"sv, "mnuGrayScale"sv, "mnuh2o"sv, "mnuHard"sv, "mnuheatcolor"sv, "mnuInv"sv,
    "mnuKill"sv, "mnulighten"sv, "mnuLiquid"sv, "mnuMirrorX"sv, "mnuMirrorXRev"sv, "mnuMirrorY"sv,
    "mnuMirrorYRev"sv, "mnuMix"sv, "mnuMozaic"sv, "mnuNegative"sv, "mnuPEdge"sv, "mnuPhotoNegative"sv,
    "mnuPixelize"sv, "mnuPurpleRain"sv, "mnuRank"sv, "mnuray"sv, "mnuRect"sv, "mnuReduceNoise"sv,
    "mnuRelief2"sv, "mnuRetro"sv, "mnuSharpen2"sv, "mnuSketch"sv, "mnuskew"sv, "mnuSliceHV"sv,
    "mnuSmoothen"sv, "mnuSoft"sv, "mnuSoften2"sv, "mnuSolarize"sv, "mnuSpooky"sv, "mnuSpotLightCircle"sv,
    "mnuSpotLightDown"sv, "mnuSpotted"sv, "mnustrata"sv, "mnuStretch"sv, "mnuSwap"sv, "mnuSwirle"sv,
    "mnuTile"sv, "mnuTotalEclipse"sv, "mnuTxt"sv, "mnuUnreal"sv, "mnuWaveX"sv, "mnuWaveY"sv,
    "mnuWetPaper"sv, "mnuxnoise"sv, "mnuYellow"sv, "mumosaic"sv,
    "dnu4Corners"sv, "dnuAlias"sv, "dnuAmbient"sv, "dnuBlendModes"sv, "dnuBlockWaves"sv, "dnuBorders"sv,
    "dnuBurn"sv, "dnuCaricature"sv, "dnuCircularWaves"sv, "dnuCircularWavesEx"sv, "dnuColBalance"sv,
    "dnuContrast"sv, "dnuDiffuse"sv, "dnuFarBlur"sv, "dnuFindEdges"sv, "dnuFishEyeEx"sv, "dnuFog"sv,
    "dnuFragment"sv, "dnuFrostGlass"sv, "dnuGamma"sv, "dnuGlassBlendMode"sv, "dnuGold"sv, "dnuGrayScale"sv,
    "dnuHue"sv, "dnuIce"sv, "dnuInvertion"sv, "dnuMediumTones"sv, "dnuMelt"sv, "dnuMetallic"sv,
    "dnuMoreBlur"sv, "dnuMosaico"sv, "dnuMotionBlur"sv, "dnuNeon"sv, "dnuNoise"sv, "dnuNotePaper"sv,
    "dnuOilPaint"sv, "dnuPolar"sv, "dnuRadialBlur"sv, "dnuRainDrop"sv, "dnuRandomPoints"sv,
    "dnuReduceColors"sv, "dnuRelief"sv, "dnuRock"sv, "dnuRoll"sv, "dnuSaturation"sv, "dnuSepia"sv,
    "dnuShift"sv, "dnuSmartBlur"sv, "dnuSoftnerBlur"sv, "dnuStretchHisto"sv, "dnuTile"sv, "dnuTone"sv,
    "dnuTwirl"sv, "dnuUnsharpMask"sv, "dnuWave"sv, "dnuWebColors"sv, "dnuZoomBlur"sv,
};

bool isKey(std::string_view name)
{
    return std::find(kReplayKeys.begin(), kReplayKeys.end(), name) != kReplayKeys.end();
}

// The row that recorded `name` with `number`: an item of a control array by
// its index, a single item whatever the number.
const MenuRow* rowFor(std::string_view name, int number)
{
    const MenuRow* single = nullptr;
    for (const MenuRow& row : menuRows()) {
        if (name != row.recorded)
            continue;
        if (row.index >= 0 && row.index == number)
            return &row;
        if (row.index < 0 && single == nullptr)
            single = &row;
    }
    return single;
}

} // namespace

std::span<const std::string_view> replayKeys() { return kReplayKeys; }

bool ReplayAction(MainHost& host, CommandEngines& engines, const std::string& record)
{
    const std::size_t comma = record.find(',');
    const std::string_view name = std::string_view(record).substr(0, comma);
    if (name.empty() || !isKey(name))
        return false;
    int number = -999;
    if (comma != std::string::npos) {
        // The number as a 16-bit integer, as the item index takes it.
        const double value = platform::leadingNumber(std::string_view(record).substr(comma + 1));
        const std::int64_t whole = platform::roundHalfEven(value);
        if (whole < -32768 || whole > 32767)
            return false;
        number = static_cast<int>(whole);
    }
    const MenuRow* row = rowFor(name, number);
    if (row == nullptr)
        return false;
    RunMenuCommand(host, engines, *row);
    return true;
}

} // namespace kaleidra
