#pragma once

#include "platform/net/Form.h"

#include <QObject>

#include <optional>

namespace holdem {

/// The end of one request of a `LoadUrlVars`.
struct URLEvent {
    bool bSuccess = false;
    QString data; ///< Empty when the request failed.
};

/// Sends web requests and reports each one's end by a signal. Its requests end with it.
class LoadUrlVars : public QObject {
    Q_OBJECT

public:
    enum class Method { Get, Post };

    using QObject::QObject;

    /// Without `vars` the request is a GET whatever the method; pass an empty form to post nothing.
    void loadURL(const QString& url, const std::optional<Form>& vars = {}, Method method = Method::Get);
    /// Opens a web address in the system's browser, which chooses the window.
    static void navigateURL(const QString& url);

    /// The reply to the last request that succeeded.
    const QString& data() const { return data_; }

signals:
    void onLoaded(const holdem::URLEvent& event);

private:
    QString data_;
};

} // namespace holdem
