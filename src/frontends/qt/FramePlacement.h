#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window's client area goes so that its frame stands at designedFrame: the frame's
// margins are taken off the designed frame. Should that leave the client smaller than
// smallestClient, the client keeps smallestClient and the frame grows. A frame that does not
// fit into available is then shrunk and moved just far enough to fit it.
QRect clientGeometryFor(QRect designedFrame, QMargins frame, QSize smallestClient, QRect available);
