#pragma once

#include "platform/smartfox/Xml.h"

#include <QHash>
#include <QObject>

namespace holdem {

struct PokerGlobalData;

/// Counts uses of the client by group and event, at the address that its configuration gives for the viewer's network:
///
///     <stats><group name="lobby"><event name="join"><hit snid="1,2" url="..."/></event></group></stats>
class PokerStatsManager : public QObject {
    Q_OBJECT

public:
    explicit PokerStatsManager(const smartfox::XmlElement& configuration = {});

    void startPokerStatsManager(const PokerGlobalData& pgData) { pgData_ = &pgData; }
    /// Fetches a further configuration. A failure changes nothing.
    void loadStatsConfig(const QString& address);

    /// Sends the hit. Without an address for it, the event is remembered, one for each group, and tried again after
    /// every later configuration that follows a miss.
    void rec(const QString& group, const QString& event);

signals:
    /// Whoever emits it has the address posted.
    void record(const QString& url);

private:
    using Addresses = QHash<int, QString>; ///< By network.

    void read(const smartfox::XmlElement& configuration);

    const PokerGlobalData* pgData_ = nullptr;
    QHash<QString, QHash<QString, Addresses>> aStats_;
    QHash<QString, QString> oDelayedHit_;
    bool delayedHit_ = false;
};

} // namespace holdem
