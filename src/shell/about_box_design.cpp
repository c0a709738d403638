// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_box_design.h"

namespace AboutBoxDesign {

const std::vector<Element>& elements() {
    static const std::vector<Element> table{
        {"picIcon", 240, 240, 432, 432, 2, 99010},
        {"lblTitle", 960, 120, 4572, 240, 3, 99020},
        {"lblVersion", 960, 480, 4572, 228, 4, 99030},
        {"lblDescription", 960, 840, 4572, 1092, 5, 99040},
        {"lblDisclaimer", 360, 2400, 3000, 828, 6, 99050},
        {"cmdOK", 3480, 2400, 2172, 345, 0, 99060},
        {"cmdSysInfo", 3480, 2880, 2172, 345, 1, 99070},
    };
    return table;
}

const std::vector<Rule>& rules() {
    // A line one pixel thick is 15 twips at the design resolution; the white one is two.
    static const std::vector<Rule> table{
        {"linEtchedDark", 96, 2208, 5570, 15, 0x00808080},
        {"linEtchedLight", 108, 2232, 5555, 30, 0x00FFFFFF},
    };
    return table;
}

} // namespace AboutBoxDesign
