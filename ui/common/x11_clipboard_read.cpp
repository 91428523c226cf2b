// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/x11_clipboard_read.h"

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

// XCB allocates replies and events with malloc() and leaves them to the caller, so they must go
// through free(), not the default delete.
struct Free
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T> using Owned = std::unique_ptr<T, Free>;

// Also right for a connection that failed to open: xcb_connect() returns an error object rather
// than null, and that too is released by xcb_disconnect().
struct ConnectionClose
{
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};

// The values index both kAtomNames and m_atoms, so the enumerators and the names must keep the
// same order: Incr is 4, and kAtomNames[4] is "INCR". Property is where the owner is asked to put
// the text.
enum Atom { Clipboard, Utf8String, String, Text, Incr, Property, AtomCount };

constexpr std::array<const char *, AtomCount> kAtomNames
    = {"CLIPBOARD", "UTF8_STRING", "STRING", "TEXT", "INCR", "SWATCHLING_CLIPBOARD"};

// One exchange with the clipboard's owner over a borrowed connection. start() must have succeeded
// before anything else is called, as it fills in the atoms and the window. All targets tried share
// the one deadline.
class Session
{
public:
    Session(xcb_connection_t *c, Clock::time_point deadline)
        : m_c(c)
        , m_deadline(deadline)
    { }

    bool start()
    {
        // All six requests are sent before the first reply is read, which costs one round trip
        // instead of six.
        std::array<xcb_intern_atom_cookie_t, AtomCount> cookies {};
        for (int i = 0; i < AtomCount; ++i)
            cookies[i]
                = xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(kAtomNames[i])), kAtomNames[i]);
        for (int i = 0; i < AtomCount; ++i) {
            Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_c, cookies[i], nullptr));
            if (!reply)
                return false;
            m_atoms[i] = reply->atom;
        }
        // The first screen will do, because selections belong to the server and not to a screen.
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        if (!screen)
            return false;
        m_window = xcb_generate_id(m_c);
        // The pieces of an INCR transfer are announced as property changes on this window, so the
        // mask has to be in place before any conversion is asked for. The window is never mapped;
        // it only serves as requestor and holds the property.
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        return true;
    }

    bool hasOwner()
    {
        Owned<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
            m_c, xcb_get_selection_owner(m_c, m_atoms[Clipboard]), nullptr));
        // A failed request counts as no owner.
        return reply && reply->owner != XCB_NONE;
    }

    // The text as target, or the owner's refusal (nullopt with answered
    // set), or no answer in time.
    X11ClipboardRead::Reading convert(Atom target, bool &refused)
    {
        refused = false;
        // Clears what an earlier target may have left, so that the property can only hold the
        // answer to this request.
        xcb_delete_property(m_c, m_window, m_atoms[Property]);
        xcb_convert_selection(m_c, m_window, m_atoms[Clipboard], m_atoms[target], m_atoms[Property],
            XCB_CURRENT_TIME);
        for (;;) {
            Owned<xcb_generic_event_t> event = next();
            if (!event)
                return {X11ClipboardRead::Outcome::NoAnswer, {}};
            // The top bit marks an event sent by another client, as the owner's answer is: it
            // arrives as 31 + 128 = 159, and only the mask makes it equal XCB_SELECTION_NOTIFY,
            // which is 31.
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event.get());
            if (notify->requestor != m_window || notify->selection != m_atoms[Clipboard])
                continue;
            // The owner cannot supply this target. The flag tells read() to drop the returned
            // value and try the next one.
            if (notify->property == XCB_NONE) {
                refused = true;
                return {};
            }
            return take();
        }
    }

