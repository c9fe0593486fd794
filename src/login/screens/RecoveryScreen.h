#pragma once

#include "login/kit/FieldGroups.h"

namespace holdem::login {

class Registrar;

/// Gets a player who has forgotten the password back in: first the account's data, then its security question.
class RecoveryScreen : public FormScreen {
public:
    RecoveryScreen(Registrar& registrar, const QStringList& banks);

private:
    Refusal doSendLupapass(Registrar& registrar) const;
    void addSecondStep(const QRectF& box);

    TextInput* tiUName;
    TextInput* tiEmail;
    std::optional<BankFields> bank_;
    Text* guide_;
    Node* _step2 = nullptr;
    Text* txt_pertanyaan = nullptr;
    Text* txt_jawabx = nullptr;
    TextInput* txt_jawab = nullptr;
};

} // namespace holdem::login
