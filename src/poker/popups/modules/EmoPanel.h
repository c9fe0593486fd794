/*
 * Sets up the shared ShopPanel with the emoticon catalog, its own wording and timing. The base
 * class does the work and asks back through the two overrides.
 */
#pragma once

#include "poker/catalog/EmoLibrary.h"
#include "poker/popups/PopupStyleBox.h"
#include "poker/popups/modules/shop/ShopPanel.h"

namespace holdem {

/// Where a seated player picks the emoticon to show at their seat.
class EmoPanel : public ShopPanel {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.EmoPanel.EmoPanel";

    // The styles are not used. No tableLabel is given, so that option keeps its default.
    EmoPanel(const PopupStyleBox&, const Langs& langs)
        : ShopPanel(langs,
                    {.sendLabel = langs["l_used"],
                     .emptyCategoryNotice = u"These Emos are not available to underage users on Facebook. Sorry!"_s,
                     .noItemsNotice = u"Today's Emo is empty!"_s,
                     .guardTime = 5s,
                     .showsTarget = true,
                     .smallPictureRise = 21})
    {
    }

    Catalog& catalog() const override { return EmoLibrary::GetInst(); }

private:
    // No player's settings hide emoticons, so the player is ignored.
    bool hidesItems(const PokerUser&) const override { return false; }
};

} // namespace holdem
