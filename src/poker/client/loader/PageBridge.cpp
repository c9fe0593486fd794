/*
 * Fetches four configuration texts from the hosting page, one after another. Each request names a
 * callback registered in the constructor, and the page's answer there leads to the next request or
 * to the final signal. At most one answer is awaited at a time, and a failure or time-out ends the
 * sequence.
 */
#include "poker/client/loader/PageBridge.h"

#include "platform/core/Literals.h"
#include "platform/core/UrlEscape.h"

namespace holdem {
namespace {

struct ConfigText {
    const char* kind;
    const char* callback;
};

// The order is the order of the requests, and kSounds must remain the index of the sounds entry.
constexpr ConfigText kTexts[] = {
    {"message", "fbMessageXml"},
    {"stats", "fbStatsXml"},
    {"sounds", "fbSoundXml"},
    {"popup", "fbPopupXml"},
};
constexpr size_t kSounds = 2;
constexpr Milliseconds kAnswerTime = 5s;

} // namespace

PageBridge::PageBridge(HostPage connection, QString connectionName, HostPage& callbacks)
    : connection_(std::move(connection)), connectionName_(std::move(connectionName))
{
    for (size_t text = 0; text < std::size(kTexts); ++text) {
        // The callback captures this object, so the bridge has to outlive any call made through
        // callbacks.
        callbacks.addFunction(QString::fromLatin1(kTexts[text].callback), [this, text](const auto& arguments) {
            take(text, arguments.empty() ? QString() : arguments.front().toText());
        });
    }
}

void PageBridge::callFBJS(const QString& function, const HostPage::Arguments& arguments) const
{
    if (!connectionName_.isEmpty())
        connection_.call(u"callFBJS"_s, {function, Value::list(arguments)});
}

void PageBridge::getConfigFBML(const QString& function)
{
    function_ = function;
    ask(0);
}

void PageBridge::ask(size_t text)
{
    // Noted before the call, so an answer that comes while the call is still running is accepted.
    // If there is no connection name nothing is sent, and the time-out reports it.
    awaited_ = text;
    timeout_.startOnce(kAnswerTime, [this] {
        awaited_.reset();
        emit timedOut();
    });
    callFBJS(function_, {kTexts[text].kind, kTexts[text].callback});
}

void PageBridge::take(size_t text, const QString& escapedXml)
{
    // An answer after the time-out would start the client a second time.
    if (awaited_ != text)
        return;
    awaited_.reset();
    timeout_.stop();

    const auto document = smartfox::readXml(urlUnescape(escapedXml));
    if (!document)
        return emit failed();
    // The sound list is the one text that is kept. The others just have to be readable.
    if (text == kSounds)
        soundList_ = *document;
    if (text + 1 < std::size(kTexts))
        ask(text + 1);
    else
        emit configured(soundList_);
}

} // namespace holdem
