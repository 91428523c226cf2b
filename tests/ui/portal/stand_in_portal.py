#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for the desktop portal's colour pick on a private session bus.
# It answers PickColor with the request path the caller asked for and sends
# the request's Response signal before the method's reply, the earliest a
# portal may, so a caller that listens late misses it. The test sets the
# answer, the version and how the stand-in misbehaves, and reads back what
# the calls carried, through org.swatchling.test.PortalControl on the same
# object.
import sys

import dbus
import dbus.lowlevel
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.portal.Screenshot"
REQUEST = "org.freedesktop.portal.Request"
CONTROL = "org.swatchling.test.PortalControl"

# How the stand-in answers PickColor:
#   answer          Response (ua{sv}) with the configured code and colour
#   silent          takes the request and never answers it
#   signature:SIG   a Response of another signature ("ia{sv}" or "u")
#   exit            replies to the call, then leaves the bus
BEHAVIOURS = ("answer", "silent", "signature:ia{sv}", "signature:u", "exit")


class Request(dbus.service.Object):
    def __init__(self, portal, path):
        super().__init__(portal.bus, path)
        self.portal = portal
        self.path = path

    @dbus.service.method(REQUEST)
    def Close(self):
        self.portal.closed.append(self.path)
        self.remove_from_connection()


class Portal(dbus.service.Object):
    def __init__(self, bus, loop):
        super().__init__(bus, PATH)
        self.bus = bus
        self.loop = loop
        self.version = 2
        self.response = 0
        self.colour = (0.2, 0.4, 0.6)
        self.behaviour = "answer"
        self.last_parent = ""
        self.last_token = ""
        self.last_path = ""
        self.requests = []
        self.closed = []

    def send_response(self, path, signature, *values):
        message = dbus.lowlevel.SignalMessage(path, REQUEST, "Response")
        message.append(*values, signature=signature)
        self.bus.send_message(message)

    def answer(self, path, colour):
        results = {}
        if self.response == 0:
            results["color"] = dbus.Struct([dbus.Double(c) for c in colour], signature="ddd")
        self.send_response(path, "ua{sv}", dbus.UInt32(self.response),
                           dbus.Dictionary(results, signature="sv"))

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(self.version)
        raise dbus.exceptions.DBusException(
            "no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}", out_signature="o",
                         sender_keyword="sender")
    def PickColor(self, parent_window, options, sender=None):
        token = str(options.get("handle_token", "t0"))
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        self.last_parent = parent_window
        self.last_token = token
        self.last_path = path
        Request(self, path)
        self.requests.append(path)
        if self.behaviour == "answer":
            self.answer(path, self.colour)
        elif self.behaviour == "signature:ia{sv}":
            self.send_response(path, "ia{sv}", dbus.Int32(0), dbus.Dictionary({}, signature="sv"))
        elif self.behaviour == "signature:u":
            self.send_response(path, "u", dbus.UInt32(0))
        elif self.behaviour == "exit":
            GLib.timeout_add(50, self.loop.quit)
        return dbus.ObjectPath(path)

    @dbus.service.method(CONTROL, in_signature="uuddd")
    def Configure(self, version, response, red, green, blue):
        self.version = version
        self.response = response
        self.colour = (red, green, blue)

    @dbus.service.method(CONTROL, in_signature="s")
    def Behave(self, behaviour):
        if behaviour not in BEHAVIOURS:
            raise dbus.exceptions.DBusException("no such behaviour: " + behaviour)
        self.behaviour = behaviour

    # Answers every closed request now, with the colour given, as a portal
    # whose answer crossed the Close would.
    @dbus.service.method(CONTROL, in_signature="ddd")
    def AnswerClosed(self, red, green, blue):
        for path in self.closed:
            self.answer(path, (red, green, blue))

    @dbus.service.method(CONTROL, out_signature="sss")
    def LastCall(self):
        return (self.last_parent, self.last_token, self.last_path)

    @dbus.service.method(CONTROL, out_signature="asas")
    def Requests(self):
        return (dbus.Array(self.requests, signature="s"), dbus.Array(self.closed, signature="s"))

    @dbus.service.method(CONTROL)
    def Reset(self):
        self.requests = []
        self.closed = []


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    loop = GLib.MainLoop()
    portal = Portal(bus, loop)
    name = dbus.service.BusName(SERVICE, bus)
    print("ready", flush=True)
    loop.run()


if __name__ == "__main__":
    sys.exit(main())
