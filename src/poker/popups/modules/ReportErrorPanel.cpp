/*
 * Builds a one-line field, a text area and two buttons. Neither button checks, clears or hides
 * anything; the listener reads period() and message().
 */
#include "poker/popups/modules/ReportErrorPanel.h"

#include "platform/controls/TextArea.h"

namespace holdem {

ReportErrorPanel::ReportErrorPanel(const PopupStyleBox& styles)
    : FormPanel(styles, {u"title"_s, u"Report Error"_s}),
      rep_p_(addField({u"txtperiod"_s, u"Period (P) of the hand"_s}, u"rep_p"_s, 170, styles.input2))
{
    // The label takes its row before the text area does, which puts it directly above.
    addLabel({u"txtmessage"_s, u"What went wrong?"_s}, takeRow(20, 2));
    rep_ket_ = add<TextArea>(u"rep_ket"_s, takeRow(96, kMargin));

    const ButtonRow buttons =
        addButtonRow(Named{u"btnCancelReport"_s, u"Cancel"_s}, {u"btnSubmitReport"_s, u"Submit"_s});
    connect(buttons.left, &Node::clicked, this, &ReportErrorPanel::cancelReport);
    connect(buttons.right, &Node::clicked, this, &ReportErrorPanel::enterReport);
    fitFrame();
}

} // namespace holdem
