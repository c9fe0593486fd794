#pragma once

#include "platform/core/FlashCookie.h"
#include "platform/core/Literals.h"
#include "platform/smartfox/Xml.h"
#include "poker/core/DisplayMode.h"
#include "poker/core/HostPage.h"
#include "poker/core/SocialNetwork.h"
#include "poker/core/TableBackgrounds.h"
#include "poker/records/BuddyInvite.h"
#include "poker/records/Langs.h"
#include "poker/records/RentalPackage.h"
#include "poker/records/RoomItem.h"
#include "poker/records/User.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <optional>

namespace holdem {

class Library;

/// The state that all controllers of one poker client share, and write directly. A text that was never given is empty.
struct PokerGlobalData : TableBackgrounds {
    /// Counts the starts that did not get as far as the lobby, under `kRetryKey`.
    static inline const QString kRetryStore = u"PokerRetry"_s;
    static inline const QString kRetryKey = u"nRetry"_s;

    /// The period of the chip-gift timer, in milliseconds.
    static constexpr int GIVE_CHIPS_TIME = 120'000;
    /// By achievement rank; the first is empty.
    static const QStringList aRankNames;

    // The feeds that the hosting page can post.
    static inline const QString kJS_SITNGOWINFEED = u"wontourney"_s;
    static inline const QString kJS_BASEBALLCARDFEED_GAVECHIPS = u"gavechips"_s;
    static inline const QString kJS_BASEBALLCARDFEED_BUYINDVDRINK = u"buygiftdrink"_s;
    static inline const QString kJS_BASEBALLCARDFEED_BUYINDVGIFT = u"buygift"_s;
    static inline const QString kJS_BASEBALLCARDFEED_BUYTABLEDRINKS = u"buytabledrinks"_s;
    static inline const QString kJS_BASEBALLCARDFEED_BUYTABLEGIFTS = u"buytablegifts"_s;

    PokerGlobalData();

    /// Takes the launch parameters, a collection of named values.
    void assignFlashVars(const Value& launch);

    /// The first listed room with that id; null when there is none.
    RoomItemPtr getRoomById(int id) const;
    /// A player's picture under the asset base; `folder` is "/avatar/" or "/Avatar/RVD/". Empty without a qid.
    QString pictureAddress(QStringView folder, const QString& playerQid) const;

    /// Keeps only the first request of each player.
    void addBuddyInvite(const BuddyInvite& invite);
    bool isBuddyInvited(const QString& playerQid) const;
    void removeBuddyInvite(const QString& playerQid);
    void removeAllBuddyInvites() { aBuddyInvites.clear(); }

    /// Reads the message configuration: each child of the root is a section, and its attributes are the texts.
    /// A section's own children become the sections "section.child".
    void assignConfig(const smartfox::XmlElement& root);
    /// Nothing until a configuration with that text has been assigned.
    std::optional<QString> configText(const QString& section, const QString& key) const;

    /// Calls a function of the hosting page in the way that `jsCallType` says, if there is a way.
    void callPage(const QString& function, const HostPage::Arguments& arguments = {}) const;
    /// The same for the page's offers, which go over the page bridge only on `SN_FACEBOOK`.
    void callPageOffer(const QString& function, const HostPage::Arguments& arguments = {}) const;
    /// Calls it over the page bridge, if one is open.
    void callFBJS(const QString& function, const HostPage::Arguments& arguments = {}) const;
    void EnsurePHPPopupsAreClosed() const { callPage(u"close_all"_s); }
    void EnablePHPPopups() const { callPage(u"enable_popups"_s); }
    void DisablePHPPopups() const { callPage(u"disable_popups"_s); }

    // Feed posts, made only for a player from `SN_FACEBOOK`.
    void JSCall_BaseballCardFeed(const QString& feed, int giftId, const QString& toQid, const QString& text) const;
    void JSCall_SitNGoWinFeed(const QString& feed, const QString& place, const QString& winnings,
                              const QString& publish) const;
    void JSCall_ShootoutWinFeed(double round, double rounds, Amount winnings, double place, int publish = 0) const;
    void JSCall_SignUpWSOP(bool signUp, double round = 0, double rounds = 0, Amount winnings = 0,
                           double place = 0) const;

