#include "locale_services.h"

namespace LocaleServices {

QString longDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, QLocale::LongFormat);
}

QString longTime(const QTime& time, const QLocale& locale) {
    return locale.toString(time, QLocale::LongFormat);
}

QString groupedNumber(qint64 value, const QLocale& locale) {
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(value);
}

QChar decimalSeparator(const QLocale& locale) {
    return locale.decimalPoint().front();
}

QString formatDecimal(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

double parseDecimal(const QString& text, bool* ok, const QLocale& locale) {
    return locale.toDouble(text.trimmed(), ok);
}

} // namespace LocaleServices
