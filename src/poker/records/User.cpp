/*
 * Splits an identifier at its colons: "1:12345" gives network 1, user 12345.
 */
#include "poker/records/User.h"

#include "platform/core/Convert.h"

namespace holdem {

User::User(const QString& identifier)
    : qid(identifier), sn_id(toWhole(identifier.section(u':', 0, 0))), uid(toWhole(identifier.section(u':', 1, 1)))
{
}

} // namespace holdem
