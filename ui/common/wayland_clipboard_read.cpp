// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/wayland_clipboard_read.h"

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The kinds of text an owner may offer, the most faithful first: the others
// are taken as UTF-8 too, which the ASCII of a colour or a tag is in all.
constexpr const char *kTextTypes[]
    = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT", "STRING"};

// What the listeners below gather while read() dispatches its queue. They reach it through their
// data pointer and it lives on the stack of read(), so the proxies that carry it must be destroyed
// before read() returns.
struct Session
{
    wl_data_device_manager *manager = nullptr;
    wl_seat *seat = nullptr;
    wl_data_device *device = nullptr;
    // Every offer the device was told of, with its types.
    std::map<wl_data_offer *, std::vector<std::string>> offers;
    wl_data_offer *selection = nullptr;
    // Separates a null selection that the compositor announced, meaning an empty clipboard, from
    // one never announced at all.
    bool selectionKnown = false;
};

// Runs during the first round trip and binds the first manager and the first seat announced. The
// manager's version is capped at 3 because kOffer handles the offer events up to that version, and
// kept to the announced one because binding higher is a protocol error.
void onGlobal(
    void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *s = static_cast<Session *>(data);
    if (!s->manager && std::strcmp(interface, wl_data_device_manager_interface.name) == 0)
        s->manager = static_cast<wl_data_device_manager *>(wl_registry_bind(
            registry, name, &wl_data_device_manager_interface, std::min(version, 3u)));
    else if (!s->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        s->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

// libwayland aborts on an event whose listener entry is null, so events of no interest still need
// an empty handler, here and below.
void onGlobalRemove(void *, wl_registry *, uint32_t) { }

const wl_registry_listener kRegistry = {onGlobal, onGlobalRemove};

void onOfferType(void *data, wl_data_offer *offer, const char *type)
{
    static_cast<Session *>(data)->offers[offer].emplace_back(type);
}
void onSourceActions(void *, wl_data_offer *, uint32_t) { }
void onAction(void *, wl_data_offer *, uint32_t) { }

const wl_data_offer_listener kOffer = {onOfferType, onSourceActions, onAction};

// Announces a new offer before its types. The listener has to be attached right here, since the
// type events may already be queued behind this one and would be lost without it. The bare lookup
// creates the map entry, so an offer without types is destroyed at the end as well.
void onDataOffer(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *s = static_cast<Session *>(data);
    s->offers[offer];
    wl_data_offer_add_listener(offer, &kOffer, s);
}
void onEnter(
    void *, wl_data_device *, uint32_t, wl_surface *, wl_fixed_t, wl_fixed_t, wl_data_offer *)
{ }
void onLeave(void *, wl_data_device *) { }
void onMotion(void *, wl_data_device *, uint32_t, wl_fixed_t, wl_fixed_t) { }
void onDrop(void *, wl_data_device *) { }
void onSelection(void *data, wl_data_device *, wl_data_offer *offer)
{
    auto *s = static_cast<Session *>(data);
    s->selection = offer;
    s->selectionKnown = true;
}

const wl_data_device_listener kDevice
    = {onDataOffer, onEnter, onLeave, onMotion, onDrop, onSelection};

// The pipe's bytes up to its end, or nothing once the deadline has passed.
bool readAll(int fd, Clock::time_point deadline, QByteArray &bytes)
{
    char buffer[64 * 1024];
    for (;;) {
        // Computed anew for each wait, so an owner that trickles its bytes cannot stretch the
        // deadline. Rounding up turns a remaining 0.4 ms into a wait of 1 ms rather than an early
        // end.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p {fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left.count()));
        if (ready == 0)
            return false;
        // An interrupted poll, like a failed read below, goes round again; the deadline check at
        // the top bounds the retries.
        if (ready < 0)
            continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // End of file: every write end of the pipe is closed, which is how the owner marks the end
        // of its text.
        if (n == 0)
            return true;
        if (n < 0)
            continue;
        bytes.append(buffer, n);
        if (bytes.size() >= OwnerReading::kMaxBytes) {
            bytes.truncate(OwnerReading::kMaxBytes);
            return true;
        }
    }
}

} // namespace

WaylandClipboardRead::Reading WaylandClipboardRead::read(wl_display *display, int deadlineMs)
{
    // Set before the round trips, so their time is taken from what readAll() has left for the
    // owner.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    wl_event_queue *queue = wl_display_create_queue(display);
    // Objects created through the wrapper belong to the private queue from birth. Moving the
    // registry there afterwards would leave a moment in which another thread could dispatch its
    // events from the default queue; setting the queue on the display itself would disturb the
    // window's own use of it.
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    Session s;
    wl_registry *registry = wl_display_get_registry(wrapper);
    wl_registry_add_listener(registry, &kRegistry, &s);

    Reading reading {Outcome::NoServer, {}};
    // Only the compositor answers these two.
    if (wl_display_roundtrip_queue(display, queue) >= 0 && s.manager && s.seat) {
        s.device = wl_data_device_manager_get_data_device(s.manager, s.seat);
        wl_data_device_add_listener(s.device, &kDevice, &s);
        // Brings the offer, its types and the selection. If no selection event arrives,
        // selectionKnown stays false and NoServer stands.
        wl_display_roundtrip_queue(display, queue);
    }
    if (s.selectionKnown && !s.selection) {
        reading = {Outcome::Text, {}};
    } else if (s.selectionKnown) {
        const std::vector<std::string> &types = s.offers[s.selection];
        // The search walks kTextTypes, not the owner's list, so this program's preference decides:
        // an owner listing STRING before UTF8_STRING is still asked for UTF8_STRING.
        const auto *type
            = std::find_if(std::begin(kTextTypes), std::end(kTextTypes), [&types](const char *t) {
                  return std::find(types.begin(), types.end(), t) != types.end();
              });
        int fds[2];
        if (type == std::end(kTextTypes)) {
            reading = {Outcome::Text, {}};
        } else if (pipe2(fds, O_CLOEXEC) == 0) {
            wl_data_offer_receive(s.selection, *type, fds[1]);
            // libwayland has duplicated the descriptor for sending. This copy must be closed, or
            // the pipe would never reach its end and readAll() would wait until the deadline.
            close(fds[1]);
            // The request is only buffered until now; unsent, the owner would never learn of it.
            wl_display_flush(display);
            QByteArray bytes;
            reading = readAll(fds[0], deadline, bytes)
                ? Reading {Outcome::Text, QString::fromUtf8(bytes)}
                : Reading {Outcome::NoAnswer, {}};
            close(fds[0]);
        }
    }

    // Teardown from here on: every proxy on the private queue goes before the queue itself. The
    // map holds all offers announced, not just the selection.
    for (const auto &offer : s.offers)
        wl_data_offer_destroy(offer.first);
    if (s.device) {
        // The release request exists from version 2 on, and the device has its manager's version.
        // For version 1 only the client's side can be destroyed.
        if (wl_proxy_get_version(reinterpret_cast<wl_proxy *>(s.manager)) >= 2)
            wl_data_device_release(s.device);
        else
            wl_data_device_destroy(s.device);
    }
    if (s.manager)
        wl_data_device_manager_destroy(s.manager);
    if (s.seat)
        wl_seat_destroy(s.seat);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_display_flush(display);
    wl_event_queue_destroy(queue);
    return reading;
}
