// The cards, with their levels, prices and frames.

#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"

namespace Game::DataFiles {
namespace {

// Rarity, ValueFraction and displayValueMultiplier may be left out and then keep the defaults of
// CardData.
CardData ReadCard(const JsonReader& json) {
    CardData card;
    json.ReadFields({{"Card", card.Card},
                     {"Title", card.Title},
                     {"Description", card.Description},
                     {"Rarity", card.Rarity},
                     {"ValuePolynomialData", ReadWith(card.ValuePolynomialData, ReadPolynomial)},
                     {"ValueFraction", card.ValueFraction},
                     {"Sprite", card.Sprite},
                     {"displayValueMultiplier", AboveZero(card.displayValueMultiplier)}});
    RequireKeys(json, {"Card", "Title", "Description", "ValuePolynomialData", "Sprite"});
    // Both are members of the enum without being cards, so the type alone does not keep them out.
    Check(json, card.Card != CardEnum::None && card.Card != CardEnum::MaxCardCount, ToText(card.Card) + " is no card");
    return card;
}

// AboveZero makes a reader that is bound to a variable, while ListOf wants a function that returns
// the item. This runs such a reader at once on a local and returns the result, so a count of 0
// fails.
int ReadCopies(const JsonReader& json) {
    int copies = 0;
    AboveZero(copies)(json);
    return copies;
}

}  // namespace

void ReadCards(const JsonReader& json, GameAssets& assets) {
    CardConfigs& cards = assets.configs.cardConfigs;
    json.ReadFields({{"_cardDatas", UniqueListOf(cards._cardDatas, ReadCard, &CardData::Card)},
                     {"_amountPerLevels", ListOf(cards._amountPerLevels, ReadCopies)},
                     {"maxActiveCards", AboveZero(cards.maxActiveCards)},
                     {"cardUnlockCost", NotNegative(cards.cardUnlockCost)},
                     {"cardGachaCost", NotNegative(cards.cardGachaCost)},
                     {"gachaAmount", AboveZero(cards.gachaAmount)},
                     {"_cardByLevels", ListOf(cards._cardByLevels)},
                     {"_cardColorByLevels", ListOf(cards._cardColorByLevels)},
                     {"_cardBackSprite", cards._cardBackSprite}});
    // ListOf refuses an empty list only when its key is there, so the lists must be required as
    // well. The limits and prices may be left out and keep their defaults.
    RequireKeys(json, {"_cardDatas", "_amountPerLevels", "_cardByLevels", "_cardColorByLevels", "_cardBackSprite"});
}

}  // namespace Game::DataFiles
