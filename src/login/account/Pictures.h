#pragma once

#include "login/account/Account.h"
#include "login/account/MenuSession.h"

namespace holdem::login {

/// The player's profile picture: uploading a file, or taking one of the operator's stock pictures.
class Pictures : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kMostUploadBytes = 100 * 1024;

    Pictures(const Site& site, MenuSession& session, const Account& account);

    /// The player's own picture and the default one, with the time added so that neither comes from a cache.
    QStringList ownAddresses() const;
    QString stockAddress(const QString& id) const;

    /// Asks for the list of stock pictures.
    void selAvatar();
    /// Makes a stock picture the player's own.
    void onCopy(const QString& id);
    void upload(const QString& path);

signals:
    void stockListed(const QStringList& ids);
    void copied();
    /// `share` runs from 0 to 1.
    void uploading(double share);
    void uploaded();
    void failed(const QString& text);

private:
    void getAvatarList(const Value& reply);

    const Site& site_;
    MenuSession& session_;
    const Account& account_;
};

} // namespace holdem::login
