/*
 * Shows a notice with a button that is labelled with the site's host but opens the whole address.
 */
#pragma once

#include "login/kit/Notice.h"
#include "platform/net/Http.h"

namespace holdem::login {

/// Points the player to the operator's web site.
class InformationScreen : public Notice {
public:
    explicit InformationScreen(const QString& webSite)
        : Notice(u"Information"_s, u"login/promo"_s, u"News, rules and bank hours are on our web site."_s, {})
    {
        // The address is captured by copy, because the parameter is a reference.
        addButton(
            u"txtinfoclick"_s, QUrl(webSite).host(), {170, 204, 240, 38}, [webSite] { Http::current().open(webSite); },
            ButtonKind::Gold);
    }
};

} // namespace holdem::login
