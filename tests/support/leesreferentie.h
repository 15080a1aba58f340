#pragma once
// A reference reading of a typed answer, written from the rule itself rather than from the number
// parser the program uses: blanks around the number, one sign, ASCII digits with a decimal comma,
// an exponent; nothing else. A value outside the range of a double, or a non-zero value that would
// round to 0, is no number.
#include <QString>
#include <charconv>
#include <optional>
#include <regex>
#include <string>

namespace zolp::test {

inline std::optional<double> referentie(const QString& text) {
    QString t = text.trimmed();
    t.replace(QChar(0x2212), QLatin1Char('-'));  // the typographic minus sign is a minus too
    static const std::regex getal(R"(^[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)?$)");
    const std::string s = t.toStdString();
    if (t.isEmpty() || t.size() != qsizetype(s.size()) || !std::regex_match(s, getal)) return std::nullopt;
    std::string c = s;
    for (char& ch : c)
        if (ch == ',') ch = '.';
    const char* begin = c.data() + (c[0] == '+' ? 1 : 0);
    double v = 0;
    const auto [end, ec] = std::from_chars(begin, c.data() + c.size(), v);
    if (ec != std::errc() || end != c.data() + c.size()) return std::nullopt;
    return v;
}

}  // namespace zolp::test
