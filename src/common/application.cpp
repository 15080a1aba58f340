#include "application.h"

#include <QFont>
#include <QStringList>

namespace zolp {

void initApplication() {
    // The designs name Windows fonts. Liberation Sans is metric-compatible with Arial; without a
    // substitution MS Sans Serif would fall to DejaVu Sans, which is wider and breaks captions.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
}

}  // namespace zolp
