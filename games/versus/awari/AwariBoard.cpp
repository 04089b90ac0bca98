#include "games/versus/awari/AwariBoard.h"

#include <utility>

namespace awari {

void AwariBoard::ResetBoard()
{
    for (int i = 0; i < kPlaces; ++i)
        PotBeads[i] = (i == kHumanBank || i == kComputerBank) ? 0 : static_cast<std::int16_t>(StartBeadCount);
}

bool AwariBoard::sidesLive() const
{
    bool human = false, computer = false;
    for (int i = 0; i < 6; ++i) {
        human = human || PotBeads[i] != 0;
        computer = computer || PotBeads[i + 7] != 0;
    }
    return human && computer;
}

SowReport AwariBoard::SowPot(int pot, int bank)
{
    SowReport report;
    report.moveLine = MoveLine(pot);
    const int n = PotBeads[pot];
    PotBeads[pot] = 0;
    CurrentPot = pot;
    for (int k = 0; k < n; ++k) {
        if (++CurrentPot > 13)
            CurrentPot -= 14;
        ++PotBeads[CurrentPot];
    }
    LastPot = CurrentPot;
    if (LastPot != kHumanBank && LastPot != kComputerBank && PotBeads[LastPot] == 1) {
        const int facing = opposite(LastPot);
        const int taken = PotBeads[facing];
        if (taken != 0) {
            PotBeads[bank] = static_cast<std::int16_t>(PotBeads[bank] + taken + 1);
            report.captured = taken;
            report.captureLine = "Last pot " + PotLetter(LastPot) + " is empty: " + std::to_string(taken) + " taken";
            PotBeads[LastPot] = 0;
            PotBeads[facing] = 0;
        }
    }
    report.lastPot = LastPot;
    BothSidesLive = sidesLive();
    return report;
}

void AwariBoard::SwapSides()
{
    for (int i = 0; i < 6; ++i)
        std::swap(PotBeads[i], PotBeads[i + 7]);
    std::swap(PotBeads[kHumanBank], PotBeads[kComputerBank]);
}

std::string AwariBoard::PotLetter(int pot) const
{
    int code = pot <= 5 ? 65 + pot : 77 - pot;
    if (SidesSwapped)
        code = 135 - code;
    return std::string(1, static_cast<char>(code));
}

std::string AwariBoard::MoveLine(int pot) const
{
    std::string count = std::to_string(PotBeads[pot]);
    if (count.size() < 3)
        count.insert(0, 3 - count.size(), ' ');
    return "Move " + count + " from " + PotLetter(pot);
}

} // namespace awari
