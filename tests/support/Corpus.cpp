/*
 * Reads sample files from the tree under HOLDEM_CORPUS: `corpus` maps names to contents and leaves
 * out files that cannot be opened, and `sampleReplies` parses one of them as a JSON value per
 * line.
 */
#include "support/Corpus.h"

#include "platform/core/Literals.h"

#include <QDir>

namespace holdem {

QMap<QString, QByteArray> corpus(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& entry : QDir(QDir(HOLDEM_CORPUS).filePath(folder)).entryInfoList(QDir::Files)) {
        if (QFile file(entry.filePath()); file.open(QIODevice::ReadOnly))
            files.insert(entry.fileName(), file.readAll());
    }
    return files;
}

std::vector<Value> sampleReplies(const QString& file)
{
    std::vector<Value> replies;
    for (const QByteArray& line : corpus(u"answers"_s).value(file).trimmed().split('\n'))
        replies.push_back(Value::parseJson(line));
    return replies;
}

} // namespace holdem
