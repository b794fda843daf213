// The built program started as a user starts it, with arguments, in a fresh home, and read
// back from the X server: the windows it shows, what it prints and where it keeps its
// settings once its window is closed as the window manager closes it. Runs under Xvfb.
#include "support/image_format_plugins.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

const QString kProgram = QStringLiteral(DENTELO_PROGRAM);
const QString kExample = QStringLiteral(DENTELO_EXAMPLES_DIR "/worked-example.dgn");
const QString kTornFile = QStringLiteral(DENTELO_TEST_DATA_DIR "/size-60.dgn");
const QByteArray kUsage = "usage: dentelo [--desktop] [FILE.dgn]\n";

// What the X server knows of one top-level window.
struct ShownWindow {
    xcb_window_t id = 0;
    QString title;
    xcb_window_t transientFor = 0;
};

class XDisplay {
public:
    XDisplay() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XDisplay() { xcb_disconnect(m_connection); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Connected() const { return xcb_connection_has_error(m_connection) == 0; }

    // The mapped top-level windows of the process, in stacking order from the bottom.
    std::vector<ShownWindow> WindowsOf(qint64 pid) {
        std::vector<ShownWindow> windows;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root), nullptr),
            &std::free);
        if (tree == nullptr) {
            return windows;
        }
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, window), nullptr),
                &std::free);
            if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
                continue;
            }
            const QByteArray owner = Property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            if (owner.size() != 4 ||
                *reinterpret_cast<const std::uint32_t*>(owner.constData()) != pid) {
                continue;
            }
            ShownWindow shown;
            shown.id = window;
            shown.title = QString::fromUtf8(Property(window, "_NET_WM_NAME", Atom("UTF8_STRING")));
            const QByteArray transient = Property(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
            if (transient.size() == 4) {
                shown.transientFor = *reinterpret_cast<const xcb_window_t*>(transient.constData());
            }
            windows.push_back(shown);
        }
        return windows;
    }

    // What the window manager sends when the user clicks a window's close box.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

    // The window's icon as the window manager reads it, all its pictures.
    QByteArray Icon(xcb_window_t window) {
        return Property(window, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 1U << 20);
    }

private:
    xcb_atom_t Atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection,
                                  xcb_intern_atom(m_connection, 0,
                                                  static_cast<std::uint16_t>(std::strlen(name)),
                                                  name),
                                  nullptr),
            &std::free);
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The property's value, up to `longs` 32-bit units of it.
    QByteArray Property(xcb_window_t window, const char* name, xcb_atom_t type,
                        std::uint32_t longs = 1024) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, Atom(name), type, 0, longs),
                nullptr),
            &std::free);
        if (reply == nullptr) {
            return {};
        }
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    xcb_connection_t* m_connection;
};

// A fresh user: a home with a documents folder, a configuration folder that does not exist
// yet, and a start directory the program runs in.
struct FreshUser {
    QTemporaryDir dir;
    QString Home() const { return dir.filePath(QStringLiteral("home")); }
    QString ConfigHome() const { return dir.filePath(QStringLiteral("config")); }
    QString StartDirectory() const { return dir.filePath(QStringLiteral("start")); }
    QString DesktopSettings() const {
        return ConfigHome() + QStringLiteral("/dentelo/DENTELO.INI");
    }
    QString TerminalSettings() const { return StartDirectory() + QStringLiteral("/DENTELO.INI"); }

    FreshUser() {
        QDir().mkpath(Home() + QStringLiteral("/Documents"));
        QDir().mkpath(StartDirectory());
    }

    void Start(QProcess& program, const QStringList& arguments, bool withDisplay = true,
               const QString& quitAfterFirstPaint = QString()) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DENTELO_QUIT_AFTER_FIRST_PAINT"));
        if (!quitAfterFirstPaint.isNull()) {
            environment.insert(QStringLiteral("DENTELO_QUIT_AFTER_FIRST_PAINT"),
                               quitAfterFirstPaint);
        }
        environment.insert(QStringLiteral("HOME"), Home());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome());
        // Without a display the X platform cannot start: a program that tried would fail.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        if (!withDisplay) {
            environment.remove(QStringLiteral("DISPLAY"));
        }
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(StartDirectory());
        program.start(kProgram, arguments);
    }
};

