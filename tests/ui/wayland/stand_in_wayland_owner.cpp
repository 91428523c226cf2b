// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's hold on the clipboard of a Wayland session, for the
// paste tests:
//
//   stand_in_wayland_owner silent        offers text and never sends it
//   stand_in_wayland_owner answer TEXT   sends TEXT
//
// It prints "owner" once the compositor has its offer, and runs until it is
// killed or another program takes the clipboard.
#include <wayland-client.h>

#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Owner
{
    wl_seat *seat = nullptr;
    wl_data_device_manager *manager = nullptr;
    bool silent = true;
    std::string text;
    // A silent owner holds the pipes it was given, so that no reader sees
    // their end.
    std::vector<int> held;
    bool cancelled = false;
};

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *owner = static_cast<Owner *>(data);
    if (!owner->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        owner->seat
            = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!owner->manager && std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
        owner->manager = static_cast<wl_data_device_manager *>(
            wl_registry_bind(registry, name, &wl_data_device_manager_interface, 1));
}
void onGlobalRemove(void *, wl_registry *, uint32_t) { }
const wl_registry_listener kRegistry = {onGlobal, onGlobalRemove};

void onTarget(void *, wl_data_source *, const char *) { }
void onSend(void *data, wl_data_source *, const char *, int32_t fd)
{
    auto *owner = static_cast<Owner *>(data);
    if (owner->silent) {
        owner->held.push_back(fd);
        return;
    }
    for (std::size_t written = 0; written < owner->text.size();) {
        const ssize_t n = write(fd, owner->text.data() + written, owner->text.size() - written);
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    close(fd);
}
void onCancelled(void *data, wl_data_source *)
{
    static_cast<Owner *>(data)->cancelled = true;
}
const wl_data_source_listener kSource = {onTarget, onSend, onCancelled, nullptr, nullptr, nullptr};

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "silent" || (mode == "answer" && argc > 2))) {
        std::fprintf(stderr, "usage: %s silent | answer TEXT\n", argv[0]);
        return 2;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "no Wayland compositor\n");
        return 1;
    }
    Owner owner;
    owner.silent = mode == "silent";
    owner.text = argc > 2 ? argv[2] : "";
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &owner);
    wl_display_roundtrip(display);
    if (!owner.seat || !owner.manager) {
        std::fprintf(stderr, "the compositor has no clipboard\n");
        return 1;
    }
    wl_data_device *device = wl_data_device_manager_get_data_device(owner.manager, owner.seat);
    wl_data_source *source = wl_data_device_manager_create_data_source(owner.manager);
    wl_data_source_add_listener(source, &kSource, &owner);
    // As toolkits offer text.
    wl_data_source_offer(source, "text/plain;charset=utf-8");
    wl_data_source_offer(source, "text/plain");
    // A compositor takes the clipboard from the newest input only, and
    // weston keeps a copy of a gone owner's under that owner's serial: this
    // one, the time in milliseconds, is newer than any earlier owner's.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto serial = std::uint32_t(std::uint64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    wl_data_device_set_selection(device, source, serial);
    wl_display_roundtrip(display);
    std::printf("owner\n");
    std::fflush(stdout);
    while (!owner.cancelled && wl_display_dispatch(display) >= 0) { }
    for (int fd : owner.held)
        close(fd);
    wl_display_disconnect(display);
    return 0;
}
