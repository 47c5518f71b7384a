#pragma once

#include <QImage>
#include <QString>

// Pictures that the windows read from files the user may put in place.
namespace picture {

// The picture in the file `path` when the file holds one whole, else a null image. A picture
// that does not decode whole counts as none: its decoder must read it without an error, and a
// GIF, whose decoder takes a file cut short for a whole picture (drawing what is missing black),
// must hold every block it begins.
QImage readWhole(const QString& path);

}  // namespace picture
