// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's hold on the clipboard, for the paste tests:
//
//   stand_in_clipboard_owner silent        owns it and answers nobody
//   stand_in_clipboard_owner answer TEXT   gives TEXT as UTF8_STRING or STRING
//   stand_in_clipboard_owner pieces TEXT   the same, in pieces of 3 bytes (INCR)
//
// It prints "owner" once it owns the clipboard and ends when another client
// takes it or it is killed.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace {

// Pieces are cut by bytes, so one may end inside a multi-byte UTF-8 character; the reader has to
// join them all before decoding.
constexpr std::size_t kPiece = 3;

xcb_connection_t *c;

// Waits for the server's reply on each call. The 0 for only-if-exists makes the server create a
// missing name, so XCB_NONE comes back only when the request itself fails.
xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return value;
}

// Ends one request: the requestor finds its data under property, which must therefore be written
// before this is called. XCB_NONE as property tells it the request was refused.
void notify(const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    xcb_selection_notify_event_t event {};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    xcb_send_event(
        c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
}

} // namespace

// Takes the clipboard with a window of its own, then serves requests from one event loop. A plain
// answer is finished within its request; one in pieces starts there and goes on with each
// PropertyNotify.
int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!(mode == "silent" || ((mode == "answer" || mode == "pieces") && argc > 2))) {
        std::fprintf(stderr, "usage: %s silent | answer TEXT | pieces TEXT\n", argv[0]);
        return 2;
    }
    const std::string text = argc > 2 ? argv[2] : "";
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_atom_t clipboard = atom("CLIPBOARD"), targets = atom("TARGETS"),
                     utf8 = atom("UTF8_STRING"), incr = atom("INCR");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // Never mapped: the window is there only because a selection must belong to one.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    // Setting the owner brings no reply, so the server is asked who owns the clipboard now. The
    // answer also proves that the claim was handled before "owner" is printed.
    xcb_get_selection_owner_reply_t *owner
        = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owns = owner && owner->owner == window;
    std::free(owner);
    if (!owns) {
        std::fprintf(stderr, "could not take the clipboard\n");
        return 1;
    }
    std::printf("owner\n");
    // Standard output into a pipe is buffered in full, and a test waiting for the line would not
    // see it while the loop runs.
    std::fflush(stdout);

    // The transfers in pieces under way: the requestor's window and
    // property, and how much of the text has gone.
    std::map<std::pair<xcb_window_t, xcb_atom_t>, std::size_t> sent;
    while (xcb_generic_event_t *event = xcb_wait_for_event(c)) {
        // The top bit marks events that another client sent with SendEvent; without the mask those
        // would match no type.
        const int type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR) {
            std::free(event);
            break;
        }
        // A silent owner drops the request without even a refusal, so the requestor is left
        // waiting; it still leaves on a SelectionClear.
        if (type == XCB_SELECTION_REQUEST && mode != "silent") {
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event);
            // Older clients may name no property; the convention is then to use the target's atom
            // as the property.
            const xcb_atom_t property
                = request.property == XCB_NONE ? request.target : request.property;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8, XCB_ATOM_STRING};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property,
                    XCB_ATOM_ATOM, 32, 3, offered);
                notify(request, property);
            } else if (request.target == utf8 || request.target == XCB_ATOM_STRING) {
                if (mode == "pieces") {
                    const std::uint32_t size = std::uint32_t(text.size());
                    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                    // Must come before the property is written, or the requestor could delete it
                    // before its deletions are reported here. Event masks are kept per client, so
                    // the requestor's own choice stays as it was.
                    xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &mask);
                    // The INCR property carries the text's size instead of text; its deletion by
                    // the requestor asks for the first piece.
                    xcb_change_property(
                        c, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &size);
                    // A repeated request for the same window and property starts again from the
                    // first byte.
                    sent[{request.requestor, property}] = 0;
                } else {
                    xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property,
                        request.target, 8, std::uint32_t(text.size()), text.data());
                }
                notify(request, property);
            } else {
                notify(request, XCB_NONE);
            }
        }
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto &change = *reinterpret_cast<xcb_property_notify_event_t *>(event);
            const auto transfer = sent.find({change.window, change.atom});
            // Writing a piece raises a PropertyNotify too, with the state for a new value; only a
            // deletion may move the transfer on.
            if (change.state == XCB_PROPERTY_DELETE && transfer != sent.end()) {
                // The requestor took the last piece: the next, or an empty
                // one at the end.
                const std::size_t from = transfer->second;
                // An 8-byte text goes as 3, 3, 2 and then 0 bytes. The offset never passes the
                // size, so the subtraction cannot wrap; at the end it gives 0, and that empty
                // piece tells the requestor the text is complete.
                const std::size_t length = std::min(kPiece, text.size() - from);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, change.window, change.atom, utf8, 8,
                    std::uint32_t(length), text.data() + from);
                if (length == 0)
                    sent.erase(transfer);
                else
                    transfer->second = from + length;
            }
        }
        std::free(event);
        // Requests wait in the connection's buffer; without this an answer could stay there while
        // the loop blocks for the next event.
        xcb_flush(c);
    }
    xcb_disconnect(c);
    return 0;
}
