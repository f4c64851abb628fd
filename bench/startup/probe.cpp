// SPDX-License-Identifier: MIT
// Starts a program on the X display and reports, in one line, how long it took
// until its window was mapped and until the window first showed something,
// and the program's peak resident memory:
//     <map ms> <paint ms> <peak KiB>
// The display must have a black root window and no window manager (Xvfb -br),
// so that a window shows black until its program first draws into it.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto timeout = std::chrono::seconds(20);
// Long enough for whatever the program does right after its first frame.
constexpr auto settle = std::chrono::milliseconds(300);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> owned(T *reply)
{
    return {reply, &std::free};
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<xcb_window_t> waitForTopLevelMap(xcb_connection_t *connection, Clock::time_point start)
{
    while (Clock::now() - start < timeout) {
        auto event = owned(xcb_poll_for_event(connection));
        if (!event) {
            if (xcb_connection_has_error(connection))
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        if (!map->override_redirect)
            return map->window;
    }
    return std::nullopt;
}

// True once any pixel of the window's middle row is no longer black.
bool showsSomething(xcb_connection_t *connection, xcb_window_t window)
{
    auto geometry = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        return false;
    const auto row = static_cast<int16_t>(geometry->height / 2);
    auto image = owned(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, row, geometry->width, 1, ~0U),
        nullptr));
    if (!image)
        return false;
    const uint8_t *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    for (int i = 0; i < length; ++i)
        if (data[i] != 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [argument...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 2;
    }

    double mapped = -1;
    double painted = -1;
    if (const std::optional<xcb_window_t> window = waitForTopLevelMap(connection, start)) {
        mapped = millisecondsSince(start);
        while (Clock::now() - start < timeout) {
            if (showsSomething(connection, *window)) {
                painted = millisecondsSince(start);
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    std::this_thread::sleep_for(settle);

    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    xcb_disconnect(connection);

    if (painted < 0) {
        std::fprintf(stderr, "%s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", mapped, painted, usage.ru_maxrss);
    return 0;
}
