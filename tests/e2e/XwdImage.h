#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a screenshot as xwd writes it, with true-colour pixels of 24 or 32 bits; a null image
// for anything else.
QImage readXwd(const QByteArray& data);
