// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box_texts.h"

#include <array>
#include <cstring>

namespace AboutBoxTexts {

namespace {

// Keeps the About box's wording, finds it by element name and writes the version as a dotted
// number. A lookup walks the rows in order and builds a new QString from the column of the
// language asked for. The "lblVersion" texts end in a space because the About box appends the
// result of versionNumber to them.
constexpr std::array table{
    Text{"frmAbout", u"About", u"Σχετικά"},
    Text{"lblTitle", u"Parlavox", u"Parlavox"},
    Text{"lblVersion", u"Version ", u"Έκδοση "},
    Text{"lblDescription",
         u"This application allows two remote computers to "
         u"connect to each other, something that enables the "
         u"owners of these computers to exchange typed "
         u"messages in real time. The connection is "
         u"established using IP addresses and is rather "
         u"secure since NO server is needed for the "
         u"establishment of the connection.",
         u"Η εφαρμογή αυτή επιτρέπει σε δύο "
         u"απομακρυσμένους υπολογιστές να συνδεθούν "
         u"μεταξύ τους, ώστε οι κάτοχοί τους "
         u"να μπορούν να ανταλλάσσουν γραπτά "
         u"μηνύματα, σε πραγματικό χρόνο. Η επικοινωνία "
         u"γίνεται με διευθύνσεις IP και "
         u"είναι ιδιαίτερα ασφαλής αφού ΔΕΝ απαιτείται "
         u"διακομιστής για την επικοινωνία."},
    Text{"lblDisclaimer",
         u"Free software (GNU General Public License, version 3 or later): you may share and "
         u"change it on its terms. No warranty, as far as the law allows.",
         u"Ελεύθερο λογισμικό (GNU GPL, έκδοση 3 ή νεότερη): μπορείτε να το διανέμετε και να το "
         u"αλλάζετε με τους όρους της. Καμία εγγύηση, όσο επιτρέπει ο νόμος."},
    Text{"cmdOK", u"OK", u"OK"},
    Text{"cmdSysInfo", u"System Info...", u"Πληροφορίες συστήματος..."},
};

// Pads with zeros on the left and never cuts: 3 becomes "0003", while 12345 keeps its five digits.
QString fourDigits(int number) {
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

} // namespace

QString text(const char* element, bool greek) {
    for (const Text& row : table) {
        // Compares characters, not pointers, since callers pass literals of their own; the match
        // is exact, upper and lower case included.
        if (std::strcmp(row.element, element) == 0)
            return QString::fromUtf16(greek ? row.greek : row.english);
    }
    // Reached for a name that has no row, such as "picIcon".
    return {};
}

QString versionNumber() {
    return fourDigits(PARLAVOX_VERSION_MAJOR) + QLatin1Char('.') +
           fourDigits(PARLAVOX_VERSION_MINOR) + QLatin1Char('.') +
           fourDigits(PARLAVOX_VERSION_PATCH);
}

} // namespace AboutBoxTexts
