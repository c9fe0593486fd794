/*
 * Posts for the home page, parses the reply into HomeData and then fetches a picture for each
 * player named in it. A new page replaces the whole data together with the owner of the running
 * picture loads. arrived() is emitted once the loads have been requested; pictures that come later
 * are written into the stored mentions without a further signal.
 */
#include "login/site/HomeFeed.h"

#include "login/Checks.h"
#include "login/site/PicturePaths.h"
#include "platform/net/Http.h"
#include "toolkit/SafeImageLoader.h"

#include <cmath>

namespace holdem::login {
namespace {

constexpr int kMostJackpots = 3;
constexpr int kMostPayments = 5;
constexpr QSize kPictureSize{51, 51};

QString entryOf(const QStringList& fields, int field, int index)
{
    // A missing field or entry gives an empty string, so a short reply yields empty mentions
    // instead of an error.
    return fields.value(field).section(u',', index, index);
}

std::vector<Mention> jackpotsOf(const QStringList& fields)
{
    std::vector<Mention> jackpots;
    jackpots.reserve(kMostJackpots);
    for (int i = 0; i < kMostJackpots; ++i) {
        jackpots.push_back({.name = entryOf(fields, 0, i),
                            .win = entryOf(fields, 1, i),
                            .date = entryOf(fields, 2, i),
                            .picturePath = u'/' + entryOf(fields, 3, i)});
    }
    return jackpots;
}

/// Deposits and withdrawals take five fields each, from `first` on.
std::vector<Mention> paymentsOf(const QStringList& fields, int first)
{
    std::vector<Mention> payments;
    // With `first` at 5, names come from field 5, `total` from 6, `win` from 8 and `coins` from 9;
    // field 7 is not read.
    for (int i = 0; i < kMostPayments; ++i) {
        const QString name = entryOf(fields, first, i);
        payments.push_back({.name = name,
                            .win = entryOf(fields, first + 3, i),
                            .total = entryOf(fields, first + 1, i),
                            .coins = entryOf(fields, first + 4, i),
                            .picturePath = picturePathOf(name)});
    }
    return payments;
}

std::optional<Amount> givenAmount(const QString& field)
{
    // A blank field and one that gives NaN both yield nothing, so an unstated amount is not
    // mistaken for 0.
    const Amount amount = toNumber(field);
    return isBlank(field) || std::isnan(amount) ? std::nullopt : std::optional(amount);
}

QString bankState(const QString& code)
{
    static const QHash<QString, QString> states{
        {"0", "offline"}, {"1", "online"}, {"2", "problem"}, {"3", "Coming-Soon"}};
    // An unknown code gives an empty string.
    return states.value(code);
}

} // namespace

HomeData HomeData::parse(const QString& reply)
{
    const QStringList fields = reply.split(u'#');
    // A text without a comma gets one before it is split, so the list has at least two entries:
    // "X" gives X and an empty text. Unlike `terminatedList`, this keeps the empty entry at the
    // end.
    const QString banks = fields.value(26);
    return {.jackpots = jackpotsOf(fields),
            .deposits = paymentsOf(fields, 5),
            .withdrawals = paymentsOf(fields, 10),
            .jackpot = toNumber(fields.value(4)),
            .secondJackpot = toNumber(fields.value(38)),
            .bcastat = bankState(fields.value(21)),
            .mandiristat = bankState(fields.value(23)),
            .regbank = (banks.contains(u',') ? banks : banks + u',').split(u','),
            .maxDepo = givenAmount(fields.value(43))};
}

void HomeFeed::getHome(std::function<void()> answered)
{
    // A request that brings no page leaves the last one.
    Http::current().post(site_.apath + u"/flash_home.php"_s, {{"subwebid", site_.configuration.subwebid}}, this,
                         [this, answered = std::move(answered)](const HttpReply& reply) {
                             // onHomeLoadedx() emits arrived(), so that signal goes out before
                             // `answered` is called. After a failed or empty reply only `answered`
                             // is called.
                             if (reply.ok && !reply.body.isEmpty())
                                 onHomeLoadedx(reply.text());
                             if (answered)
                                 answered();
                         });
}

void HomeFeed::onHomeLoadedx(const QString& reply)
{
    // Must come before the new data: callbacks of earlier loads hold references to mentions that
    // the next assignment destroys.
    pictureLoads_ = std::make_unique<QObject>();
    data_ = HomeData::parse(reply);
    arrived_ = true;

    // The loads started here keep references into these vectors, so the vectors must not grow or
    // shrink until `pictureLoads_` is replaced.
    for (std::vector<Mention>* list : {&data_.jackpots, &data_.deposits, &data_.withdrawals}) {
        for (Mention& mention : *list) {
            // Short lists leave nameless mentions at their end, which need no picture. Jackpots
            // get no default picture, the other two lists do.
            if (!mention.name.isEmpty())
                loadPicture(mention, mention.picturePath, list != &data_.jackpots);
        }
    }
    emit arrived();
}

void HomeFeed::loadPicture(Mention& mention, const QString& path, bool orDefault)
{
    // A null image counts as a failed load. The default is then tried with `orDefault` false, so a
    // missing default picture ends the attempts instead of repeating them.
    fetchPicture(site_.lpath + path, pictureLoads_.get(), [this, &mention, orDefault](const QImage& picture) {
        if (!picture.isNull())
            mention.picture = picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        else if (orDefault)
            loadPicture(mention, kDefaultPicturePath, false);
    });
}

} // namespace holdem::login
