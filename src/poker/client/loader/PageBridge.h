#pragma once

#include "platform/core/Timer.h"
#include "platform/smartfox/Xml.h"
#include "poker/core/HostPage.h"

#include <QObject>

namespace holdem {

/// The loader's line to a hosting page, which can hand out the client's configuration in place of the local lists.
/// On a desktop nothing is at its other end.
class PageBridge : public QObject {
    Q_OBJECT

public:
    /// Without a connection name nothing is sent. The page answers through `callbacks`.
    PageBridge(HostPage connection, QString connectionName, HostPage& callbacks);

    void callFBJS(const QString& function, const HostPage::Arguments& arguments) const;
    /// Asks that function of the page for the four texts in turn. One of the signals follows.
    void getConfigFBML(const QString& function);

signals:
    void configured(const holdem::smartfox::XmlElement& soundList);
    /// A text was missing or could not be read.
    void failed();
    void timedOut();

private:
    void ask(size_t text);
    void take(size_t text, const QString& escapedXml);

    HostPage connection_;
    QString connectionName_;
    QString function_;
    std::optional<size_t> awaited_;
    smartfox::XmlElement soundList_;
    Timer timeout_;
};

} // namespace holdem
