/*
 * Formats dates and times in Dutch with fixed patterns, whatever the machine's locale. A fixed
 * table gives the month names. datum reads its picture in runs of one repeated letter, ignoring
 * case, and turns each run into a day, month or year field. korteDatum is datum with a fixed
 * picture, and the time functions use fixed argument templates.
 */
#include "datumtijd.h"

#include <array>

namespace zolp::nl {

QString maand(int month) {
    static const std::array<const char*, 12> namen = {"januari",   "februari", "maart",    "april",
                                                      "mei",       "juni",     "juli",     "augustus",
                                                      "september", "oktober",  "november", "december"};
    // A month outside 1 to 12 gives an empty string, so datum then writes nothing for "mmm" or
    // "mmmm".
    if (month < 1 || month > 12) return QString();
    return QString::fromLatin1(namen[size_t(month - 1)]);
}

QString datum(const QDate& date, const QString& picture) {
    QString out;
    const auto twee = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < picture.size();) {
        const QChar c = picture.at(i).toLower();
        qsizetype n = 1;
        while (i + n < picture.size() && picture.at(i + n).toLower() == c) ++n;
        if (c == QLatin1Char('d')) {
            out += n >= 2 ? twee(date.day()) : QString::number(date.day());
        } else if (c == QLatin1Char('m')) {
            if (n >= 4) out += maand(date.month());
            else if (n == 3) out += maand(date.month()).left(3);
            else out += n == 2 ? twee(date.month()) : QString::number(date.month());
        } else if (c == QLatin1Char('y')) {
            // Any run shorter than four letters gives two digits of the year: 2025 becomes "25",
            // and 2005 becomes "05".
            out += n >= 4 ? QString::number(date.year()) : twee(date.year() % 100);
        } else {
            out += picture.mid(i, n);
        }
        i += n;
    }
    return out;
}

QString korteDatum(const QDate& date) { return datum(date, QStringLiteral("d/mm/yyyy")); }

QString tijd(const QTime& time) {
    // Only the hour goes without padding: 9:07:05 gives "9:07:05".
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

QString korteTijd(const QTime& time) {
    return QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QLatin1Char('0'));
}

}  // namespace zolp::nl
