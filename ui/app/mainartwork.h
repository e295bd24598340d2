#pragma once
// The main window's pictures: the background tile and three decorative pictures.
#include <QPixmap>

namespace kinreed {

// Picture 0 of the background image list, a 128 x 128 tile that repeats without seams.
QPixmap BackgroundTile();
// Image1: a family tree.
QPixmap TreePicture();
// Image2: an ancestor's portrait in an oval frame.
QPixmap PortraitPicture();
// Image3: the program's name.
QPixmap NamePicture();

}  // namespace kinreed
