/*
 * Sends requests through the shared `Http` with this object as their owner, so its end cancels
 * them before `done` could use a dangling `this`.
 */
#include "platform/net/LoadUrlVars.h"

#include "platform/net/Http.h"

namespace holdem {

void LoadUrlVars::loadURL(const QString& url, const std::optional<Form>& vars, Method method)
{
    const auto done = [this](const HttpReply& reply) {
        if (reply.ok)
            data_ = reply.text();
        // `data_` is already updated here, so slots may read it.
        emit onLoaded({reply.ok, reply.text()});
    };
    if (vars && method == Method::Post)
        Http::current().post(url, *vars, this, done);
    else
        Http::current().get(url, vars.value_or(Form()), this, done);
}

void LoadUrlVars::navigateURL(const QString& url)
{
    Http::current().open(url);
}

} // namespace holdem
