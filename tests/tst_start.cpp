// The program itself, started as a person starts it, on each platform it can meet here: an X server
// (Xvfb), a Wayland compositor (weston, headless) and the offscreen platform, and in Wayland
// sessions with and without X11 beside them. Each time it must draw the frame with the welcome
// window, keep running and print no warning: a fault at start-up on any one platform fails here.
//
// The program says nothing of itself; Qt's own log of the widgets' painting (switched on through the
// environment) tells when the welcome window has been drawn and handed to the platform, and every
// message comes with its kind, so a warning cannot pass for a log line.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString frameTitle = QStringLiteral(" Alle kinderen moeten alle kansen krijgen.");

// Outside processes answer in their own time: a generous limit, only so that a hang cannot stall
// the suite. A slow machine waits longer; it never fails a check.
constexpr int patience = 60000;

QString tool(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) qFatal("%s is not installed (scripts/setup.sh installs it)", qPrintable(name));
    return path;
}

// Waits until the condition holds; false after the limit.
template <class Condition>
bool waitFor(Condition condition) {
    QDeadlineTimer deadline(patience);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// A process that is ended when the test lets go of it, whichever way the test ends.
struct Process : QProcess {
    ~Process() override {
        kill();
        waitForFinished();
    }
};

// The program's messages, a line each: kind|category|text.
class Messages {
public:
    explicit Messages(QProcess& program) : program_(program) {}
    const QStringList& lines() {
        pending_ += program_.readAllStandardError();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
            lines_ << QString::fromLocal8Bit(pending_.left(end));
        return lines_;
    }
    // The welcome window was drawn into the frame's buffer, and the buffer went to the platform.
    bool welcomeDrawn() {
        bool drawn = false;
        for (const QString& m : lines()) {
            if (m.startsWith(QLatin1String("info|qt.widgets.painting|Drawing ")) &&
                m.contains(QLatin1String(" of frmmecenaat1(")))
                drawn = true;
            else if (drawn && m.startsWith(QLatin1String("info|qt.widgets.painting|Flushing ")) &&
                     m.contains(QLatin1String(" of MDIForm2(")))
                return true;
        }
        return false;
    }
    // For a failure: what the program said last, its painting log left out.
    QString said() {
        QStringList other;
        for (const QString& m : lines())
            if (!m.contains(QLatin1String("|qt.widgets.painting|"))) other << m;
        return other.join(QLatin1Char('\n'));
    }

private:
    QProcess& program_;
    QByteArray pending_;
    QStringList lines_;
};

}  // namespace

