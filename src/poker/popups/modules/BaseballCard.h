#pragma once

#include "platform/core/Convert.h"
#include "platform/scene/Node.h"
#include "poker/popups/PopupStyleBox.h"
#include "poker/records/Langs.h"

namespace holdem {

class SafeImageLoader;
class Text;
class TextInput;
class Toggle;

/// The player card: a seated player's picture and details as they were when it was filled. Another player's card
/// offers to mute them, and a VIP's own card to hide the badge.
class BaseballCard : public Node {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.modules.BaseballCard";

    struct Player {
        QString sQid;
        QString username = u"n/a"_s;
        QString chips = u"n/a"_s;
        QString kota = u"n/a"_s; ///< The city.
        QString prov = u"n/a"_s;
        QString icon; ///< The picture's address.
        bool vip = false;
        bool isOwner = false; ///< The player is the viewer.
    };

    BaseballCard(const PopupStyleBox& styles, const Langs& langs);

    void setPlayer(const Player& player);
    /// Raises nothing.
    void setMuteChecked(bool muted);

    // No control of the card leads to these.
    void askForBuddy() { emit addBuddy(player_.sQid); }
    void askForProfile() { emit profile(player_.sQid); }
    void askForGiftMenu() { emit giftMenu(player_.sQid); }
    void askForGift() { emit showGift(player_.sQid); }
    void askForItems() { emit showItems(player_.sQid, player_.username); }

    /// The most that the chip-gift box accepts.
    Amount maxGiftSend = 0;

    // Whoever shows the card says which of these are visible. The last three have no place on it.
    Node* btnAbuse = nullptr;
    Node* feedCheck = nullptr;
    TextInput* amtBox = nullptr;
    std::unique_ptr<Node> btnBuyItems, btnItems, btnAddBuddy;

signals:
    void done();
    void muteUser(const QString& sQid, bool bMuteUser);
    void showVip(bool bShowVip);
    void feedChecked();
    void abuse(const QString& sQid);
    void giftChips(const QString& sQid, holdem::Amount nAmt);
    void addBuddy(const QString& sQid);
    void profile(const QString& sQid);
    void giftMenu(const QString& sQid);
    void showGift(const QString& sQid);
    void showItems(const QString& sQid, const QString& playerName);

private:
    Toggle* addCheck(const QString& name, const QString& label, QPointF place);
    void addChecks();
    void addButtons(const Langs& langs);
    void addAmountBox(const TextStyle& style);
    void fitPicture();
    void onAmountKey(const KeyEvent& event);

    Player player_;
    SafeImageLoader* picture_ = nullptr;
    Text* usernameField_ = nullptr;
    Node* vipMarker_ = nullptr;
    Toggle* muteCheck_ = nullptr;
    Toggle* vipCheck_ = nullptr;
};

} // namespace holdem
