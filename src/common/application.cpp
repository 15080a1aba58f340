#include "application.h"

#include <QByteArray>
#include <QFont>
#include <QStringList>
#include <QtGlobal>

namespace zolp {

void choosePlatform() {
    // The program centres its windows, and the frame out of use keeps the keyboard off itself by
    // telling the window manager so. A Wayland compositor places every window and gives the focus
    // by itself, so neither can hold there; X11 lets both. Qt takes Wayland in a Wayland session
    // (outside GNOME) where its Wayland plugin is installed, even when X11 is offered beside it.
    // Where the X server cannot be reached after all, Qt goes on to Wayland.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE").compare("wayland", Qt::CaseInsensitive) == 0;
    if (wayland) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void initApplication() {
    // The designs name Windows fonts. Liberation Sans is metric-compatible with Arial; without a
    // substitution MS Sans Serif would fall to DejaVu Sans, which is wider and breaks captions.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
}

}  // namespace zolp
