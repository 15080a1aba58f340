#pragma once
// Dates and times as this program writes them: in Dutch, with the formats of a Dutch (Belgian)
// desktop, whatever the locale of the machine it runs on.
#include <QDate>
#include <QString>
#include <QTime>

namespace zolp::nl {

// "januari" .. "december"; month 1 to 12.
QString maand(int month);

// A date in a picture of the windows' own kind: "dd" and "d" the day with and without a leading
// zero, "mmmm" the month's full name, "mmm" its first three letters, "mm" and "m" its number,
// "yyyy" and "yy" the year; every other character stands for itself. "dd  mmmm  yyyy" gives
// "05  maart  2025".
QString datum(const QDate& date, const QString& picture);

QString korteDatum(const QDate& date);  // "5/03/2025"
QString tijd(const QTime& time);        // "9:07:05"
QString korteTijd(const QTime& time);   // "9:07"

}  // namespace zolp::nl