// The sizes of the pictures in a window's icon, as the window manager reads them: each picture
// is its width and height followed by its pixels, all as 32-bit numbers.
QList<QSize> IconSizes(const QByteArray& icon) {
    QList<QSize> sizes;
    const auto* values = reinterpret_cast<const std::uint32_t*>(icon.constData());
    const std::size_t count = static_cast<std::size_t>(icon.size()) / sizeof(std::uint32_t);
    for (std::size_t at = 0; at + 2 <= count;) {
        const std::uint32_t width = values[at];
        const std::uint32_t height = values[at + 1];
        sizes.append(QSize(static_cast<int>(width), static_cast<int>(height)));
        at += 2 + std::size_t{width} * height;
    }
    return sizes;
}

bool HasLine(const QByteArray& text, const QByteArray& line) {
    return text.startsWith(line) || text.contains("\n" + line);
}

} // namespace

class StartedProgramTest : public QObject {
    Q_OBJECT

private slots:
    // The measurement of start-up: the program ends by itself once its main window has been
    // painted, and, as no window was closed, writes no settings.
    void endsAfterItsFirstPaintWhenAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no design") << QStringList{};
        QTest::newRow("a design to open") << QStringList{kExample};
        QTest::newRow("from the desktop") << QStringList{"--desktop"};
    }
    void endsAfterItsFirstPaintWhenAsked() {
        QFETCH(QStringList, arguments);
        FreshUser user;
        QProcess program;
        user.Start(program, arguments, true, QStringLiteral("1"));
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(user.TerminalSettings()));
        QVERIFY(!QFileInfo::exists(user.DesktopSettings()));
    }

    void printsAndEndsWithoutADisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("--help") << QStringList{"--help"} << kUsage;
        QTest::newRow("--version") << QStringList{"--version"} << QByteArray("dentelo 2.0\n");
        QTest::newRow("--help among other arguments")
            << QStringList{"--desktop", "a.dgn", "--help"} << kUsage;
    }
    void printsAndEndsWithoutADisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, firstLine);
        FreshUser user;
        QProcess program;
        user.Start(program, arguments, false);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(program.readAllStandardOutput().startsWith(firstLine), firstLine.constData());
        QCOMPARE(program.readAllStandardError(), QByteArray());
        QVERIFY(!QFileInfo::exists(user.ConfigHome()));
    }

    void startsAsTheCommandLineAsks_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("errorBox");
        QTest::addColumn<bool>("usage");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("no arguments") << QStringList() << "Dentelo" << false << false << false;
        QTest::newRow("a design") << QStringList{kExample} << "Dentelo - (worked-example.dgn)"
                                  << false << false << false;
        QTest::newRow("a damaged design")
            << QStringList{kTornFile} << "Dentelo" << true << false << false;
        QTest::newRow("Qt's own options are Qt's")
            << QStringList{"-platform", "xcb", kExample} << "Dentelo - (worked-example.dgn)"
            << false << false << false;
        QTest::newRow("two files")
            << QStringList{kExample, kTornFile} << "Dentelo" << false << true << false;
        QTest::newRow("an unknown option")
            << QStringList{"--open", kExample} << "Dentelo" << false << true << false;
        QTest::newRow("--desktop")
            << QStringList{"--desktop"} << "Dentelo" << false << false << true;
        // As the desktop entry starts it for a double-clicked design.
        QTest::newRow("--desktop and a design")
            << QStringList{"--desktop", kExample} << "Dentelo - (worked-example.dgn)" << false
            << false << true;
    }
    void startsAsTheCommandLineAsks() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, caption);
        QFETCH(bool, errorBox);
        QFETCH(bool, usage);
        QFETCH(bool, desktop);
        if (!qEnvironmentVariableIsSet("DISPLAY") || !m_display->Connected()) {
            QSKIP("needs an X display (the test runs under xvfb-run)");
        }
        XDisplay& display = *m_display;
        FreshUser user;
        QProcess program;
        user.Start(program, arguments);
        QVERIFY(program.waitForStarted(60000));
        const qint64 pid = program.processId();

        std::vector<ShownWindow> windows;
        const std::size_t expected = errorBox ? 2 : 1;
        QTRY_VERIFY_WITH_TIMEOUT((windows = display.WindowsOf(pid)).size() == expected, 60000);
        const auto mainWindow = std::find_if(windows.begin(), windows.end(),
                                             [](const auto& w) { return w.transientFor == 0; });
        QVERIFY(mainWindow != windows.end());
        const xcb_window_t main = mainWindow->id;
        if (errorBox) {
            // The box stands over the main window, which is on the screen behind it.
            const auto box = std::find_if(windows.begin(), windows.end(),
                                          [main](const auto& w) { return w.transientFor == main; });
            QVERIFY(box != windows.end());
            QCOMPARE(box->title, QStringLiteral("Dentelo"));
            display.Close(box->id);
            QTRY_VERIFY_WITH_TIMEOUT((windows = display.WindowsOf(pid)).size() == 1, 60000);
            QCOMPARE(windows[0].id, main);
        }
        // The design is opened once the window is on the screen, so its caption may come a
        // moment after the window.
        QTRY_COMPARE_WITH_TIMEOUT((windows = display.WindowsOf(pid)).size() == 1
                                      ? windows[0].title
                                      : QStringLiteral("<%1 windows>").arg(windows.size()),
                                  caption, 60000);

        QVERIFY(!QFileInfo::exists(user.DesktopSettings()));
        QVERIFY(!QFileInfo::exists(user.TerminalSettings()));
        QCOMPARE(QFileInfo(user.ConfigHome() + "/dentelo").isDir(), desktop);
        display.Close(main);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        const QByteArray errors = program.readAllStandardError();
        QVERIFY2(HasLine(errors, kUsage) == usage, errors.constData());
        QVERIFY(program.readAllStandardOutput().isEmpty());
        // The settings are written on closing, where the run keeps them, and nowhere else.
        QCOMPARE(QFileInfo::exists(user.DesktopSettings()), desktop);
        QCOMPARE(QFileInfo::exists(user.TerminalSettings()), !desktop);
    }

    // The main window as the desktop first gets it: its icon carries the sizes title bars and
    // switchers draw, and showing it has loaded no image format plugin, as its pictures are
    // all PNGs that Qt reads itself.
    void firstWindowIsShownWithoutImagePlugins() {
        if (!qEnvironmentVariableIsSet("DISPLAY") || !m_display->Connected()) {
            QSKIP("needs an X display (the test runs under xvfb-run)");
        }
        XDisplay& display = *m_display;
        FreshUser user;
        QProcess program;
        user.Start(program, {kExample});
        QVERIFY(program.waitForStarted(60000));
        const qint64 pid = program.processId();
        std::vector<ShownWindow> windows;
        QTRY_VERIFY_WITH_TIMEOUT((windows = display.WindowsOf(pid)).size() == 1 &&
                                     windows[0].title == "Dentelo - (worked-example.dgn)",
                                 60000);
        const QList<QSize> drawn = {{16, 16}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(IconSizes(display.Icon(windows[0].id)), drawn);
        QCOMPARE(dentelo::testing::ImageFormatPlugins(QString::number(pid)), QStringList());
        display.Close(windows[0].id);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
    }

private:
    // One connection for the whole run: an X server that loses its last client starts over,
    // and refuses connections while it does.
    std::unique_ptr<XDisplay> m_display = std::make_unique<XDisplay>();
};

QTEST_GUILESS_MAIN(StartedProgramTest)
#include "started_program_test.moc"
