// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Logical pixels on a device with ratio device pixels to each (1.25 at a
// scale of 125 %).
//
// Every edge between logical pixels goes to the nearest edge between device
// pixels. Logical pixel k then covers the device pixels from DeviceEdge(k) up
// to DeviceEdge(k + 1), at least one of them when ratio is 1 or more; two
// neighbours neither overlap nor leave a gap, so an outline and the fill
// beside it meet exactly at every scale. At ratio 1 nothing moves.

// The device pixel edge for the logical pixel edge `edge`; halves go up.
int DeviceEdge(int edge, double ratio);