    /// The link that counts one use of `item`. Empty without a tracking key, or for a network that is not tracked.
    QString GetSignedTrackingUrl(const QString& item) const;

    // The game server as it was handed over.
    QString sfhost;
    QString sfport;
    QString sfzone;
    QString sfserv;
    double nConnectionId = 0;

    // The server to connect to next, and the current one.
    QString ip; ///< A host, perhaps followed by ":" and a port.
    int port = 9339;
    QString sZone;
    QString sPass; ///< The game-server credential. Never log it.
    QString serverName;
    QString serverInfo;
    QString serverId; ///< Empty until the player picks a casino.
    QString server_type;
    QString newServerId;
    QString lang = u"en"_s;       ///< The language of the servers that the player prefers.
    bool joinPrevServ = false;    ///< Go back to the previous server of the wanted type.
    bool bUserDisconnect = false; ///< The coming disconnect is the player's own.
    bool bVipNav = false;         ///< A move between kinds of server or lobby is under way.

    // The viewer.
    QString qid; ///< The login name.
    int uid = 0; ///< The login name as a number; 0 unless it is one.
    User viewer;
    QString name;
    QString pathz; ///< The base address of the players' pictures.
    QString pic_url;
    QString pic_lrg_url;
    QString prof_url;
    int nRank = 0;
    int nAchievementRank = 0;
    int sn_id = SN_DEFAULT;
    QString sNetwork;
    int newbie = 0;
    int firstTimePlayer = 0;  ///< 1 has the lobby ask for a seat, once.
    int firstTimePlaying = 0; ///< 1 asks for the welcome popup, once.
    int vipPromo = 0;
    int friendCnt = 0;
    int buyPromo = 0;
    QString fb_sig_api_key;
    int restricted = 0;
    Langs langs;

    // The account, as the server reports it.
    Amount points = 0;      ///< The player's chips.
    Amount deposit = 0;     ///< The account balance.
    double chipConvert = 1; ///< Chips for one unit of balance.
    bool isVip = false;
    QString vipName;
    int vipDays = 0;
    int vipStatusMsg = 0;
    bool hideVip = false;
    Amount bonus = 0;
    int playLevel = 0;
    double usersOnline = 0;
    QString usersText; ///< The running text.
    QString jt;        ///< The join value. Never log it.
    QString badWords;  ///< Separated by ",".
    int chatStat = 0;  ///< 1 shows the lobby's chat button.
    QString chatPop;   ///< Compare it as a number.
    int gamechat = 0;  ///< Table chat: 0 off, 2 for seated players only, otherwise for everyone.
    bool iAmMod = false;
    int kturn = 5; ///< The hands that a viewer without a seat may watch.
    int uturn = 0; ///< The hands watched so far.

    // Rooms, and the way between them.
    RoomList aGameRooms;
    QList<RentalPackage> tableCost;
    DisplayMode dispMode = DisplayMode::Challenge;
    int gameRoomId = 0; ///< The number of the table chosen last; 0 before any on this connection.
    int gameRoomNo = 0; ///< The game server's id of that table's room.
    QString gameRoomName;
    int gamePubId = 0;
    int lobbyRoomId = 0;
    int rejoinRoom = -1;     ///< The table at which the server still seats the player; -1 for none.
    int nPrivateRoomId = -1; ///< The private table whose password is asked for.
    RoomItemPtr activeRoom;
    bool bRoomListInit = false; ///< The lobby has handled a room list.
    bool firstRoomList = true;  ///< The game server's next list of rooms leads into the lobby room.
    bool bAutoSitMe = false;    ///< Take a seat when the next table's state arrives.
    bool bAutoFindSeat = false;
    bool findVipSeat = false;

