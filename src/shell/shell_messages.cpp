// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell_messages.h"

#include "core/message_box.h"

#include <array>

namespace ShellMessages {

namespace {

// These four strings are shared by the three exit rows, so an edit to one changes all three boxes
// in that language.
constexpr const char16_t* ExitTitle = u"Command '/EXIT'";
constexpr const char16_t* ExitTitleGreek = u"Εντολή «/EXIT» ή «/ΈΞΟΔΟΣ»";
constexpr const char16_t* ExitQuestion = u"Do you really want to shut down the application and "
                                         u"return to the Windows environment?";
constexpr const char16_t* ExitQuestionGreek = u"Θέλετε πράγματι να κλείσετε την εφαρμογή και να "
                                              u"επιστρέψετε στο περιβάλλον των Windows;";

// A report comes up from what a peer or a timer did as often as from what the person did, and
// then under their typing: a key already on its way must not shut the program down.
constexpr Box::Style FailureStyle{Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                  Prompt::Answer::No, Prompt::Guard::TypeAhead};

constexpr std::array<Box::Row<Id>, 5> table{{
    // %1 the error's number, %2 its description, %3 the program's title, %4 where it happened.
    {Id::Failure,
     FailureStyle,
     u"%3, %4.",
     u"%3, %4.",
     {u"Error condition %1 with the description '%2' has occured.",
      u"The application cannot perform the requested operation.",
      u"Do you want to shut down the application and return to the Windows environment?"},
     {u"Παρουσιάσθηκε το σφάλμα με αριθμό %1 και περιγραφή «%2».",
      u"Η εφαρμογή δεν μπορεί να εκτελέσει την εργασία που ζητήσατε.",
      u"Θέλετε να διακοπεί η λειτουργία της εφαρμογής και να επιστρέψετε στο περιβάλλον των "
      u"Windows;"}},
    {Id::ExitWhileWaiting,
     Box::AskNo,
     ExitTitle,
     ExitTitleGreek,
     {u"You are currently waiting for an incoming call on port %1.", ExitQuestion},
     {u"Βρίσκεσθε σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.", ExitQuestionGreek}},
    // %1 the remote host, %2 its port.
    {Id::ExitWhileCalling,
     Box::AskNo,
     ExitTitle,
     ExitTitleGreek,
     {u"You have placed a call to the remote computer %1, on port %2 and are currently waiting "
      u"for a response.",
      ExitQuestion},
     {u"Έχετε καλέσει τον απομακρυσμένο υπολογιστή %1, μέσω της θύρας %2 και αναμένετε απάντηση.",
      ExitQuestionGreek}},
    // %1 the remote IP address, %2 its port.
    {Id::ExitWhileConnected,
     Box::AskNo,
     ExitTitle,
     ExitTitleGreek,
     {u"You are curently connected to the remote computer at address %1, on port %2 and the "
      u"connection is still active.",
      ExitQuestion},
     {u"Έχετε συνδεθεί με τον απομακρυσμένο υπολογιστή στην διεύθυνση %1, μέσω της θύρας %2 και "
      u"η σύνδεση αυτή είναι ενεργός.",
      ExitQuestionGreek}},
    {Id::SystemInfoUnavailable,
     Box::Tell,
     u"System information",
     u"Πληροφορίες συστήματος",
     {u"System Information is unavailable at this time."},
     {u"Οι Πληροφορίες Συστήματος δεν είναι διαθέσιμες αυτή τη στιγμή."}},
}};
// Rows must follow the order of the enum; inserting an id without its row in the same place stops
// the build.
static_assert(Box::inIdOrder(table), "the table is looked up by id");
static_assert(Box::translated(table), "every box has its English and its Greek");

} // namespace

// Values are given by placeholder number, not by order of appearance: Failure's title uses %3 and
// %4, yet the number and description still come first in the list.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values) {
    return Box::show(p, Box::find(table, id), values);
}

} // namespace ShellMessages
