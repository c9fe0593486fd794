#pragma once

#include <QSet>
#include <QString>

namespace holdem {

struct PokerGlobalData;

/// The link that counts one use of `itemText`, signed with the settings' salt. Empty without a tracking address.
QString signedTrackingLink(const QString& itemText);
/// The signed link for a player of that network who came with a tracking key. Empty without a key, and for every
/// network but `SN_FACEBOOK` and `SN_MYSPACE`.
QString keyedTrackingLink(const QString& item, int network, const QString& key);
/// Posts to a tracking link and ignores the answer. An empty link sends nothing.
void postTrackingLink(const QString& link);

/// One use of something, counted until a given day.
struct UsageHit {
    static constexpr int kEveryTime = -1;
    static constexpr int kOnce = 1;

    QString name;
    /// The first day, in UTC, on which it is no longer counted. With year 0 it is counted for ever.
    int month = 0;
    int day = 0;
    int year = 0;
    int frequency = kEveryTime; ///< With any other n, one client in n counts, n at a time.
    QString text;
    QString address; ///< Empty for the signed link of `text`.
    int multiplier = 1;
    QString suffix;
};

/// Decides which hits this client sends, and sends them.
class UsageTracker {
public:
    explicit UsageTracker(const PokerGlobalData& pgData) : pgData_(pgData) {}

    void hit(const UsageHit& hit);
    /// Posts the link if the launch parameters turned tracking on.
    void record(const QString& link) const;

private:
    bool select(const UsageHit& hit);

    const PokerGlobalData& pgData_;
    QSet<QString> aStatsHash_; ///< The names of the once-only hits that were sent.
};

} // namespace holdem
