/*
 * Finds which XML entity, if any, opens a text.
 */
#include "platform/core/XmlEntities.h"

#include <algorithm>

namespace holdem {

const XmlEntity* xmlEntityAt(QStringView text)
{
    // No entity's text begins another's, so the table's order does not matter.
    const auto* entity =
        std::ranges::find_if(kXmlEntities, [text](const XmlEntity& each) { return text.startsWith(each.text); });
    return entity != std::end(kXmlEntities) ? entity : nullptr;
}

} // namespace holdem
