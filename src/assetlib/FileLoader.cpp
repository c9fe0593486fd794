/*
 * Reads one file as a chain of queued steps: open, block after block, then finish, with every
 * failure ending in `fail`. Between two steps the event loop runs, so a large file does not hold
 * up the program.
 */
#include "assetlib/FileLoader.h"

#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace holdem {

void FileLoader::load()
{
    bytesLoaded_ = 0;
    text_.clear();
    later(&FileLoader::open);
}

void FileLoader::later(void (FileLoader::*step)())
{
    // Queued even for the first step, so a caller can still connect its slots after `load` has
    // returned.
    QMetaObject::invokeMethod(this, step, Qt::QueuedConnection);
}

void FileLoader::open()
{
    const Assets& assets = Assets::current();
    file_.setFileName(kind_ == Kind::Module ? assets.modulePath(address_) : assets.path(address_));
    if (!file_.exists() || !file_.open(QIODevice::ReadOnly))
        return fail();
    bytesTotal_ = file_.size();
    readBlock();
}

void FileLoader::readBlock()
{
    // A file of 600 KiB takes three blocks: 256, 256 and 88 KiB.
    constexpr qint64 kBlockBytes = 256 * 1024;
    const QByteArray block = file_.read(kBlockBytes);
    if (file_.error() != QFile::NoError)
        return fail();
    bytesLoaded_ += block.size();
    if (kind_ == Kind::Text)
        text_ += block;
    later(file_.atEnd() ? &FileLoader::finish : &FileLoader::readBlock);
    emit progressed();
}

void FileLoader::finish()
{
    file_.close();
    if (kind_ == Kind::Module) {
        // Mounting must come first, because the manifest is read from the mounted files.
        if (Assets::current().mountModule(address_))
            module_ = Module::read(address_);
        if (!module_)
            return fail();
    }
    complete_ = true;
    emit completed();
}

void FileLoader::fail()
{
    file_.close();
    qCInfo(logAssets) << "could not load" << address_;
    emit failed();
}

} // namespace holdem