    // Friends.
    QStringList aFriendQids;
    QList<BuddyInvite> aBuddyInvites;
    int nQuadrinFriends = 0;  ///< The number of friends in the friends store.
    int connectToQuadrin = 1; ///< With 1, friends and contacts come from the friends store.
    int useQuadrinForFriends = 1;
    int useQuadrinForNetwork = 1;
    int quadrinFriendsLimit = 500; ///< The most friends that the viewer's presence names.
    QString quadrinhost;
    double quadrinport = 9333;
    QString quadrinPassword;
    QString presence_url;
    int userPresenceTimerDelay = 300; ///< Seconds.
    QString gameRoomStakes;
    int QLiveToggle = -1;        ///< Above 0 while the friends panel is asked for.
    bool joiningContact = false; ///< The client is on its way to a friend's table, `nNewRoomId`.
    int nNewRoomId = -1;
    bool isJoinFriend = false;    ///< The current join follows the friend `joinFriendId`.
    bool isJoinFriendSit = false; ///< The viewer has sat down at that friend's table.
    QString joinFriendId;
    QString nnames; ///< The viewer's networks: names, ids and keys, each list separated by ",".
    QString nids;
    QString nsecrets;

    // What the loader has loaded.
    std::shared_ptr<Library> lbPopup;
    std::shared_ptr<Library> lbLobby;
    std::shared_ptr<Library> lbTable;
    std::shared_ptr<Library> lbConfig;
    smartfox::XmlElement xmlSounds;
    smartfox::XmlElement xmlPopups; ///< The dialog popups' definitions; none are shipped.
    QString lobbySkinModule;
    QString pokerControlModule;
    QString tableSkinModule;

    // The table's look and sound.
    QString promoTableBG;
    bool bTableSoundMute = false;
    QString sHideGifts;
    int nHideGifts = 0; ///< 1 hides the gifts that are marked for filtering.
    int shownGiftID = -1;

    // The hosting page and other pages.
    HostPage page;
    QString jsCallType; ///< "fbbridge" goes over the page bridge, "none" nowhere, anything else to `page`.
    QString jsConfig;
    QString connectionNameOut; ///< Not empty while the page bridge, `connectionOut`, is open.
    HostPage connectionOut;
    QString buychips_popup;
    QString on_daily_bonus_js;
    int hide_daily_bonus = 0;
    QString buzz_url;
    QString iphone_url;
    QString vip_chips_url;
    QString vip_buy_url;
    QString vip_host_url;
    QString report_url;
    QString sRootURL;
    QString sServerStatusURL;
    QString tourney_url;
    bool bFbFeedOptin = false;
    bool bFbFeedAllow = true; ///< One feed post is allowed in a run.
    bool bFbShootoutFeed = false;

    // Usage tracking.
    int trace_stats = 0; ///< 1 lets tracking links be posted.
    QString fg;          ///< The tracking key.
    int nRetries = -2;
    qint64 uAppStartTime = 0;

    /// The lobby's filters and the one-time flags.
    FlashCookie flashCookie{u"RA_dazar"_s};

    // Tournaments and the shootout.
    int tourneyId = -1;  ///< Above -1 during a tournament.
    int shootoutId = -1; ///< The shootout to enter at start.
    double soRound = 1;  ///< The stage that the player is qualified for.
    double shootoutRound = 0;
    bool joiningShootout = false;
    bool joinShootoutLobby = false; ///< The next room list does not show the lobby.
    double tourneyResultsPlace = 0;
    Amount tourneyResultsWinnings = 0;
    bool isWSOP = false;
    int tourneyState = 0;
    Amount tourneyPurse = 0;
    Amount tourneyPurseShort = 0;
    int inTournament = -1;
    Value oCurrTourney;
    Value oTourneyInvite;
    Value oTourneySeatsAvailable;
    int bonusFrame = -1;
    QString bonusButtonHandler;

private:
    void postFeed(const QString& function, const HostPage::Arguments& arguments) const;

    QHash<QString, std::vector<smartfox::XmlElement::Attribute>> config_;
};

} // namespace holdem
