/*
 * Sows beads round the board, settles captures and words the moves, all on one array that holds
 * both rows and both banks. SowPot updates the counts, the last place and the live flag together.
 * SwapSides exchanges the halves so that the same sowing code can play for the other side, and the
 * pot letters follow.
 */
#include "games/versus/awari/AwariBoard.h"

#include <algorithm>
#include <utility>

namespace awari {

void AwariBoard::ResetBoard()
{
    for (int i = 0; i < kPlaces; ++i)
        potBeads_[i] = (i == kHumanBank || i == kComputerBank) ? 0 : static_cast<std::int16_t>(startBeadCount_);
}

void AwariBoard::setStartBeadCount(int count)
{
    startBeadCount_ = std::clamp(count, kMinStartBeads, kMaxStartBeads);
}

void AwariBoard::NewGame()
{
    ResetBoard();
    bothSidesLive_ = false;
    sidesSwapped_ = false;
}

void AwariBoard::setPosition(const std::array<std::int16_t, kPlaces>& beads)
{
    potBeads_ = beads;
    bothSidesLive_ = sidesLive();
}

bool AwariBoard::sidesLive() const
{
    bool human = false, computer = false;
    for (int i = 0; i < 6; ++i) {
        human = human || potBeads_[i] != 0;
        computer = computer || potBeads_[i + 7] != 0;
    }
    return human && computer;
}

SowReport AwariBoard::SowPot(int pot, int bank)
{
    SowReport report;
    // Must come before the pot is emptied, because MoveLine reads its count.
    report.moveLine = MoveLine(pot);
    const int n = potBeads_[pot];
    potBeads_[pot] = 0;
    moverBank_ = bank;
    currentPot_ = pot;
    for (int k = 0; k < n; ++k) {
        if (++currentPot_ > 13)
            currentPot_ -= 14;
        ++potBeads_[currentPot_];
    }
    lastPot_ = currentPot_;
    // One bead here means the place was empty before the last bead fell. That includes the
    // starting pot itself after a full lap of 14 beads.
    if (lastPot_ != kHumanBank && lastPot_ != kComputerBank && potBeads_[lastPot_] == 1) {
        const int facing = opposite(lastPot_);
        const int taken = potBeads_[facing];
        if (taken != 0) {
            // With 5 beads facing, the bank gains 6, the capturing bead included, while
            // report.captured is 5.
            potBeads_[bank] = static_cast<std::int16_t>(potBeads_[bank] + taken + 1);
            report.captured = taken;
            report.captureLine = "Last pot " + PotLetter(lastPot_) + " is empty: " + std::to_string(taken) + " taken";
            potBeads_[lastPot_] = 0;
            potBeads_[facing] = 0;
        }
    }
    report.lastPot = lastPot_;
    // Worked out after the capture, which can itself empty a row.
    bothSidesLive_ = sidesLive();
    return report;
}

void AwariBoard::SwapSides()
{
    // Pot 0 trades with 7, not with the facing 12, so each row keeps its sowing order.
    for (int i = 0; i < 6; ++i)
        std::swap(potBeads_[i], potBeads_[i + 7]);
    std::swap(potBeads_[kHumanBank], potBeads_[kComputerBank]);
    sidesSwapped_ = !sidesSwapped_;
}

std::string AwariBoard::PotLetter(int pot) const
{
    // Pot 0 gives 65 (A) and pot 12 gives 77 - 12 = 65 too; while swapped, A becomes 135 - 65 = 70
    // (F).
    int code = pot <= 5 ? 65 + pot : 77 - pot;
    if (sidesSwapped_)
        code = 135 - code;
    return std::string(1, static_cast<char>(code));
}

std::string AwariBoard::MoveLine(int pot) const
{
    std::string count = std::to_string(potBeads_[pot]);
    if (count.size() < 3)
        count.insert(0, 3 - count.size(), ' ');
    return "Move " + count + " from " + PotLetter(pot);
}

} // namespace awari
