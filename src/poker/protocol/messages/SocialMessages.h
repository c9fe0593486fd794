#pragma once

// Messages about other players: buddies, invitations, badges and achievements.

#include "platform/core/Convert.h"
#include "platform/core/Value.h"

#include <QList>
#include <QString>

namespace holdem {

struct RCardOptions {
    QString qid;
    QString msgType; ///< "addBuddy" lets the card offer friendship.
};

struct RBuddyRequest {
    int shoutId = 0;
    QString qid;
    QString name;
};

struct RNewBuddy {
    QString qid;
    QString name;
};

/// A friend's invitation to a table.
struct RInviteSend {
    QString uid; ///< Who invites.
    QString label;
    QString source;
    int tableStakes = 0;
    int tabid = 0;
    int fromid = 0;
    QString game; ///< "TXH" for our tables.
    QString msg;
};

struct RUserVip {
    QString qid;
    double hideFlag = 0; ///< Despite its name, anything but 0 shows the badge.
};

struct RUserLevelUp {
    double qId = 0;
    double rank = 0;
    double showBurst = 0;
};

struct RAchieved {
    int nSit = 0;
    QString sQid;
    double nAchievmentId = 0;
    QString sAchievmentName;
    Amount nRewardBonus = 0;
    Amount nPoints = 0; ///< The achiever's new total.
    QString sPicUrl;
    QString sPlayerText;
    QString sIconUrl;
};

/// A notice that is passed on to the hosting page unread.
struct RAlert {
    QString sJSON;
    Value oJSON; ///< Null when the text is no JSON.
};

/// No reply gives it.
struct RShowEvents {
    struct Event {
        double eType = 0;
        QString fQid;
        QString fName;
        QString tQid;
        QString tName;
        double gType = 0;
        double gNum = 0;
    };

    QList<Event> events;
};

} // namespace holdem
