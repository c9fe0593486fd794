#pragma once

#include "poker/table/TableModel.h"
#include "poker/table/duties/TableDuty.h"

#include <QObject>

#include <memory>

namespace holdem {

/// Keeps the model's lists of friends and contacts current, from the friends store or from the presence pages.
class JoinLists : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// Follows the friends store until `stop`.
    void start();
    /// Also drops a page that is still being loaded.
    void stop() { following_.reset(); }
    void onRefreshJoinUserPressed(JoinList list);

private:
    bool comesFromStore(JoinList list) const;
    void fill(JoinList list, const QList<UserPresence>& players);
    void loadPage(JoinList list);
    QList<UserPresence> readPage(const QString& text) const;

    std::unique_ptr<QObject> following_; ///< owns the connections and the loads
    bool refillQueued_ = false;
};

} // namespace holdem
