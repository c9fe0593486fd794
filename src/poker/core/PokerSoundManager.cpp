/*
 * Queues the files of a sound list, loads them one by one into a table of variants by handler, and
 * plays from that table. Playback never waits for a file, so a handler can sound once its first
 * file is in. The last started channel and the last handler given to playSound are kept, because
 * stopping and muting act on that channel and the volume depends on that handler.
 */
#include "poker/core/PokerSoundManager.h"

#include "platform/core/Assets.h"
#include "platform/core/Literals.h"
#include "platform/core/Random.h"

namespace holdem {

PokerSoundManager::PokerSoundManager(const smartfox::XmlElement& soundList)
{
    // Of two entries for one handler the later one holds.
    QHash<QString, QStringList> addresses;
    for (const smartfox::XmlElement& entry : soundList.children)
        addresses.insert(entry.attribute("handler"), entry.attribute("asset").split(u','));
    for (const smartfox::XmlElement& entry : soundList.children) {
        const QString handler = entry.attribute("handler");
        for (const QString& address : addresses.value(handler))
            toLoad_.append({handler, address});
    }
    preloadNext();
}

PokerSoundManager::~PokerSoundManager()
{
    Audio::current().stopAll();
}

void PokerSoundManager::playSound(const QString& handler)
{
    // With three variants a draw of 457 picks index 1.
    const int drawn = Random::current().below(1000);
    // Must be set before play, since volume() reads it.
    playingHandler_ = handler;
    if (const auto variants = aSound_.value(handler); !variants.isEmpty())
        sc_ = Audio::current().play(variants[drawn % variants.size()], volume());
}

void PokerSoundManager::directSoundPlay(const QString& handler)
{
    if (const auto variants = aSound_.value(handler); !variants.isEmpty())
        sc_ = Audio::current().play(variants.first(), 1);
}

void PokerSoundManager::stopSound()
{
    if (sc_)
        Audio::current().stop(*sc_);
}

void PokerSoundManager::muteSound(bool mute)
{
    bMute_ = mute;
    if (sc_)
        Audio::current().setVolume(*sc_, volume());
}

void PokerSoundManager::preloadNext()
{
    if (toLoad_.isEmpty())
        return;
    const auto load = [this] {
        const File file = toLoad_.takeFirst();
        if (auto sound = Sound::load(Assets::current().path(file.address)))
            aSound_[file.handler].append(std::move(sound));
        preloadNext();
    };
    // Queued, so that the event loop runs between two files; a pending call is dropped if this
    // object is destroyed.
    QMetaObject::invokeMethod(this, load, Qt::QueuedConnection);
}

double PokerSoundManager::volume() const
{
    static const QStringList kReminders{u"sndTurnStart"_s, u"PlayRemindSound"_s, u"playHurrySound"_s};
    if (bMute_)
        return 0;
    return kReminders.contains(playingHandler_) ? 0.1 : 1;
}

} // namespace holdem
