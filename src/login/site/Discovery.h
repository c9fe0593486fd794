#pragma once

#include "login/site/Configuration.h"

#include <QObject>

namespace holdem::login {

/// Finds a working web back end: the primary host first, then the domains in random order, one request each.
class Discovery : public QObject {
    Q_OBJECT

public:
    Discovery();

    /// Asks the next candidate for its configuration, and goes on until one has it or none is left.
    void loadCfg();

signals:
    void found(const holdem::login::Site& site);
    void failed();

private:
    void onCfgLoaded(Site candidate, const QString& reply);

    QString webSite_;
    QList<Site> candidates_;
};

} // namespace holdem::login
