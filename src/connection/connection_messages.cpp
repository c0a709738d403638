#include "connection_messages.h"

#include "core/parlavox.h"

#include <array>

namespace ConnectionMessages {

namespace {

enum class Box { Input, Critical, Information, Confirm, Question };

struct Message {
    Id id;
    Box box;
    const char16_t* englishTitle;
    const char16_t* greekTitle;
    const char16_t* english;
    const char16_t* greek;
};

constexpr const char16_t* CallTitle = u"Calling remote computer";
constexpr const char16_t* CallTitleGreek = u"Κλήση απομακρυσμένου υπολογιστή";
constexpr const char16_t* CallPortTitle = u"Calling remote computer - Port";
constexpr const char16_t* CallPortTitleGreek = u"Κλήση απομακρυσμένου υπολογιστή - Θύρα";
constexpr const char16_t* WaitTitle = u"Waiting for an incoming call";
constexpr const char16_t* WaitTitleGreek = u"Αναμονή για εισερχόμενη κλήση";
constexpr const char16_t* PortTitle = u"Incoming call port";
constexpr const char16_t* PortTitleGreek = u"Θύρα εισερχομένης κλήσεως";
constexpr const char16_t* RefreshTitle = u"Refresh IP address";
constexpr const char16_t* RefreshTitleGreek = u"Ανανέωση διευθύνσεως IP";
constexpr const char16_t* WrongPort = u"The port number you typed, is wrong.";
constexpr const char16_t* WrongPortGreek = u"Ο αριθμός της θύρας που πληκτρολογήσατε, είναι "
                                           u"λανθασμένος.";

constexpr std::array<Message, 18> table{{
    {Id::IncomingCall, Box::Question, u"Incoming call", u"Εισερχόμενη κλήση",
     u"You have an incoming connection request from a remote computer, at address %1, on "
     u"port %2.\r\n\r\nWill you accept it?",
     u"Έχετε εισερχόμενη κλήση για σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, "
     u"μέσω της θύρας %2.\r\n\r\nΘα την αποδεχθείτε;"},
    {Id::CallWhileConnected, Box::Critical, CallTitle, CallTitleGreek,
     u"There is an already active connection to a remote computer, at address %1, on port "
     u"%2.\r\n\r\nYou must first close this connection and then call another remote computer.",
     u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της "
     u"θύρας %2.\r\n\r\nΠρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να καλέσετε "
     u"έναν άλλο απομακρυσμένο υπολογιστή."},
    {Id::CallWhileWaiting, Box::Confirm, CallTitle, CallTitleGreek,
     u"You are already waiting for an incoming call on port %1.\r\n\r\nDo you want to quit "
     u"waiting and call a remote computer?",
     u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"διακόψετε την αναμονή και να καλέσετε έναν απομακρυσμένο υπολογιστή;"},
    {Id::CallWhileCalling, Box::Confirm, CallTitle, CallTitleGreek,
     u"You have already called a remote computer, on port %1.\r\n\r\nDo you want to call "
     u"another remote computer?",
     u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"καλέσετε έναν άλλο απομακρυσμένο υπολογιστή;"},
    {Id::CallHost, Box::Input, u"Calling remote computer - Name or IP",
     u"Κλήση απομακρυσμένου υπολογιστή - Όνομα ή IP",
     u"Type the name OR the IP address of the remote computer to which you want to get "
     u"connected.",
     u"Πληκτρολογήστε το όνομα Ή την διεύθυνση IP του απομακρυσμένου υπολογιστή με τον οποίο "
     u"θέλετε να συνδεθείτε."},
    {Id::CallPort, Box::Input, CallPortTitle, CallPortTitleGreek,
     u"Type the port of the remote computer to which you want to get connected.",
     u"Πληκτρολογήστε την θύρα του απομακρυσμένου υπολογιστή με τον οποίο θέλετε να "
     u"συνδεθείτε."},
    {Id::CallWrongPort, Box::Information, CallPortTitle, CallPortTitleGreek, WrongPort,
     WrongPortGreek},
    {Id::WaitWhileConnected, Box::Critical, WaitTitle, WaitTitleGreek,
     u"There is an already active connection to a remote computer, at address %1, on port "
     u"%2.\r\n\r\nYou must first close this connection and then enter a wait state for an "
     u"incoming call.",
     u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της "
     u"θύρας %2.\r\n\r\nΠρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να έλθετε σε "
     u"κατάσταση αναμονής για εισερχόμενη κλήση."},
    {Id::WaitWhileCalling, Box::Confirm, WaitTitle, WaitTitleGreek,
     u"You have already called a remote computer, on port %1.\r\n\r\nDo you want to cancel "
     u"this call and enter a wait state for an incoming call?",
     u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"διακόψετε την κλήση και να έλθετε σε κατάσταση αναμονής για εισερχόμενη κλήση;"},
    {Id::WaitWhileWaiting, Box::Confirm, PortTitle, PortTitleGreek,
     u"You are already waiting for an incoming call on port %1.\r\n\r\nDo you want to set "
     u"another port?",
     u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"ορίσετε νέα θύρα;"},
    {Id::WaitWrongPort, Box::Information, PortTitle, PortTitleGreek, WrongPort, WrongPortGreek},
    {Id::WaitPort, Box::Input, PortTitle, PortTitleGreek,
     u"Type the port on which you want to receive the incoming call.",
     u"Πληκτρολογήστε την θύρα μέσω της οποίας θέλετε να λάβετε την εισερχόμενη κλήση."},
    {Id::CancelNothing, Box::Information, u"Command '/CANCEL'", u"Εντολή «/CANCEL» ή «/ΑΚΎΡΩΣΗ»",
     u"The '/CANCEL' command is useful only if you want to stop waiting for an incoming call "
     u"or if you cant to cancel a call to a remote computer.\r\n\r\nFor the time being you are "
     u"neither waiting for an incoming call nor have you called a remote computer.",
     u"Η εντολή «/CANCEL» ή «/ΑΚΎΡΩΣΗ», έχει αποτέλεσμα μόνο αν θέλετε να ακυρώσετε την "
     u"αναμονή για εισερχόμενη κλήση ή την κλήση απομακρυσμένου υπολογιστή.\r\n\r\nΑυτήν την "
     u"στιγμή, ούτε αναμένετε εισερχόμενη κλήση, ούτε έχετε καλέσει κάποιον απομακρυσμένο "
     u"υπολογιστή."},
    {Id::CloseNothing, Box::Information, u"Command '/CLOSE'", u"Εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ»",
     u"The '/CLOSE' command is useful only if there is an active connection to a remote "
     u"computer.\r\n\r\nFor the time being there is no active connection to a remote computer.",
     u"Η εντολή «/CLOSE» ή «/ΚΛΕΊΣΙΜΟ», έχει αποτέλεσμα μόνο αν υπάρχει ενεργός σύνδεση με "
     u"κάποιον απομακρυσμένο υπολογιστή.\r\n\r\nΑυτήν την στιγμή, δεν υπάρχει ενεργός σύνδεση "
     u"με κάποιον απομακρυσμένο υπολογιστή."},
    {Id::RefreshNotNeeded, Box::Information, RefreshTitle, RefreshTitleGreek,
     u"There is no need to refresh the IP address of your computer.",
     u"Η διεύθυνση IP του υπολογιστή σας δεν χρειάζεται ανανέωση."},
    {Id::RefreshWhileConnected, Box::Critical, RefreshTitle, RefreshTitleGreek,
     u"There is an already active connection to a remote computer, at address %1, on port "
     u"%2.\r\n\r\nYou must first close this connection and then refresh the IP address of your "
     u"computer.",
     u"Υπάρχει ήδη ενεργός σύνδεση με απομακρυσμένο υπολογιστή, στην διεύθυνση %1, μέσω της "
     u"θύρας %2.\r\n\r\nΠρέπει πρώτα να κλείσετε αυτήν την σύνδεση και ύστερα να ανανεώσετε "
     u"την διεύθυνση IP του υπολογιστή σας."},
    {Id::RefreshWhileCalling, Box::Confirm, RefreshTitle, RefreshTitleGreek,
     u"You have already called a remote computer, on port %1.\r\n\r\nDo you want to cancel "
     u"this call in order to refresh the IP address of your computer?",
     u"Έχετε ήδη καλέσει έναν απομακρυσμένο υπολογιστή, μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"διακόψετε την κλήση για να ανανεωθεί η διεύθυνση IP του υπολογιστή σας;"},
    {Id::RefreshWhileWaiting, Box::Confirm, RefreshTitle, RefreshTitleGreek,
     u"You are already waiting for an incoming call on port %1.\r\n\r\nDo you want to quit "
     u"waiting in order to refresh the IP address of your computer?",
     u"Βρίσκεστε ήδη σε αναμονή για εισερχόμενη κλήση μέσω της θύρας %1.\r\n\r\nΘέλετε να "
     u"διακόψετε την αναμονή για να ανανεωθεί η διεύθυνση IP του υπολογιστή σας;"},
}};

constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<Id>(i))
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the table is looked up by id");

const Message& messageOf(Id id) {
    return table[static_cast<std::size_t>(id)];
}

QString filled(const char16_t* text, const QStringList& values) {
    QString result = QString::fromUtf16(text);
    switch (values.size()) {
    case 0:
        return result;
    case 1:
        return result.arg(values.at(0));
    default:
        return result.arg(values.at(0), values.at(1));
    }
}

} // namespace

Prompt::Answer show(Parlavox& p, Id id, const QStringList& values) {
    const Message& message = messageOf(id);
    const QString title = QString::fromUtf16(p.IsGreek ? message.greekTitle : message.englishTitle);
    const QString text = filled(p.IsGreek ? message.greek : message.english, values);
    switch (message.box) {
    case Box::Critical:
        return p.prompter().messageBox(text, title, Prompt::Buttons::Ok, Prompt::Icon::Critical,
                                       Prompt::Answer::Ok);
    case Box::Confirm:
        return p.prompter().messageBox(text, title, Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                       Prompt::Answer::No);
    case Box::Question:
        return p.prompter().messageBox(text, title, Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                       Prompt::Answer::Yes, Prompt::Guard::TypeAhead);
    case Box::Information:
    case Box::Input:
        break;
    }
    return p.prompter().messageBox(text, title, Prompt::Buttons::Ok, Prompt::Icon::Information,
                                   Prompt::Answer::Ok);
}

QString ask(Parlavox& p, Id id) {
    const Message& message = messageOf(id);
    return p.prompter().inputBox(
        QString::fromUtf16(p.IsGreek ? message.greek : message.english),
        QString::fromUtf16(p.IsGreek ? message.greekTitle : message.englishTitle), QString());
}

} // namespace ConnectionMessages
