/*
 * Looks for a back end by asking candidates in turn until a reply parses as a configuration. The
 * constructor queues them, loadCfg() takes the first off the queue and asks it, and onCfgLoaded()
 * either emits found() or calls loadCfg() again. Since a candidate leaves the queue before it is
 * asked, none is asked twice.
 */
#include "login/site/Discovery.h"

#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"

namespace holdem::login {
namespace {

/// "app" and "http://example.com" give "http://app.example.com".
QString labelled(const QString& label, QString domain)
{
    return domain.replace(u"://"_s, u"://"_s + label + u'.');
}

} // namespace

Discovery::Discovery()
{
    const Settings& settings = Settings::current();
    QStringList domains = settings.domains;
    Random::current().shuffle(domains);
    // After the shuffle the last domain is a random pick; without domains the service host serves
    // instead.
    webSite_ = domains.isEmpty() ? settings.serviceHost : domains.last();

    candidates_.append({.apath = settings.serviceHost, .lpath = settings.assetBase});
    for (const QString& domain : std::as_const(domains)) {
        candidates_.append(
            {.apath = labelled(settings.serviceLabel, domain), .lpath = labelled(settings.assetLabel, domain)});
    }
}

void Discovery::loadCfg()
{
    if (candidates_.isEmpty()) {
        emit failed();
        return;
    }
    const Site candidate = candidates_.takeFirst();
    Http::current().get(candidate.apath + u"/flash_txh.php"_s, {}, this,
                        [this, candidate](const HttpReply& reply) { onCfgLoaded(candidate, reply.text()); });
}

void Discovery::onCfgLoaded(Site candidate, const QString& reply)
{
    // Only the text is judged here, so a reply of the wrong form moves the search on.
    const auto configuration = Configuration::parse(reply);
    if (!configuration) {
        loadCfg();
        return;
    }
    candidate.webSite = webSite_;
    candidate.configuration = *configuration;
    // first() needs a list that is not empty, which parse() ensures.
    candidate.smart = configuration->servers.first();
    emit found(candidate);
}

} // namespace holdem::login
