// The pack of area cards and the players' hands: drawing, holding, what a
// traded set is worth and the traded cards' way back to the pack. The cards
// themselves stay in the game state, where saved games read them. Std-only.
#pragma once

#include "games/conquer/conquer/Dice.h"
#include "games/conquer/conquer/GameState.h"

#include <vector>

namespace conquer {

class CardPack {
public:
    CardPack(GameState& s, Dice& dice) : s_(s), dice_(dice) {}

    // A card from the pack: ten random tries, then the first one left; 0
    // when the pack is empty.
    int draw();
    // The card goes to the end of the player's hand; a card or player out
    // of range changes nothing.
    void addToHand(int card, int player);
    // The armies a set of these kinds gives when it is set number
    // setsTraded: the kinds' value, then the set number's.
    int tradeValue(CardKind k1, CardKind k2, CardKind k3) const;
    // The traded cards go back to the pack; the hand keeps the others, in
    // card order.
    void returnTraded(int player, const std::vector<int>& cards);

private:
    GameState& s_;
    Dice& dice_;
};

} // namespace conquer
