#pragma once

#include "login/entry/Applications.h"
#include "login/site/Configuration.h"

#include <QObject>

namespace holdem::login {

inline const QString kQuestionNeeded =
    u"Anda perlu mengisi pertanyaan keamanan, silahkan login dari web untuk mengisi-nya."_s;

/// Sends registrations and password recoveries to the web back end, and reads its answers.
class Registrar : public QObject {
    Q_OBJECT

public:
    explicit Registrar(const Site& site) : site_(site) {}

    void koneksiDaftar(const RegistrationForm& form);
    void koneksiLupaPass(const RecoveryForm& form);

signals:
    /// Ends every registration; `accountCreated` follows when it succeeded.
    void registrationAnswered(const QString& message, bool created);
    void accountCreated(const QString& userName);

    /// Ends every recovery, after one of the next two if that applies.
    void recoveryAnswered(const QString& message);
    void questionAsked(const QString& question, const QString& hint);
    void questionMissing();

private:
    void onLupaPassLoadedx(const QString& reply);

    const Site& site_;
};

} // namespace holdem::login
