// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_messages.h"

#include "core/message_box.h"

#include <array>

namespace ConnectionMessages {

namespace {

// Enter accepts the call, but not a key that was on its way when the call came.
constexpr Box::Style IncomingCallStyle{Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                       Prompt::Answer::Yes, Prompt::Guard::TypeAhead};
// Going on with a key that may be a man in the middle's takes more than Enter.
constexpr Box::Style WarningStyle{Prompt::Buttons::YesNo, Prompt::Icon::Exclamation,
                                  Prompt::Answer::No, Prompt::Guard::TypeAhead};

// Texts that more than one row uses are named once here, so the boxes of one operation keep the
// same wording. Each constant is a pointer to a UTF-16 literal, which lives as long as the
// program, so the constexpr table can hold it without owning or freeing anything. CallTitle heads
// the three rows for a call asked for while connected, waiting or already calling; the host and
// port boxes have longer titles.
constexpr const char16_t* CallTitle = u"Calling remote computer";
// The English and the Greek of a pair have the same type, so the type alone does not catch a swap;
// in the rows the English comes first.
constexpr const char16_t* CallTitleGreek = u"Κλήση απομακρυσμένου υπολογιστή";
// Shared by CallPort and CallWrongPort, so that the complaint about a port appears under the title
// of the box it was typed in.
constexpr const char16_t* CallPortTitle = u"Calling remote computer - Port";
constexpr const char16_t* CallPortTitleGreek = u"Κλήση απομακρυσμένου υπολογιστή - Θύρα";
// Used when waiting is asked for while connected or while calling. The row for a copy that already
// waits takes PortTitle instead, because its question is about changing the port.
constexpr const char16_t* WaitTitle = u"Waiting for an incoming call";
constexpr const char16_t* WaitTitleGreek = u"Αναμονή για εισερχόμενη κλήση";
// Heads the three rows about the listening port: the question whether to change it, the box that
// asks for it and the complaint about a wrong one.
constexpr const char16_t* PortTitle = u"Incoming call port";
constexpr const char16_t* PortTitleGreek = u"Θύρα εισερχομένης κλήσεως";
// Heads all four refresh rows: the one that says no refresh is needed and the three for a copy
// that is connected, calling or waiting.
constexpr const char16_t* RefreshTitle = u"Refresh IP address";
constexpr const char16_t* RefreshTitleGreek = u"Ανανέωση διευθύνσεως IP";
// The same sentence serves the port that is called and the port that is waited on; only the title
// tells them apart. It has no placeholder, so both rows can be shown without values.
constexpr const char16_t* WrongPort = u"The port number you typed, is wrong.";
// Adjacent literals are joined with nothing between them, so a piece that ends within a sentence
// must carry the space itself, as this one does after its last word. The split texts in the table
// follow the same rule.
constexpr const char16_t* WrongPortGreek = u"Ο αριθμός της θύρας που πληκτρολογήσατε, είναι "
                                           u"λανθασμένος.";

// A row holds the id, the style, the English and Greek titles, then the English and Greek
// paragraphs. The numbers in a text are a contract with the callers: in the rows for a connected
// copy %1 is the address and %2 the port, while in those for a waiting or calling copy %1 is the
// port. A connected copy gets Box::Refuse, as the person must close the chat first; a waiting or
// calling one gets Box::AskNo, as its text ends in a question. The size is written out, so a new
// row needs a new count, or it does not compile.
constexpr std::array<Box::Row<Id>, 20> table{{
    {Id::IncomingCall,
     IncomingCallStyle,
     u"Incoming call",
     u"Εισερχόμενη κλήση",
     {u"You have an incoming connection request from a remote computer, at address %1, on port %2.",
      u"Will you accept it?"},
     {u"Έχετε εισερχόμενη κλήση για σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω "
      u"της θύρας %2.",
      u"Θα την αποδεχθείτε;"}},
    {Id::CallWhileConnected,
     Box::Refuse,
     CallTitle,
     CallTitleGreek,
     {u"There is an already active connection to a remote computer, at address %1, on port %2.",
      u"You must first close this connection and then call another remote computer."},
     {u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της θύρας "
      u"%2.",
      u"Πρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να καλέσετε έναν άλλο απομακρυσμένο "
      u"υπολογιστή."}},
    {Id::CallWhileWaiting,
     Box::AskNo,
     CallTitle,
     CallTitleGreek,
     {u"You are already waiting for an incoming call on port %1.",
      u"Do you want to quit waiting and call a remote computer?"},
     {u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.",
      u"Θέλετε να διακόψετε την αναμονή και να καλέσετε έναν απομακρυσμένο υπολογιστή;"}},
    {Id::CallWhileCalling,
     Box::AskNo,
     CallTitle,
     CallTitleGreek,
     {u"You have already called a remote computer, on port %1.",
      u"Do you want to call another remote computer?"},
     {u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.",
      u"Θέλετε να καλέσετε έναν άλλο απομακρυσμένο υπολογιστή;"}},
    {Id::CallHost,
     Box::Input,
     u"Calling remote computer - Name or IP",
     u"Κλήση απομακρυσμένου υπολογιστή - Όνομα ή IP",
     {u"Type the name OR the IP address of the remote computer to which you want to get "
      u"connected."},
     {u"Πληκτρολογήστε το όνομα Ή την διεύθυνση IP του απομακρυσμένου υπολογιστή με τον οποίο "
      u"θέλετε να συνδεθείτε."}},
    {Id::CallPort,
     Box::Input,
     CallPortTitle,
     CallPortTitleGreek,
     {u"Type the port of the remote computer to which you want to get connected."},
     {u"Πληκτρολογήστε την θύρα του απομακρυσμένου υπολογιστή με τον οποίο θέλετε να συνδεθείτε."}},
    {Id::CallWrongPort,
     Box::Tell,
     CallPortTitle,
     CallPortTitleGreek,
     {WrongPort},
     {WrongPortGreek}},
    {Id::WaitWhileConnected,
     Box::Refuse,
     WaitTitle,
     WaitTitleGreek,
     {u"There is an already active connection to a remote computer, at address %1, on port %2.",
      u"You must first close this connection and then enter a wait state for an incoming call."},
     {u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της θύρας "
      u"%2.",
      u"Πρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να έλθετε σε κατάσταση αναμονής για "
      u"εισερχόμενη κλήση."}},
    {Id::WaitWhileCalling,
     Box::AskNo,
     WaitTitle,
     WaitTitleGreek,
     {u"You have already called a remote computer, on port %1.",
      u"Do you want to cancel this call and enter a wait state for an incoming call?"},
     {u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.",
      u"Θέλετε να διακόψετε την κλήση και να έλθετε σε κατάσταση αναμονής για εισερχόμενη κλήση;"}},
    {Id::WaitWhileWaiting,
     Box::AskNo,
     PortTitle,
     PortTitleGreek,
     {u"You are already waiting for an incoming call on port %1.",
      u"Do you want to set another port?"},
     {u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.",
      u"Θέλετε να ορίσετε νέα θύρα;"}},
    {Id::WaitWrongPort, Box::Tell, PortTitle, PortTitleGreek, {WrongPort}, {WrongPortGreek}},
    {Id::WaitPort,
     Box::Input,
     PortTitle,
     PortTitleGreek,
     {u"Type the port on which you want to receive the incoming call."},
     {u"Πληκτρολογήστε την θύρα μέσω της οποίας θέλετε να λάβετε την εισερχόμενη κλήση."}},
    {Id::CancelNothing,
     Box::Tell,
     u"Command '/CANCEL'",
     u"Εντολή «/CANCEL» ή «/ΑΚΎΡΩΣΗ»",
     {u"The '/CANCEL' command is useful only if you want to stop waiting for an incoming call or "
      u"if you cant to cancel a call to a remote computer.",
      u"For the time being you are neither waiting for an incoming call nor have you called a "
      u"remote computer."},
     {u"Η εντολή «/CANCEL» ή «/ΑΚΎΡΩΣΗ», έχει αποτέλεσμα μόνο αν θέλετε να ακυρώσετε την αναμονή "
      u"για εισερχόμενη κλήση ή την κλήση απομακρυσμένου υπολογιστή.",
      u"Αυτήν την στιγμή, ούτε αναμένετε εισερχόμενη κλήση, ούτε έχετε καλέσει κάποιον "
      u"απομακρυσμένο υπολογιστή."}},
    {Id::CloseNothing,
     Box::Tell,
     u"Command '/CLOSE'",
     u"Εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ»",
     {u"The '/CLOSE' command is useful only if there is an active connection to a remote computer.",
      u"For the time being there is no active connection to a remote computer."},
     {u"Η εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ», έχει αποτέλεσμα μόνο αν υπάρχει ενεργός σύνδεση με "
      u"κάποιον απομακρυσμένο υπολογιστή.",
      u"Αυτήν την στιγμή, δεν υπάρχει ενεργός σύνδεση με κάποιον απομακρυσμένο υπολογιστή."}},
    {Id::RefreshNotNeeded,
     Box::Tell,
     RefreshTitle,
     RefreshTitleGreek,
     {u"There is no need to refresh the IP address of your computer."},
     {u"Η διεύθυνση IP του υπολογιστή σας δεν χρειάζεται ανανέωση."}},
    {Id::RefreshWhileConnected,
     Box::Refuse,
     RefreshTitle,
     RefreshTitleGreek,
     {u"There is an already active connection to a remote computer, at address %1, on port %2.",
      u"You must first close this connection and then refresh the IP address of your computer."},
     {u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της θύρας "
      u"%2.",
      u"Πρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να ανανεώσετε την διεύθυνση IP του "
      u"υπολογιστή σας."}},
    {Id::RefreshWhileCalling,
     Box::AskNo,
     RefreshTitle,
     RefreshTitleGreek,
     {u"You have already called a remote computer, on port %1.",
      u"Do you want to cancel this call in order to refresh the IP address of your computer?"},
     {u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.",
      u"Θέλετε να διακόψετε την κλήση για να ανανεωθεί η διεύθυνση IP του υπολογιστή σας;"}},
    {Id::RefreshWhileWaiting,
     Box::AskNo,
     RefreshTitle,
     RefreshTitleGreek,
     {u"You are already waiting for an incoming call on port %1.",
      u"Do you want to quit waiting in order to refresh the IP address of your computer?"},
     {u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.",
      u"Θέλετε να διακόψετε την αναμονή για να ανανεωθεί η διεύθυνση IP του υπολογιστή σας;"}},
    {Id::IncomingEncryptedCall,
     IncomingCallStyle,
     u"Incoming call",
     u"Εισερχόμενη κλήση",
     {u"You have an incoming connection request from a remote computer, at address %1, on port %2.",
      u"%3", u"Will you accept it?"},
     {u"Έχετε εισερχόμενη κλήση για σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω "
      u"της θύρας %2.",
      u"%3", u"Θα την αποδεχθείτε;"}},
    {Id::PeerKeyChanged,
     WarningStyle,
     u"Encrypted chat - Unknown key",
     u"Κρυπτογραφημένη συνομιλία - Άγνωστο κλειδί",
     {u"WARNING: the remote computer goes by the nickname %1, but its key is not the one of your "
      u"earlier chats with %1.",
      u"Someone may sit between the two computers and read everything, or %1 may have a new "
      u"computer or a new key. Read the safety number to each other by voice before you trust it:",
      u"%2", u"Do you want to go on with this chat and keep the new key for %1?"},
     {u"ΠΡΟΣΟΧΗ: ο απομακρυσμένος υπολογιστής χρησιμοποιεί το ψευδώνυμο %1, αλλά το κλειδί του δεν "
      u"είναι αυτό των προηγούμενων συνομιλιών σας με το %1.",
      u"Ίσως κάποιος παρεμβάλλεται ανάμεσα στους δύο υπολογιστές και διαβάζει τα πάντα, ή ο "
      u"συνομιλητής %1 έχει νέο υπολογιστή ή νέο κλειδί. Διαβάστε προφορικά ο ένας στον άλλον τον "
      u"αριθμό ασφαλείας πριν τον εμπιστευθείτε:",
      u"%2",
      u"Θέλετε να συνεχίσετε αυτήν την συνομιλία και να κρατήσετε το νέο κλειδί για το %1;"}},
}};
// Rows must stand in the order of the enumerators, counted from zero: IncomingCall is 0 and comes
// first, PeerKeyChanged is 19 and comes last of the 20. An id added in the middle of the enum
// needs its row at the same place here; a mismatch stops the build instead of showing the wrong
// box.
static_assert(Box::inIdOrder(table), "the table is looked up by id");
// Also checked while compiling, so a text missing in one language does not wait for someone to
// open that box. Callers pass one list of values whatever the language, so %1, %2 and %3 must mean
// the same thing in both texts of a row.
static_assert(Box::translated(table), "every box has its English and its Greek");

} // namespace

// The values are matched to the placeholders by position, so their order is the caller's duty. For
// PeerKeyChanged the first is the nickname, which its text repeats several times, and the second
// the safety number; for IncomingEncryptedCall the third is a whole paragraph that is already in
// the interface language.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values) {
    // The row brings its own buttons, icon and default answer, so a caller chooses the id and
    // reads the answer, and a change of style is made in the table alone.
    return Box::show(p, Box::find(table, id), values);
}

// Meant for the rows with Box::Input: CallHost, CallPort and WaitPort. Their texts have no
// placeholders, which is why no values are taken here. The caller has to treat an empty answer as
// a cancelled box and check the rest itself, since the text comes back as it was typed.
QString ask(Parlavox& p, Id id) {
    return Box::ask(p, Box::find(table, id), QString());
}

} // namespace ConnectionMessages
