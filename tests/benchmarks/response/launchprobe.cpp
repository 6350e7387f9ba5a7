/*
 * Starts a program on an X display and measures how long its main window takes to paint and come
 * to rest, optionally also after a function key, then reads its memory use. Session::run()
 * subscribes to window events before it starts the program. From then on pumpUntil() feeds events
 * to handle(), which records windows and paint times until a condition on that state holds. The
 * Session destructor ends the program and the connection on every path.
 */
#include "launchprobe.h"

#include <QFile>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Window
{
    bool mapped = false;
    int width = 0;
    bool main = false;
};

class Session
{
public:
    explicit Session(const LaunchProbe::Options &options)
        : m_options(options)
    {
    }
    ~Session()
    {
        // The program goes first, while the connection its windows were watched on still exists.
        stopProgram();
        if (m_conn)
            xcb_disconnect(m_conn);
    }

    LaunchProbe::Figures run();

private:
    bool connect(QString *error);
    bool startProgram(QString *error);
    void stopProgram();
    // Handles events until done() or the deadline; false on timeout.
    bool pumpUntil(const std::function<bool()> &done, Clock::time_point deadline);
    void handle(xcb_generic_event_t *event);
    QString nameOf(xcb_window_t window);
    void checkMain(xcb_window_t window);
    bool pressKey(const QString &name);
    static qint64 procValue(const QString &file, const QByteArray &key, pid_t pid);

    // Only a reference: the options must outlive the session.
    const LaunchProbe::Options &m_options;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    // The server assigns this number at run time; damage events are recognised by their offset
    // from it.
    uint8_t m_damageEvent = 0;
    xcb_atom_t m_netWmName = 0, m_utf8 = 0;
    std::map<xcb_window_t, Window> m_windows;
    // -1 while there is no child to signal, also once it has been reaped.
    pid_t m_pid = -1;
    Clock::time_point m_start;
    xcb_window_t m_main = 0;
    bool m_mainPainted = false;
    Clock::time_point m_firstPaint, m_lastDamage;
};