private:
    // The next event, or none once the deadline has passed.
    Owned<xcb_generic_event_t> next()
    {
        for (;;) {
            // Requests still in XCB's buffer must go out before the wait, or the poll below would
            // wait for an answer to something never sent.
            xcb_flush(m_c);
            // Asked before poll(), because XCB may have read events from the socket while fetching
            // a reply; those sit in its queue and no longer make the descriptor readable.
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_c))
                return Owned<xcb_generic_event_t>(event);
            if (xcb_connection_has_error(m_c))
                return nullptr;
            const auto left
                = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd fd {xcb_get_file_descriptor(m_c), POLLIN, 0};
            // Only a timeout ends the wait here. After an interruption or new data the loop looks
            // for an event again and recomputes the time left.
            if (poll(&fd, 1, int(left.count())) == 0)
                return nullptr;
        }
    }

    // The property as the owner left it, deleted once read; nullptr when
    // it is gone.
    Owned<xcb_get_property_reply_t> readProperty()
    {
        // The length counts units of four bytes, and the extra unit makes up for the division: a
        // limit of 10 bytes would ask for 10 / 4 + 1 = 3 units, or 12 bytes. The server deletes
        // the property only when this read reaches its end.
        return Owned<xcb_get_property_reply_t>(xcb_get_property_reply(m_c,
            xcb_get_property(m_c, 1, m_window, m_atoms[Property], XCB_GET_PROPERTY_TYPE_ANY, 0,
                std::uint32_t(OwnerReading::kMaxBytes / 4 + 1)),
            nullptr));
    }

    // Called once the owner has reported the property as written. A type of INCR means that it
    // holds no text yet but announces a transfer in pieces; any other type is the whole text.
    X11ClipboardRead::Reading take()
    {
        Owned<xcb_get_property_reply_t> reply = readProperty();
        if (!reply)
            return {};
        if (reply->type != m_atoms[Incr])
            return {X11ClipboardRead::Outcome::Text, decode(reply->type, bytes(*reply))};
        // The property was deleted above, which tells the owner to send the
        // first piece; each piece read and deleted asks for the next, and an
        // empty one ends the text.
        QByteArray whole;
        // Remembers the type of the last piece with data, since the empty piece that ends the text
        // returns before the assignment.
        xcb_atom_t type = XCB_NONE;
        for (;;) {
            Owned<xcb_generic_event_t> event = next();
            if (!event)
                return {X11ClipboardRead::Outcome::NoAnswer, {}};
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event.get());
            // Each deletion by readProperty() raises an event of its own with another state, which
            // must not be taken for a piece. The event for the INCR marker came before the
            // selection event, and convert() has already dropped it.
            if (notify->window != m_window || notify->atom != m_atoms[Property]
                || notify->state != XCB_PROPERTY_NEW_VALUE)
                continue;
            Owned<xcb_get_property_reply_t> piece = readProperty();
            if (!piece)
                return {};
            const QByteArray data = bytes(*piece);
            if (data.isEmpty())
                return {X11ClipboardRead::Outcome::Text, decode(type, whole)};
            type = piece->type;
            // Takes no more than the room left: with a limit of 10 bytes and 8 collected, a piece
            // of 5 adds 2.
            whole += data.left(OwnerReading::kMaxBytes - whole.size());
            if (whole.size() >= OwnerReading::kMaxBytes) {
                // Cut short, the rest is not waited for; the owner sees the
                // requestor's window go with the connection.
                return {X11ClipboardRead::Outcome::Text, decode(type, whole)};
            }
        }
    }

    // Copies the data, so the result outlives the reply it came from.
    static QByteArray bytes(const xcb_get_property_reply_t &reply)
    {
        const int length = xcb_get_property_value_length(&reply);
        return QByteArray(static_cast<const char *>(xcb_get_property_value(
                              const_cast<xcb_get_property_reply_t *>(&reply))),
            length);
    }

    QString decode(xcb_atom_t type, const QByteArray &data) const
    {
        // TEXT comes back as one of the others; anything but STRING is
        // taken as UTF-8, which the ASCII of a colour or a tag is in all.
        if (type == m_atoms[String])
            return QString::fromLatin1(data);
        return QString::fromUtf8(data);
    }

    xcb_connection_t *m_c;
    Clock::time_point m_deadline;
    std::array<xcb_atom_t, AtomCount> m_atoms {};
    // Not destroyed explicitly: the server removes it when the connection closes.
    xcb_window_t m_window = XCB_NONE;
};

} // namespace

X11ClipboardRead::Reading X11ClipboardRead::read(const QByteArray &display, int deadlineMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(deadlineMs);
    // Declared before the session, so it is closed after the session that borrows it is gone. A
    // null name makes XCB read DISPLAY.
    std::unique_ptr<xcb_connection_t, ConnectionClose> c(
        xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr));
    if (xcb_connection_has_error(c.get()))
        return {Outcome::NoServer, {}};
    Session session(c.get(), deadline);
    if (!session.start())
        return {Outcome::NoServer, {}};
    if (!session.hasOwner())
        return {};
    // Only a refusal moves on to the next target. A text ends the search, and so does a missing
    // answer, since the shared deadline would leave the next target no time.
    for (Atom target : {Utf8String, String, Text}) {
        bool refused = false;
        Reading reading = session.convert(target, refused);
        if (!refused)
            return reading;
    }
    // The owner has no text of any kind.
    return {};
}
