#include "number_check.h"

#include "platform/locale_services.h"

#include <cmath>
#include <limits>

std::optional<std::int32_t> IntegerInRange(const QString& text, std::int32_t minimum,
                                           std::int32_t maximum, const QLocale& locale) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(' ')))
        return std::nullopt;
    bool ok = false;
    const double value = LocaleServices::parseDecimal(text, &ok, locale);
    if (!ok)
        return std::nullopt;
    // Halves go to the even neighbour, as the conversion to a whole number always has.
    const double whole = std::nearbyint(value);
    if (whole < double(std::numeric_limits<std::int32_t>::min()) ||
        whole > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    const auto integer = std::int32_t(whole);
    if (integer < minimum || integer > maximum)
        return std::nullopt;
    return integer;
}

bool IsIntegerInRange(const QString& text, std::int32_t minimum, std::int32_t maximum,
                      const QLocale& locale) {
    return IntegerInRange(text, minimum, maximum, locale).has_value();
}
