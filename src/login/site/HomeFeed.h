#pragma once

#include "login/site/Configuration.h"
#include "platform/core/Convert.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace holdem::login {

/// A player whom the home page names, for a jackpot, a deposit or a withdrawal.
struct Mention {
    QString name;
    QString win;
    QString date;  ///< of a jackpot
    QString total; ///< of a deposit or a withdrawal, as are the `coins`
    QString coins;
    QString picturePath; ///< under the asset base
    QImage picture;      ///< empty until it has loaded
};

/// What the back end's home page says.
struct HomeData {
    std::vector<Mention> jackpots;
    std::vector<Mention> deposits;
    std::vector<Mention> withdrawals;
    Amount jackpot = 0;
    Amount secondJackpot = 0;
    QString bcastat; ///< "online" and the like, as is `mandiristat`
    QString mandiristat;
    QStringList regbank;           ///< the banks that a player may have an account with
    std::optional<Amount> maxDepo; ///< the most that one deposit may be; nothing when the page does not say

    static HomeData parse(const QString& reply);
};

/// Fetches the home page and the pictures that it names, and keeps the last answer.
class HomeFeed : public QObject {
    Q_OBJECT

public:
    explicit HomeFeed(const Site& site) : site_(site) {}

    /// Asks for the page. `answered`, when given, follows this request's end: the page taken in, or none brought.
    void getHome(std::function<void()> answered = {});
    bool hasArrived() const { return arrived_; }
    /// Empty until the first reply.
    const HomeData& data() const { return data_; }

signals:
    void arrived();

private:
    void onHomeLoadedx(const QString& reply);
    void loadPicture(Mention& mention, const QString& path, bool orDefault);

    const Site& site_;
    HomeData data_;
    bool arrived_ = false;
    std::unique_ptr<QObject> pictureLoads_; ///< their owner, so that they end with the data they write into
};

} // namespace holdem::login
