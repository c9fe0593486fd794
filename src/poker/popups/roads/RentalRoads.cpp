/*
 * Fills three forms about private tables, checks what the player enters and passes it on to the
 * poker control. A request shows its form, and the form's signals lead back here. A submission
 * with a fault leaves the form open with a message, while one that passes closes the form.
 * Changing the password is one path shared by the form made for it and by the form that extends a
 * rental.
 */
#include "poker/popups/roads/RentalRoads.h"

#include "poker/popups/modules/ChangePass.h"
#include "poker/popups/modules/CreateTable.h"
#include "poker/popups/modules/UpdateTable.h"

#include <QLocale>

namespace holdem {
namespace {

constexpr double kLeastPlayers = 2;
constexpr double kMostPlayers = 9;
// Tested against the large blind alone; the small one is kept at or below the large by a check of
// its own.
constexpr Amount kHighestBlind = 999'999'999;

// The seat count to rent with. A room with 5 gives 5; a missing room, or one with 1 or 10, gives
// 9.
double seatsOf(const RoomItemPtr& room)
{
    const bool known = room && room->maxPlayers >= kLeastPlayers && room->maxPlayers <= kMostPlayers;
    return known ? room->maxPlayers : kMostPlayers;
}

/// The name goes back to every player inside the room text, whose values are separated by ",".
bool breaksRoomText(const QString& name)
{
    return name.contains(u',');
}

void close(auto& form)
{
    form.reset();
    form.hide();
}

} // namespace

RentalRoads::RentalRoads(const PopupContext& context)
    : Roads(context), ppctView_(context.stack.place<CreateTable>(PopupLevel::CreateTable, pgData.langs)),
      ppcpView_(context.stack.place<ChangePass>(PopupLevel::ChangePass, pgData.langs)),
      pputView_(context.stack.place<UpdateTable>(PopupLevel::UpdateTable, pgData.langs))
{
    connect(&ppctView_, &RentalForm::accepted, this, &RentalRoads::onPrivateTableSubmit);
    connect(&ppctView_, &RentalForm::cancelled, this, [this] { close(ppctView_); });
    connect(&pputView_, &RentalForm::accepted, this, &RentalRoads::onPrivateUpTableSubmit);
    connect(&pputView_, &RentalForm::cancelled, this, [this] { close(pputView_); });

    // Wires either form that has a password section. The form closes only when the change was
    // sent, so after a refusal the entries stay on screen beside the caption.
    const auto hearPasswordChange = [this](auto& form) {
        connect(&form.passwords(), &PasswordSection::enterChangePass, this, [this, &form] {
            if (changePassword(form.passwords()))
                close(form);
        });
    };
    hearPasswordChange(ppcpView_);
    hearPasswordChange(pputView_);
}

void RentalRoads::show(const CreateTableRequest& request)
{
    // Kept in a member because the submission comes later, through a signal without arguments. A
    // request without a table id gets the fallback of 9 seats.
    maxPlayers_ = seatsOf(request.tid ? pgData.getRoomById(toWhole(*request.tid)) : nullptr);
    ppctView_.setTablename(request.tname);
    ppctView_.setBlinds(request.tsmall, request.tbig);
    ppctView_.setCostMsg(pgData.tableCost);
    ppctView_.tbid = request.tid;
    ppctView_.show();
    ppctView_.setPassFocus();
}

void RentalRoads::onPrivateTableSubmit()
{
    CreateTable& form = ppctView_;
    const std::optional<RentalPackage> package = form.chosenPackage();
    // Without a chosen package there is no price to check, so nothing happens and the form stays
    // open.
    if (!package || !checkRental(*package))
        return;
    const QString name = form.tablename();
    const QString password = form.tablepassword();
    close(form);
    pControl.createPrivateRoom(name, password, form.small(), form.large(), maxPlayers_, package->hari, form.tbid);
}

bool RentalRoads::checkRental(const RentalPackage& package)
{
    CreateTable& form = ppctView_;
    struct Check {
        bool failed;
        const char* message;
        void (CreateTable::*focus)();
    };
    // The order sets the priority: a later fault overwrites the message of an earlier one. With an
    // empty name and an empty password, the player reads the password message and the focus ends
    // in the password field. A package that costs exactly the viewer's points passes.
    const Check checks[] = {
        {form.tablename().isEmpty() || breaksRoomText(form.tablename()), "l_errroomname", &CreateTable::setNameFocus},
        {package.cost > pgData.points, "l_nochip", nullptr},
        {form.tablepassword().isEmpty(), "l_wrongpassword", &CreateTable::setPassFocus},
        {!(form.small() > 0 && form.large() >= form.small()), "l_errblind", &CreateTable::setSmallFocus},
        {form.large() > kHighestBlind, "l_errmaxblind", &CreateTable::setSmallFocus},
    };
    for (const Check& check : checks) {
        if (!check.failed)
            continue;
        form.setErrMsg(pgData.langs[check.message]);
        // Too few points is no fault of an entry, so that check has no field to move to.
        if (check.focus)
            (form.*check.focus)();
    }
    return std::ranges::none_of(checks, &Check::failed);
}

void RentalRoads::show(const UpdateTableRequest& request)
{
    const std::optional<TableFacts> table = tControl.currentTable();
    // The expiry date below comes from the current table's room, so without a table the form does
    // not open.
    if (!table)
        return;
    // The C locale keeps the month names English, like the fixed text before them, whatever the
    // system's language.
    pputView_.setDateout(u"Table Exp : "_s + QLocale::c().toString(table->room->expiryDate(), u"d MMM yyyy"));
    pputView_.setTablename(request.tname);
    pputView_.setCostMsg(pgData.tableCost);
    pputView_.tbid = request.tid;
    pputView_.checkOwner(table->nOwner == pgData.viewer.qid);
    pputView_.show();
}

void RentalRoads::onPrivateUpTableSubmit()
{
    const QString name = pputView_.tablename();
    if (breaksRoomText(name)) {
        pputView_.setErrMsg(pgData.langs["l_errroomname"]);
        return pputView_.setNameFocus();
    }
    // With no package chosen nothing is sent and the form stays open.
    if (const std::optional<RentalPackage> package = pputView_.chosenPackage()) {
        close(pputView_);
        pControl.updatePrivateRoom(name, package->hari, pputView_.tbid);
    }
}

void RentalRoads::show(const EditTableRequest&)
{
    ppcpView_.reset();
    ppcpView_.setBody(pgData.langs["l_edittablepass"]);
    ppcpView_.show();
    ppcpView_.passwords().setFieldFocus();
}

bool RentalRoads::changePassword(PasswordSection& section)
{
    const auto [old, news, news2] = section.value();
    // The repeated password is not part of this test: when only that one is empty, the player
    // reads that the two do not match. An empty old or new password takes precedence over a
    // mismatch.
    const bool incomplete = old.isEmpty() || news.isEmpty();
    if (incomplete || news != news2) {
        section.setCaption(pgData.langs[incomplete ? "l_wrongpassword" : "l_passnotmatch"]);
        return false;
    }
    pControl.submitChangePassword(old, news, news2);
    return true;
}

void RentalRoads::seatLeft()
{
    // Of the three forms, only the one for a new rental closes with the seat.
    close(ppctView_);
}

} // namespace holdem
