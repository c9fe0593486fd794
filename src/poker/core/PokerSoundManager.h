#pragma once

#include "platform/audio/Audio.h"
#include "platform/smartfox/Xml.h"

#include <QHash>
#include <QObject>

namespace holdem {

/// Plays the table's sounds by the handler names of the sound list. It loads the files in the background, one after
/// another; a handler whose files are missing, or not in yet, is silent. Its sounds end with it.
class PokerSoundManager : public QObject {
public:
    explicit PokerSoundManager(const smartfox::XmlElement& soundList);
    ~PokerSoundManager() override;

    /// Plays one of the handler's files, over whatever is still playing. Muted, it plays at volume 0.
    void playSound(const QString& handler);
    /// Plays the handler's first file at full volume, muted or not.
    void directSoundPlay(const QString& handler);

    // These act on the sound that was started last.
    void stopSound();
    void muteSound(bool mute);

private:
    struct File {
        QString handler;
        QString address;
    };

    void preloadNext();
    double volume() const;

    QList<File> toLoad_;
    QHash<QString, QList<std::shared_ptr<const Sound>>> aSound_;
    QString playingHandler_;
    bool bMute_ = false;
    std::optional<Audio::Channel> sc_;
};

} // namespace holdem
