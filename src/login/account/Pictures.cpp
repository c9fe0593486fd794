#include "login/account/Pictures.h"

#include "login/Checks.h"
#include "login/site/PicturePaths.h"
#include "platform/net/Http.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace holdem::login {
namespace {

const QString kUploadFailed = u"Upload Failed"_s;

bool saysOk(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    QString status;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"status")
            status = xml.readElementText();
    }
    return !xml.hasError() && status.trimmed() == u"OK";
}

} // namespace

Pictures::Pictures(const Site& site, MenuSession& session, const Account& account)
    : site_(site), session_(session), account_(account)
{
    session.route(u"getAvatarList"_s, this, &Pictures::getAvatarList);
}

QStringList Pictures::ownAddresses() const
{
    const QString query = u'?' + QString::fromLatin1(encodeForm({{"dt", dateText(Clock::current().dateTime())}}));
    return {site_.lpath + picturePathOf(account_.login) + query, site_.lpath + kDefaultPicturePath + query};
}

QString Pictures::stockAddress(const QString& id) const
{
    return site_.lpath + stockPicturePath(id);
}

void Pictures::selAvatar()
{
    session_.send(u"getAvatarList"_s);
}

void Pictures::getAvatarList(const Value& reply)
{
    QStringList ids;
    for (int i = 0, count = announcedCount(reply, "jum"); i < count; ++i)
        ids.append((i < reply.size() ? reply[i] : reply[QString::number(i)]).toText());
    emit stockListed(ids);
}

void Pictures::onCopy(const QString& id)
{
    const Form form{{"sessionId", QString::number(Clock::current().dateTime().toMSecsSinceEpoch())},
                    {"Nama", account_.login},
                    {"PicId", id}};
    Http::current().post(site_.apath + u"/copy_quarven.php"_s, form, this, [this](const HttpReply& reply) {
        if (reply.body == "Yes")
            emit copied();
        else if (reply.body.isEmpty())
            emit failed(kConnectionFailed);
    });
}

void Pictures::upload(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit failed(kUploadFailed);
        return;
    }
    const QByteArray content = file.read(kMostUploadBytes + 1);
    if (content.size() > kMostUploadBytes) {
        emit failed(u"Image too large \n (max 100KB)"_s);
        return;
    }

    emit uploading(0);
    Http::current().upload(
        site_.apath + u"/upload_ava.php"_s,
        {{"todayDate", dateText(Clock::current().dateTime())}, {"Name", account_.login}},
        {u"as3"_s, QFileInfo(path).fileName(), content}, this,
        [this](qint64 sent, qint64 total) { emit uploading(double(sent) / double(total)); },
        [this](const HttpReply& reply) {
            if (saysOk(reply.body))
                emit uploaded();
            else
                emit failed(kUploadFailed);
        });
}

} // namespace holdem::login
