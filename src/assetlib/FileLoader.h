#pragma once

#include "assetlib/Module.h"

#include <QFile>
#include <QObject>

namespace holdem {

/// Reads one of the program's files in the background of the event loop, a block at a time.
class FileLoader : public QObject {
    Q_OBJECT

public:
    enum class Kind {
        Module, ///< The address is a module's name. A complete module is mounted and its manifest read.
        Text,   ///< The address is a file's, relative to the data folder.
    };

    FileLoader(Kind kind, QString address) : kind_(kind), address_(std::move(address)) {}

    /// Starts from the first byte, also after a failure. The signals follow later.
    void load();

    Kind kind() const { return kind_; }
    const QString& address() const { return address_; }
    qint64 bytesLoaded() const { return bytesLoaded_; }
    qint64 bytesTotal() const { return bytesTotal_; }
    bool isComplete() const { return complete_; }

    const QByteArray& text() const { return text_; }
    const std::optional<Module>& module() const { return module_; }

signals:
    void progressed();
    void completed();
    void failed();

private:
    void later(void (FileLoader::*step)());
    void open();
    void readBlock();
    void finish();
    void fail();

    Kind kind_;
    QString address_;
    QFile file_;
    qint64 bytesLoaded_ = 0;
    qint64 bytesTotal_ = 0;
    bool complete_ = false;
    QByteArray text_;
    std::optional<Module> module_;
};

} // namespace holdem
