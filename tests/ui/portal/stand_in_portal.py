#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A stand-in for the desktop portal's colour pick on a private session bus.
# It answers PickColor with the request path the caller asked for and sends
# the request's Response signal before the method's reply, the earliest a
# portal may, so a caller that listens late misses it. The test sets the
# answer and the version, and reads back what the last call carried, through
# org.swatchling.test.PortalControl on the same object.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
SCREENSHOT = "org.freedesktop.portal.Screenshot"
REQUEST = "org.freedesktop.portal.Request"
CONTROL = "org.swatchling.test.PortalControl"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, response, results):
        pass


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.bus = bus
        self.version = 2
        self.response = 0
        self.colour = (0.2, 0.4, 0.6)
        self.last_parent = ""
        self.last_token = ""
        self.last_path = ""
        self.requests = []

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
        request = Request(self.bus, path)
        self.requests.append(request)
        results = {}
        if self.response == 0:
            results["color"] = dbus.Struct([dbus.Double(c) for c in self.colour], signature="ddd")
        request.Response(dbus.UInt32(self.response), dbus.Dictionary(results, signature="sv"))
        return dbus.ObjectPath(path)

    @dbus.service.method(CONTROL, in_signature="uuddd")
    def Configure(self, version, response, red, green, blue):
        self.version = version
        self.response = response
        self.colour = (red, green, blue)

    @dbus.service.method(CONTROL, out_signature="sss")
    def LastCall(self):
        return (self.last_parent, self.last_token, self.last_path)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    portal = Portal(bus)
    name = dbus.service.BusName(SERVICE, bus)
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    sys.exit(main())