class tst_start : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;  // XDG_RUNTIME_DIR: the compositor's socket and log
    Process xvfb_, weston_;
    QString display_;                                       // the X display, ":n"
    const QString wayland_ = QStringLiteral("zolp-start");  // the compositor's socket

    // The environment of a person's session: nothing of the test run's, so no platform choice or
    // display leaks in.
    QProcessEnvironment session() const {
        QProcessEnvironment env;
        for (const char* keep : {"PATH", "HOME", "LANG", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(keep)) env.insert(QString::fromLatin1(keep), qEnvironmentVariable(keep));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}|%{category}|%{message}"));
        return env;
    }

    QString westonLog() const {
        QFile f(runtime_.filePath(QStringLiteral("weston.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    // The windows on the X display, with their names.
    QString xWindows() const {
        Process xwininfo;
        QProcessEnvironment env;
        env.insert(QStringLiteral("DISPLAY"), display_);
        xwininfo.setProcessEnvironment(env);
        xwininfo.start(tool(QStringLiteral("xwininfo")), {QStringLiteral("-root"), QStringLiteral("-tree")});
        if (!xwininfo.waitForFinished(patience)) return {};
        return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    }

private slots:
    void initTestCase() {
        QVERIFY(runtime_.isValid());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Xvfb names its display on its standard output once it accepts connections.
        xvfb_.setStandardErrorFile(QProcess::nullDevice());
        xvfb_.start(tool(QStringLiteral("Xvfb")),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        QVERIFY2(waitFor([&] {
                     number += xvfb_.readAllStandardOutput();
                     return number.endsWith('\n') || xvfb_.state() == QProcess::NotRunning;
                 }) &&
                     number.endsWith('\n'),
                 "Xvfb gave no display");
        display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

        // weston's headless backend, as a Wayland desktop without a screen; ready once its socket is.
        QProcessEnvironment env;
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        weston_.setProcessEnvironment(env);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        weston_.setStandardOutputFile(runtime_.filePath(QStringLiteral("weston.log")));
        weston_.start(
            tool(QStringLiteral("weston")),
            {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + wayland_,
             QStringLiteral("--width=1024"), QStringLiteral("--height=768"), QStringLiteral("--idle-time=0")});
        QVERIFY2(waitFor([&] {
                     return QFile::exists(runtime_.filePath(wayland_)) || weston_.state() == QProcess::NotRunning;
                 }) &&
                     weston_.state() == QProcess::Running,
                 qPrintable(QStringLiteral("weston did not start:\n") + westonLog()));
    }

    void startsDrawsAndKeepsRunning_data() {
        QTest::addColumn<QStringList>("settings");  // NAME=value, or a display by its name
        QTest::addColumn<bool>("onX");              // whether the frame must appear on the X display
        QTest::newRow("X11") << QStringList{QStringLiteral("DISPLAY")} << true;
        QTest::newRow("Wayland") << QStringList{QStringLiteral("WAYLAND_DISPLAY"),
                                                QStringLiteral("QT_QPA_PLATFORM=wayland")}
                                 << false;
        QTest::newRow("offscreen") << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << false;
        // A Wayland desktop other than GNOME, as KDE Plasma: Qt would take Wayland by itself.
        const QStringList plasma{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("XDG_SESSION_TYPE=wayland"),
                                 QStringLiteral("XDG_CURRENT_DESKTOP=KDE")};
        QTest::newRow("Wayland session with X11") << (plasma + QStringList{QStringLiteral("DISPLAY")}) << true;
        QTest::newRow("Wayland session without X11") << plasma << false;
    }

    void startsDrawsAndKeepsRunning() {
        QFETCH(QStringList, settings);
        QFETCH(bool, onX);
        QProcessEnvironment env = session();
        for (const QString& s : settings) {
            if (s == QLatin1String("DISPLAY")) env.insert(s, display_);
            else if (s == QLatin1String("WAYLAND_DISPLAY")) env.insert(s, wayland_);
            else env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        }
        Process program;
        program.setProcessEnvironment(env);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.start(QStringLiteral(ZOLP_PROGRAM), QStringList{});
        QVERIFY2(program.waitForStarted(patience), "the program did not start");
        Messages messages(program);

        QVERIFY2(waitFor([&] { return messages.welcomeDrawn() || program.state() == QProcess::NotRunning; }),
                 qPrintable(QStringLiteral("the welcome window was not drawn in time:\n") + messages.said()));
        QVERIFY2(
            messages.welcomeDrawn(),
            qPrintable(QStringLiteral("the program ended before it drew the welcome window:\n") + messages.said()));

        // A while on its own, as a child reading the welcome window: the worker paints the main
        // menu's pictures, the frame gets its icon.
        QTest::qWait(1500);
        QVERIFY2(program.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the program ended by itself:\n") + messages.said()));
        if (onX)
            QVERIFY2(xWindows().contains(QLatin1Char('"') + frameTitle + QLatin1Char('"')),
                     "no frame on the X display");
        program.kill();
        program.waitForFinished(patience);

        // Only Qt's painting log may have been printed. The offscreen platform, a platform for tests,
        // says that it cannot raise a window or pass on size limits; every real platform can.
        QStringList faults;
        for (const QString& m : messages.lines()) {
            if (m.startsWith(QLatin1String("info|qt.widgets.painting|")) ||
                m.startsWith(QLatin1String("debug|qt.widgets.painting|")))
                continue;
            if (env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen") &&
                m.startsWith(QLatin1String("warning|default|This plugin does not support ")))
                continue;
            faults << m;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(tst_start)
#include "tst_start.moc"
