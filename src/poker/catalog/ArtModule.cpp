/*
 * Turns an item's address into a scene node: a bitmap for a picture, a drawing with its behaviour
 * for an SVG module. loadItemArt takes web addresses as pictures only; for the rest it reads a
 * file and lets the address's ending choose the conversion. makeArtModule then picks the behaviour
 * by the id of the root element, and an id it does not know gives the plain drawing.
 */
#include "poker/catalog/ArtModule.h"

#include "assetlib/FileLoader.h"
#include "poker/catalog/ArtBehaviours.h"
#include "poker/records/CatalogEntries.h"
#include "toolkit/SafeImageLoader.h"

#include <QXmlStreamReader>

namespace holdem {
namespace {

std::unique_ptr<Node> makePicture(const QImage& picture)
{
    return picture.isNull() ? nullptr : std::make_unique<Bitmap>(picture);
}

} // namespace

QString artClassOf(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    return reader.readNextStartElement() ? reader.attributes().value(u"id"_s).toString() : QString();
}

std::unique_ptr<Node> makeArtModule(const QByteArray& svg)
{
    auto art = std::make_unique<Art>();
    if (!art->setSvg(svg))
        return nullptr;

    const QString name = artClassOf(svg);
    // A Dancer builds its own figure from the bytes; here art has only shown that they are a
    // drawing.
    if (name == u"Dancer")
        return std::make_unique<Dancer>(svg);
    if (name == u"Star")
        addStars(*art);
    else if (name == u"Beer")
        art->add<BeerDrop>(u"drop"_s)->setPos(art->bounds().center());
    else if (name == u"Cigarx")
        art->add<SmokeEmitter>(u"smoke"_s)->setPos(art->bounds().topRight());
    return art;
}

bool staysInFolder(const QString& address)
{
    // Whole segments are compared, so gifts/../a is refused while gifts/a..b passes.
    return !address.contains(u'\\') && !address.split(u'/').contains(u"..");
}

void loadItemArt(const QString& address, QObject* owner, const std::function<void(std::unique_ptr<Node>)>& done)
{
    if (isWebAddress(address)) {
        fetchPicture(address, owner, [done](const QImage& picture) { done(makePicture(picture)); });
        return;
    }
    // Returning early for a refused address would leave done uncalled.
    auto* file = new FileLoader(FileLoader::Kind::Text, staysInFolder(address) ? address : QString());
    file->setParent(owner);
    const auto finish = [file, done] {
        // The deletion is deferred because the loader is still sending its signal, and its address
        // and text are read below.
        file->deleteLater();
        const bool module = file->address().endsWith(kClipFileEnding);
        done(module ? makeArtModule(file->text()) : makePicture(decodePicture(file->text())));
    };
    QObject::connect(file, &FileLoader::completed, owner, finish);
    QObject::connect(file, &FileLoader::failed, owner, finish);
    file->load();
}

} // namespace holdem
