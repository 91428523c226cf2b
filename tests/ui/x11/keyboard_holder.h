// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>

// Another program on the same server that holds the keyboard, as an open
// menu or a screen locker does, until it lets go: a connection of its own.
class KeyboardHolder
{
public:
    KeyboardHolder()
        : m_connection(xcb_connect(nullptr, nullptr))
    { }
    ~KeyboardHolder() { xcb_disconnect(m_connection); }
    KeyboardHolder(const KeyboardHolder &) = delete;
    KeyboardHolder &operator=(const KeyboardHolder &) = delete;

    bool grab()
    {
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(m_connection,
            xcb_grab_keyboard(
                m_connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        return granted;
    }

    void letGo()
    {
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        // A round trip: the server has let go when it answers.
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t *m_connection;
};
