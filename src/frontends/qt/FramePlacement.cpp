/*
 * Works on the outer frame first, because that is what must fit the available area, and only then
 * takes the margins off.
 */
#include "frontends/qt/FramePlacement.h"

#include <algorithm>

QRect clientGeometryFor(QRect designedFrame, QMargins frame, QSize smallestClient,
                        QRect available) {
    const QSize client = designedFrame.marginsRemoved(frame).size().expandedTo(smallestClient);
    QRect outer(designedFrame.topLeft(), client.grownBy(frame));
    if (!available.contains(outer)) {
        outer.setSize(outer.size().boundedTo(available.size()));
        // The left edge stays between available.left and the last left edge that still fits. A
        // 300-wide frame at 900 in an area 1000 wide moves to 700.
        outer.moveLeft(std::clamp(outer.left(), available.left(),
                                  available.left() + available.width() - outer.width()));
        outer.moveTop(std::clamp(outer.top(), available.top(),
                                 available.top() + available.height() - outer.height()));
    }
    return outer.marginsRemoved(frame);
}