bool Session::connect(QString *error)
{
    // xcb_connect() never returns null; even a failed connection has to be released, which the
    // destructor does.
    m_conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_conn)) {
        *error = QStringLiteral("no X display");
        return false;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_conn, &xcb_damage_id);
    if (!damage || !damage->present) {
        *error = QStringLiteral("the X server has no DAMAGE extension");
        return false;
    }
    m_damageEvent = damage->first_event;
    free(xcb_damage_query_version_reply(m_conn, xcb_damage_query_version(m_conn, 1, 1), nullptr));
    // Reports creation, resizing, mapping and destruction of the root's direct children. The atom
    // replies awaited below also prove that the server has handled this request before the program
    // starts.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_conn, m_root, XCB_CW_EVENT_MASK, &mask);
    auto atom = [this](const char *name) {
        auto *reply = xcb_intern_atom_reply(
            m_conn, xcb_intern_atom(m_conn, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : 0;
        free(reply);
        return a;
    };
    m_netWmName = atom("_NET_WM_NAME");
    m_utf8 = atom("UTF8_STRING");
    xcb_flush(m_conn);
    return true;
}

bool Session::startProgram(QString *error)
{
    // These arrays own the bytes that argv points into, so they must stay unchanged until
    // execvp().
    std::vector<QByteArray> args;
    for (const QString &a : m_options.command)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // Taken before fork(), so process creation and loading count as part of the start.
    m_start = Clock::now();
    m_pid = fork();
    if (m_pid < 0) {
        *error = QStringLiteral("cannot fork");
        return false;
    }
    if (m_pid == 0) {
        // A process group of its own lets stopProgram() reach the program's children through the
        // negative pid.
        setpgid(0, 0);
        execvp(argv[0], argv.data());
        // _exit() keeps the child from running the parent's exit handlers or flushing its copied
        // buffers. The parent notices the ended child in pumpUntil().
        _exit(127);
    }
    return true;
}

void Session::stopProgram()
{
    if (m_pid <= 0)
        return;
    kill(-m_pid, SIGTERM);
    // Covers a child that has not yet entered its own group.
    kill(m_pid, SIGTERM);
    // Allows 40 waits of 50 ms, about two seconds, for an orderly exit before SIGKILL.
    for (int i = 0; i < 40; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        usleep(50000);
    }
    kill(-m_pid, SIGKILL);
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

// Tries the UTF-8 title first and falls back to the older WM_NAME if that is missing or empty. The
// result is empty if neither is set.
QString Session::nameOf(xcb_window_t window)
{
    for (auto [atom, type] : {std::pair{m_netWmName, m_utf8},
                              std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
        auto *reply = xcb_get_property_reply(
            m_conn, xcb_get_property(m_conn, 0, window, atom, type, 0, 1024), nullptr);
        if (!reply)
            continue;
        const QString name =
            QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
        free(reply);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// The first mapped window that is wide enough and has a matching title becomes the main one, and
// the choice then stands. Both callers have already found the window in m_windows, so the lookup
// adds no entry.
void Session::checkMain(xcb_window_t window)
{
    if (m_main)
        return;
    Window &w = m_windows[window];
    if (!w.mapped || w.width < m_options.minimumWidth)
        return;
    if (m_options.title.match(nameOf(window)).hasMatch()) {
        w.main = true;
        m_main = window;
    }
}

void Session::handle(xcb_generic_event_t *event)
{
    // The top bit only marks events sent by another client; without the mask those would match no
    // type.
    const uint8_t type = event->response_type & 0x7f;
    const Clock::time_point now = Clock::now();
    if (type == XCB_CREATE_NOTIFY) {
        auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
        // Only top-level windows created after connect() get an entry; events for others are
        // ignored below.
        if (e->parent != m_root)
            return;
        m_windows[e->window].width = e->width;
        // Raw rectangles report every paint. The other levels would need the damage subtracted
        // before they report the same area again.
        xcb_damage_create(m_conn, xcb_generate_id(m_conn), e->window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        auto *e = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        if (auto it = m_windows.find(e->window); it != m_windows.end())
            it->second.width = e->width;
    } else if (type == XCB_MAP_NOTIFY) {
        auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (auto it = m_windows.find(e->window); it != m_windows.end()) {
            it->second.mapped = true;
            checkMain(e->window);
        }
    } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
        // Unmap and destroy events have the window field at the same place, so one cast serves
        // both.
        auto *e = reinterpret_cast<xcb_unmap_notify_event_t *>(event);
        if (auto it = m_windows.find(e->window); it != m_windows.end())
            it->second.mapped = false;
    } else if (type == m_damageEvent + XCB_DAMAGE_NOTIFY) {
        auto *e = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        auto it = m_windows.find(e->drawable);
        if (it == m_windows.end())
            return;
        // Paints in any tracked window count, so a splash screen or popup also delays settling.
        m_lastDamage = now;
        // Tried again at each paint, as the title or width may only be set after mapping. It comes
        // before the test below so that the paint which identifies the main window also counts as
        // its first.
        if (!m_main && it->second.mapped)
            checkMain(e->drawable);
        if (e->drawable == m_main && !m_mainPainted) {
            m_mainPainted = true;
            m_firstPaint = now;
        }
    }
}

// Also returns false when the connection breaks or the program ends. Queued events are handled
// before done() is asked, so it judges the latest state.
bool Session::pumpUntil(const std::function<bool()> &done, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(m_conn);
    for (;;) {
        xcb_flush(m_conn);
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_conn)) {
            handle(event);
            free(event);
        }
        if (done())
            return true;
        const Clock::time_point now = Clock::now();
        if (now >= deadline || xcb_connection_has_error(m_conn))
            return false;
        pollfd p{fd, POLLIN, 0};
        // The short timeout matters because done() may depend on time alone: a quiet period ends
        // without any event to wake the loop.
        poll(&p, 1, 5);
        if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            // The child is reaped, so its pid may be reused and must not be signalled later.
            m_pid = -1;
            return false;
        }
    }
}

// Needs m_main, so it may only run after the first wait has succeeded. Returns false for other
// names or if the keyboard has no such key.
bool Session::pressKey(const QString &name)
{
    // F1..F12 only: all a measurement needs.
    bool ok = false;
    const int n = name.mid(1).toInt(&ok);
    if (!name.startsWith(u'F') || !ok || n < 1 || n > 12)
        return false;
    // The function keys are consecutive: F5 gives 0xffbe + 4 = 0xffc2.
    const xcb_keysym_t keysym = 0xffbe + (n - 1);
    const xcb_setup_t *setup = xcb_get_setup(m_conn);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto *map = xcb_get_keyboard_mapping_reply(
        m_conn, xcb_get_keyboard_mapping(m_conn, setup->min_keycode, uint8_t(count)), nullptr);
    if (!map)
        return false;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    xcb_keycode_t code = 0;
    // The table is flat, with a fixed number of keysyms per keycode. With 7 per keycode and a
    // lowest keycode of 8, index 430 belongs to keycode 8 + 430 / 7 = 69.
    for (int i = 0; i < count * map->keysyms_per_keycode && !code; ++i) {
        if (syms[i] == keysym)
            code = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    free(map);
    if (!code)
        return false;
    // A faked key goes to the focused window, so focus must be set first.
    xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, m_main, XCB_CURRENT_TIME);
    xcb_test_fake_input(m_conn, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    xcb_test_fake_input(m_conn, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    xcb_flush(m_conn);
    return true;
}

// Returns the first number after the key, so "VmRSS:   51200 kB" gives 51200, or 0 if the file or
// key is missing.
qint64 Session::procValue(const QString &file, const QByteArray &key, pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(file));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

LaunchProbe::Figures Session::run()
{
    LaunchProbe::Figures figures;
    if (!connect(&figures.error) || !startProgram(&figures.error))
        return figures;
    const Clock::time_point deadline = m_start + std::chrono::milliseconds(m_options.timeoutMs);
    const auto quiet = std::chrono::milliseconds(m_options.quietMs);
    auto settled = [&] { return m_mainPainted && Clock::now() - m_lastDamage >= quiet; };
    if (!pumpUntil(settled, deadline)) {
        figures.error = QStringLiteral("the main window did not appear");
        return figures;
    }
    figures.firstPaintMs = msBetween(m_start, m_firstPaint);
    // Measured to the last paint, not to the end of the wait: with the last paint at 800 ms and a
    // quiet time of 500 ms, the wait ends near 1300 but the figure is 800.
    figures.settledMs = msBetween(m_start, m_lastDamage);

    if (!m_options.keyAfterStart.isEmpty()) {
        const Clock::time_point pressed = Clock::now();
        if (!pressKey(m_options.keyAfterStart)) {
            figures.error = QStringLiteral("cannot press ") + m_options.keyAfterStart;
            return figures;
        }
        m_lastDamage = pressed;
        auto keySettled = [&] {
            // The first condition demands a paint after the key; without it, silence alone would
            // pass as settled.
            return m_lastDamage > pressed && Clock::now() - m_lastDamage >= quiet;
        };
        // The key gets a full timeout of its own, whatever the start has used up.
        if (!pumpUntil(keySettled, Clock::now() + std::chrono::milliseconds(m_options.timeoutMs))) {
            figures.error = QStringLiteral("nothing was painted after the key");
            return figures;
        }
        figures.keySettledMs = msBetween(pressed, m_lastDamage);
    }
    // Read while the program still runs, since the destructor stops it. Only the started process
    // is counted, not its children.
    figures.rssKb = procValue(QStringLiteral("status"), "VmRSS:", m_pid);
    figures.pssKb = procValue(QStringLiteral("smaps_rollup"), "Pss:", m_pid);
    // Set only here; earlier returns carry an error text, though start times already measured stay
    // filled in.
    figures.ok = true;
    return figures;
}

} // namespace

LaunchProbe::Figures LaunchProbe::run(const Options &options)
{
    Session session(options);
    return session.run();
}
